// Where the command line's answers are written.
#pragma once

// Makes the standard output and error reach the console the program was
// started from, where the system does not do so itself (a windowed
// program on Windows starts without one). Output redirected to a file or
// a pipe stays where it goes.
void useParentConsole();
