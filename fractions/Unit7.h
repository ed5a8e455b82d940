// The exercise sheet: fourteen questions on fractions and a special task,
// each answered once with one of its two buttons.
#pragma once

#include "vcl/Form.h"

namespace sheet {
struct SheetDefinition;
}

// Its questions are listed in its definition; each button's click handler
// (`Button1Click` for `Button1`) answers its question.
class TForm7 : public vcl::TForm {
    Q_OBJECT
public:
    TForm7();

private:
    explicit TForm7(const sheet::SheetDefinition &definition);
};

extern TForm7 *Form7;
