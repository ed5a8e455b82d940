// What fractions-quiz gives the shared frame: its windows.
#include "Program.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit7.h"
#include "vcl/Application.h"

// In their order of creation.
void createProgramForms()
{
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2);
    // Form3 to Form6 are plain vcl::TForm pointers in Unit2.h, so their type names no particular
    // form and the unit name is passed too. Form2's buttons open them, so they must exist before a
    // click.
    vcl::Application->CreateForm(Form3, QStringLiteral("Unit3"));
    vcl::Application->CreateForm(Form4, QStringLiteral("Unit4"));
    vcl::Application->CreateForm(Form5, QStringLiteral("Unit5"));
    vcl::Application->CreateForm(Form6, QStringLiteral("Unit6"));
    vcl::Application->CreateForm(Form7);
    vcl::Application->CreateForm(AboutBox);
}

vcl::TForm *rulesWindow()
{
    return Form2;
}

// Null until createProgramForms has run, as the pointer starts out null.
vcl::TForm *exerciseSheet()
{
    return Form7;
}
