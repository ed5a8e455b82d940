/*
 * Connects the answer operation to real controls. Small adapters wrap the gauge, the buttons and
 * the information box behind the interfaces the operation works on, and answerHandlers makes one
 * click handler per row, which builds fresh adapters at each click.
 */
#include "SheetAnswers.h"

#include "vcl/Gauge.h"
#include "vcl/MessageBox.h"

namespace engine {
namespace {

class GaugeMeter : public ScoreMeter {
public:
    explicit GaugeMeter(vcl::TGauge &gauge) : m_gauge(gauge) {}
    int progress() const override { return m_gauge.Progress(); }
    void setProgress(int value) override { m_gauge.SetProgress(value); }

private:
    vcl::TGauge &m_gauge;
};

class SheetButton : public AnswerButton {
public:
    explicit SheetButton(vcl::TButton &button) : m_button(button) {}
    void hide() override { m_button.setVisible(false); }

private:
    vcl::TButton &m_button;
};

class InformationBox : public MessageBox {
public:
    // The size is passed along because a string_view need not end in a null character.
    void show(std::string_view text) override { vcl::ShowInformation(QString::fromUtf8(text.data(), qsizetype(text.size()))); }
};

}  // namespace

vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const std::vector<AnswerRow> &rows)
{
    vcl::TForm::HandlerTable handlers;
    for (const AnswerRow &row : rows) {
        // The row is copied, but its names stay pointers, so those strings must outlive the
        // handlers; string literals do. Rows sharing a handler name would overwrite each other.
        handlers[QString::fromLatin1(row.handler)] = [sheet, row](TObject *) {
            // Controls are looked up at the click, not when the table is made, since the sheet may
            // not be built by then.
            GaugeMeter meter(*sheet->Find<vcl::TGauge>(QStringLiteral("Gauge1")));
            SheetButton pressed(*sheet->Find<vcl::TButton>(QString::fromLatin1(row.pressed)));
            SheetButton partner(*sheet->Find<vcl::TButton>(QString::fromLatin1(row.partner)));
            InformationBox box;
            answer(handlerOf(row.kind), meter, {pressed, partner}, box);
        };
    }
    return handlers;
}

}  // namespace engine
