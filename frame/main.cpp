// Start-up of both programs: build every window, then run until the main
// window is closed.
#include "Program.h"
#include "vcl/Application.h"

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    CreateProgramForms();
    vcl::Application->Run();
    return 0;
}
