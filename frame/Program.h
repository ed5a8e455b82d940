// What each program adds to the shared start-up: its windows.
#pragma once

// Creates every window of the program, in its fixed order; the first is the
// main window.
void CreateProgramForms();
