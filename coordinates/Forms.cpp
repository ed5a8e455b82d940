// The windows of coordinates-quiz, in their order of creation.
#include "Program.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit7.h"
#include "vcl/Application.h"

void CreateProgramForms()
{
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2);
    vcl::Application->CreateForm(Form7);
    vcl::Application->CreateForm(AboutBox);
}
