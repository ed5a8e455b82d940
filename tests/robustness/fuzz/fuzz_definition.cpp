// Any bytes given as a window definition end in a window or an
// EInvalidOperation. Every handler that the definition names exists, and
// the file is named as its Unit says, so that the loader reads on to its
// end.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

#include "vcl/Form.h"

namespace {

QString g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_definition";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the process
    g_folder = QDir::temp().filePath(QStringLiteral("fuzz-definition-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    static const QRegularExpression unit(QStringLiteral(R"re("Unit"\s*:\s*"(\w{1,64})")re"));
    const QRegularExpressionMatch unitMatch = unit.match(text);
    const QString path =
        g_folder + QLatin1Char('/') + (unitMatch.hasMatch() ? unitMatch.captured(1) : QStringLiteral("Unit")) + QLatin1String(".json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();

    static const QRegularExpression handler(QStringLiteral(R"re("OnClick"\s*:\s*"([^"\\]*)")re"));
    vcl::TForm::HandlerTable handlers;
    for (auto matches = handler.globalMatch(text); matches.hasNext();)
        handlers[matches.next().captured(1)] = [](TObject *) {};
    try {
        vcl::TForm form(path, handlers);
    } catch (const vcl::EInvalidOperation &) {
    }
    QFile::remove(path);
    return 0;
}
