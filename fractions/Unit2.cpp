/*
 * Leads from a menu of rules to four further windows: each button's handler opens one of them
 * modally through a global pointer.
 */
#include "Unit2.h"

#include "vcl/Handlers.h"

TForm2 *Form2 = nullptr;
// Defined here but filled by createProgramForms; a handler below may run only after that.
vcl::TForm *Form3 = nullptr, *Form4 = nullptr, *Form5 = nullptr, *Form6 = nullptr;

// `this` is handed over before the base class is constructed, so the handlers can be bound here
// but not yet called.
TForm2::TForm2()
    : TForm(QStringLiteral(":/forms/Unit2.json"), handlersOf(this, {
                                                                       {"Button1Click", &TForm2::Button1Click},
                                                                       {"Button2Click", &TForm2::Button2Click},
                                                                       {"Button3Click", &TForm2::Button3Click},
                                                                       {"Button4Click", &TForm2::Button4Click},
                                                                   }))
{
}

void TForm2::Button1Click(TObject *)
{
    Form3->ShowModal();
}

void TForm2::Button2Click(TObject *)
{
    Form4->ShowModal();
}

void TForm2::Button3Click(TObject *)
{
    Form5->ShowModal();
}

void TForm2::Button4Click(TObject *)
{
    Form6->ShowModal();
}
