// What each program gives the shared frame, defined in its own folder's
// Forms.cpp. The folder also holds the program's main menu definition
// (Unit1.json, with its title picture) beside its own windows.
#pragma once

namespace vcl {
class TForm;
}

// Creates every window of the program, in its fixed order; the first is the
// main window.
void createProgramForms();

// The windows that the main menu opens: the rules and the exercise sheet.
vcl::TForm *rulesWindow();
vcl::TForm *exerciseSheet();
