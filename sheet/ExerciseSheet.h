// The window side of a running exercise sheet: what the sheet's model
// decides, carried out on its meter, its buttons, the information box and
// what assistive technology is told; what the pupil does, handed to the
// model.
#pragma once

#include <QObject>

#include <functional>

#include "SheetDefinition.h"
#include "model/Sheet.h"
#include "vcl/Form.h"

namespace vcl {
class TGauge;
}

namespace sheet {

class SheetView : public QObject {
public:
    // Names the controls of `sheet` as the model says and follows the focus
    // through it; owned by the sheet.
    SheetView(vcl::TForm &sheet, const SheetDefinition &definition);

    // The pupil pressed `button`: the model's steps, one after another.
    void answer(const QString &button);

    const model::Sheet &state() const { return m_model; }

private:
    void carryOut(const model::Step &step);
    void focusMoved(QWidget *old, QWidget *now);

    vcl::TForm &m_sheet;
    model::Sheet m_model;
    vcl::TGauge *m_meter = nullptr;
};

// A click handler for each button of each question, named after the button
// (`Button1Click`), each handing the press to `answer`.
vcl::TForm::HandlerTable answerHandlers(const SheetDefinition &definition, const std::function<void(const QString &)> &answer);

}  // namespace sheet
