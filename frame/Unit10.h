// The About box: the product's name and version.
#pragma once

#include "vcl/Form.h"

class TAboutBox : public vcl::TForm {
    Q_OBJECT
public:
    TAboutBox();
};

extern TAboutBox *AboutBox;
