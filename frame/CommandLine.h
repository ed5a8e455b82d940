// The command line as desktop programs have it: usage and version without
// a window, an error for anything unknown, Qt's own options left to Qt.
#pragma once

#include <optional>
#include <ostream>

struct ProgramIdentity {
    const char *name;  // the executable's name, as installed
    const char *version;
};

// Answers the command line when it asks for no window: prints the usage or
// the version to `out` and gives 0, or an error and the usage to `err` and
// gives 2. Gives nothing when the program is to start.
std::optional<int> answerCommandLine(int argc, const char *const *argv, const ProgramIdentity &program, std::ostream &out,
                                     std::ostream &err);
