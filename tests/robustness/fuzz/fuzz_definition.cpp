// Any bytes given as a window definition end in a window or an
// EInvalidOperation. Every handler that the definition names exists, so
// that the loader reads on to its end.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

#include "vcl/Form.h"

namespace {

QString g_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_definition";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the process
    g_path = QDir::temp().filePath(QStringLiteral("fuzz-definition-%1.json").arg(QCoreApplication::applicationPid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(g_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();

    static const QRegularExpression handler(QStringLiteral(R"re("OnClick"\s*:\s*"([^"\\]*)")re"));
    vcl::TForm::HandlerTable handlers;
    for (auto matches = handler.globalMatch(QString::fromUtf8(bytes)); matches.hasNext();)
        handlers[matches.next().captured(1)] = [](TObject *) {};
    try {
        vcl::TForm form(g_path, handlers);
    } catch (const vcl::EInvalidOperation &) {
    }
    return 0;
}
