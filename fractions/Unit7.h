// The exercise sheet: fourteen questions on fractions and a special task,
// each answered once with one of its two buttons.
#pragma once

#include "vcl/Form.h"

class TForm7 : public vcl::TForm {
    Q_OBJECT
public:
    TForm7();
};

extern TForm7 *Form7;
