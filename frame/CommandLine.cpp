/*
 * Decides from the arguments whether the program should start or just print something and exit.
 * They are read from left to right, and the first one that asks for help or the version, or is not
 * understood, settles the result. Qt's own options are stepped over together with their values and
 * left in argv.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Qt's standard options (QGuiApplication, QApplication and the X11
// platform), written with one dash or two; those with a value take it as
// the next argument or after "=".
constexpr std::array<std::string_view, 16> qtOptionsWithValue{
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "geometry",
    "title",           "icon",
    "display",         "name",
    "visual",          "style",
    "stylesheet",      "session",
};
// A flag stands alone, so the argument after it is judged separately.
constexpr std::array<std::string_view, 7> qtFlags{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger",
};

template <std::size_t N>
bool among(const std::array<std::string_view, N> &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How many arguments a Qt option at `argument` takes up, 0 if it is none.
int qtOptionLength(std::string_view argument, bool valueFollows)
{
    if (!argument.starts_with('-'))
        return 0;
    // One or two dashes are dropped, no more: "---style" leaves "-style", which matches no name.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const auto equals = argument.find('=');
    // Without "=" `equals` is npos, and substr then takes the whole argument.
    const std::string_view name = argument.substr(0, equals);
    // With "=" the value is in the same argument: "-style=NAME" counts as 1, for flags as well.
    if (equals != std::string_view::npos)
        return among(qtOptionsWithValue, name) || among(qtFlags, name) ? 1 : 0;
    if (among(qtFlags, name))
        return 1;
    // "-style NAME" counts as 2. As the last argument "-style" has no value and counts as 0, so
    // the caller reports it as unknown.
    return among(qtOptionsWithValue, name) && valueFollows ? 2 : 0;
}

// The stream is a parameter because help that was asked for goes to `out`, and help after a
// mistake to `err`.
void printUsage(std::ostream &stream, const ProgramIdentity &program)
{
    stream << "Usage: " << program.name << " [OPTION...]\n"
           << "Opens the program's main menu.\n"
           << "\n"
           << "Options:\n"
           << "  -h, --help     show this help and exit\n"
           << "  -v, --version  show the program's name and version and exit\n"
           << "\n"
           << "Qt's standard options are understood as well, for example\n"
           << "-platform NAME, -style NAME, -reverse and -qwindowgeometry WxH+X+Y.\n";
}

}  // namespace

// Returns the exit code, 0 after help or version and 2 after a mistake, or nothing if the program
// is to go on.
std::optional<int> answerCommandLine(int argc, const char *const *argv, const ProgramIdentity &program, std::ostream &out,
                                     std::ostream &err)
{
    // Starts at 1 to pass over the program's name; the step varies, so it is taken in the body.
    for (int i = 1; i < argc;) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            printUsage(out, program);
            return 0;
        }
        if (argument == "-v" || argument == "--version") {
            out << program.name << ' ' << program.version << '\n';
            return 0;
        }
        // The value of a Qt option is skipped unread: in "-title --help" the second argument is a
        // title and prints no help.
        if (const int length = qtOptionLength(argument, i + 1 < argc)) {
            i += length;
            continue;
        }
        // An empty argument or a bare word has no dash and is called unexpected; a lone "-" is
        // called an unknown option.
        err << program.name << ": " << (argument.starts_with('-') ? "unknown option" : "unexpected argument") << " '" << argument << "'\n";
        printUsage(err, program);
        return 2;
    }
    return std::nullopt;
}
