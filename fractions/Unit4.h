// The rule window for the subtraction of fractions.
#pragma once

#include "vcl/Form.h"

class TForm4 : public vcl::TForm {
    Q_OBJECT
public:
    TForm4();
};

extern TForm4 *Form4;
