// The rules menu: one button for each operation on fractions.
#pragma once

#include "vcl/Form.h"

class TForm2 : public vcl::TForm {
    Q_OBJECT
public:
    TForm2();

    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button4Click(TObject *Sender);
};

extern TForm2 *Form2;

// The rule windows it opens: each its definition alone, no code.
extern vcl::TForm *Form3, *Form4, *Form5, *Form6;
