// The main menu: the program's main window, opening the rules, the
// exercise sheet and the About box.
#pragma once

#include "vcl/Form.h"

class TForm1 : public vcl::TForm {
    Q_OBJECT
public:
    TForm1();

    void Button3Click(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);
};

extern TForm1 *Form1;
