// The rule window for the division of fractions.
#pragma once

#include "vcl/Form.h"

class TForm6 : public vcl::TForm {
    Q_OBJECT
public:
    TForm6();
};

extern TForm6 *Form6;
