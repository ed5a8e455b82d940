/*
 * Joins the handler names used by the window's JSON definition to methods that each open another
 * window modally.
 */
#include "Unit1.h"

#include "Program.h"
#include "Unit10.h"
#include "vcl/Handlers.h"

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
    // The window is asked for at the click, not in the constructor, so this form can be built
    // before it.
    rulesWindow()->ShowModal();
}

void TForm1::Button1Click(TObject *)
{
    exerciseSheet()->ShowModal();
}

void TForm1::Button2Click(TObject *)
{
    AboutBox->ShowModal();
}
