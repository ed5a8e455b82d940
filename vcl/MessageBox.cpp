#include "MessageBox.h"

#include <QMessageBox>
#include <QShowEvent>

#include "Accessible.h"
#include "Application.h"
#include "Centring.h"

namespace vcl {
namespace {

// Centred on the screen by us rather than placed by the toolkit, which
// centres it on a guess of its frame.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);  // takes its final size
        if (!event->spontaneous())
            centreOnScreen(*this);
    }
};

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &spoken = {})
{
    CentredMessageBox box(icon, title, text, QMessageBox::Ok);
    // What a screen reader reads of the box is its text label.
    if (auto *label = box.findChild<QWidget *>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(spoken.isEmpty() ? spokenText(text) : spoken);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    Application->RunModal(box);
}

}  // namespace

void showInformation(const QString &title, const QString &text, const QString &spoken)
{
    showBox(QMessageBox::Information, title, text, spoken);
}

void showError(const QString &title, const QString &text)
{
    showBox(QMessageBox::Critical, title, text);
}

}  // namespace vcl
