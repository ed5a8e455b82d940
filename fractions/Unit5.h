// The rule window for the multiplication of fractions.
#pragma once

#include "vcl/Form.h"

class TForm5 : public vcl::TForm {
    Q_OBJECT
public:
    TForm5();
};

extern TForm5 *Form5;
