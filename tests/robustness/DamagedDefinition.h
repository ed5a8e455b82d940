// The window definitions the damaged-input tests spoil: a window of a few
// controls, one per line from line 5, written to a file of its own.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace damaged {

inline const char *const kHeader = "{\n"
                                   "  \"Class\": \"TFormX\", \"Name\": \"FormX\", \"Unit\": \"UnitX\",\n"
                                   "  \"Caption\": \"Damaged\", \"Width\": 308, \"Height\": 234,\n"
                                   "  \"Controls\": [\n";

inline const char *const kLabel = R"(    {"Name": "Label1", "Kind": "TLabel", "Left": 8, "Top": 8, "Caption": "Question"})";
inline const char *const kButton =
    R"(    {"Name": "Button1", "Kind": "TButton", "Left": 8, "Top": 40, "Width": 75, "Height": 25, "TabOrder": 0, "OnClick": "Button1Click"})";

inline const char *const kButton2 =
    R"(    {"Name": "Button2", "Kind": "TButton", "Left": 88, "Top": 40, "Width": 75, "Height": 25, "TabOrder": 1})";

inline const char *const kGauge1 = R"(    {"Name": "Gauge1", "Kind": "TGauge", "Left": 8, "Top": 80, "Width": 100, "Height": 20})";
inline const char *const kGauge2 = R"(    {"Name": "Gauge2", "Kind": "TGauge", "Left": 8, "Top": 110, "Width": 100, "Height": 20})";

// A definition whose controls are the given lines, one per line from line 5.
inline QByteArray definition(const QStringList &controls)
{
    return (kHeader + controls.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]\n}\n")).toUtf8();
}

// Writes definitions as the file UnitX.json of a folder of its own, which
// holds the other files a test writes too.
class UnitFile {
public:
    // Writes TEXT as the definition; its path, or none when it cannot be
    // written.
    QString write(const QByteArray &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("UnitX.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            return {};
        return path;
    }

    // A file of the same folder, which the caller writes, or none does.
    QString unwritten(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

}  // namespace damaged
