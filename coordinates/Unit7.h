// The exercise sheet.
#pragma once

#include "vcl/Form.h"

class TForm7 : public vcl::TForm {
    Q_OBJECT
public:
    TForm7();
};

extern TForm7 *Form7;
