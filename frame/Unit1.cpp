#include "Unit1.h"

#include "vcl/Handlers.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit7.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1()
    : TForm(QStringLiteral(":/forms/Unit1.json"), handlersOf(this, {
                                                                       {"Button3Click", &TForm1::Button3Click},
                                                                       {"Button1Click", &TForm1::Button1Click},
                                                                       {"Button2Click", &TForm1::Button2Click},
                                                                   }))
{
}

void TForm1::Button3Click(TObject *)
{
    Form2->ShowModal();
}

void TForm1::Button1Click(TObject *)
{
    Form7->ShowModal();
}

void TForm1::Button2Click(TObject *)
{
    AboutBox->ShowModal();
}
