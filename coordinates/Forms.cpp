// What coordinates-quiz gives the shared frame: its windows.
#include "Program.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit7.h"
#include "vcl/Application.h"

// The rules window: a picture of the axes and what it says, no code.
static vcl::TForm *Form2 = nullptr;

// In their order of creation.
void createProgramForms()
{
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2, QStringLiteral("Unit2"));
    vcl::Application->CreateForm(Form7);
    vcl::Application->CreateForm(AboutBox);
}

vcl::TForm *rulesWindow()
{
    return Form2;
}

vcl::TForm *exerciseSheet()
{
    return Form7;
}
