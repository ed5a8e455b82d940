/*
 * Puts a message handler of its own in place while QApplication is constructed, as a missing
 * display shows there only as a fatal Qt message. A handler is a plain function without data of
 * its own, so it shares two file-level variables with connectToDisplay: the program name, set
 * before the handler is installed, and the held messages, replayed once the previous handler is
 * back.
 */
#include "Display.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace vcl {
namespace {

// Owns copies of the context's strings, which Qt hands over as bare pointers.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::vector<HeldMessage> heldMessages;
std::string programName;

std::string described(const char *variable)
{
    const char *value = std::getenv(variable);
    return std::string(variable) + (value && *value ? " (\"" + std::string(value) + "\")" : " (not set)");
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // Qt would abort with a hint about reinstalling; nothing is broken but
    // the display.
    std::fprintf(stderr, "%s: no graphical display was found; looked at %s and %s\n", programName.c_str(), described("DISPLAY").c_str(),
                 described("WAYLAND_DISPLAY").c_str());
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    programName = argc > 0 ? std::string(argv[0]).substr(std::string(argv[0]).rfind('/') + 1) : std::string();
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        previous(message.type, context, message.text);
    }
    return application;
}

}  // namespace vcl
