// The exercise sheet of every program: the questions its definition lists,
// each answered once with one of its two buttons. Each program gives its
// own definition, Unit7.json in its folder.
#pragma once

#include "vcl/Form.h"

namespace sheet {
struct SheetDefinition;
class SheetView;
}  // namespace sheet

// Each button's click handler (`Button1Click` for `Button1`) answers its
// question.
class TForm7 : public vcl::TForm {
    Q_OBJECT
public:
    TForm7();

private:
    explicit TForm7(const sheet::SheetDefinition &definition);

    sheet::SheetView *m_view = nullptr;  // owned as a child
};

extern TForm7 *Form7;
