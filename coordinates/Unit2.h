// The rules window: one annotated picture of the axes.
#pragma once

#include "vcl/Form.h"

class TForm2 : public vcl::TForm {
    Q_OBJECT
public:
    TForm2();
};

extern TForm2 *Form2;
