// Start-up of both programs: answer the command line, build every window,
// then run until the main window is closed.
#include <iostream>

#include "CommandLine.h"
#include "Console.h"
#include "Startup.h"
#include "vcl/Application.h"

int main(int argc, char **argv)
{
    if (argc > 1)
        useParentConsole();
    if (const auto exitCode = answerCommandLine(argc, argv, {PROGRAM_NAME, PROGRAM_VERSION}, std::cout, std::cerr))
        return *exitCode;
    vcl::TApplication application(argc, argv);
    // Docks match the running windows to the menu entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_DESKTOP_ID));
    vcl::Application->Initialize();
    buildProgram();
    vcl::Application->Run();
    return 0;
}
