// The exercise sheet: reading coordinates off pictured grids, completing a
// parallelogram, computing points and one special task.
#pragma once

#include "vcl/Form.h"

class TForm7 : public vcl::TForm {
    Q_OBJECT
public:
    TForm7();
};

extern TForm7 *Form7;
