// Connecting to the graphical display, with one clear line and exit code 1
// when there is none, instead of Qt's abort.
#pragma once

#include <QApplication>

#include <memory>

namespace vcl {

// Starts Qt's application object on the platform the environment and the
// command line name. Qt's own messages while it connects are held back and
// passed on once it has; when it cannot connect, the program says which
// display it looked for and exits with code 1.
std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv);

}  // namespace vcl
