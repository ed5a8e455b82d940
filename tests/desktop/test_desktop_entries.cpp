// The desktop entry and the AppStream metadata made for each registered
// program agree with the program itself: its executable, the window class it
// runs under, its icon and version, and each other's names.
#include <QFile>
#include <QMap>
#include <QTest>
#include <QXmlStreamReader>

#include "vcl/Application.h"

namespace {

const QString desktopFolder = QStringLiteral(DESKTOP_DIR);

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// What the metadata says, keyed by element (with "[lang]" for translations).
QMap<QString, QString> metainfo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> values;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        if (element == QLatin1String("release")) {
            // Newest first: the first release is the current one.
            if (!values.contains("release"))
                values.insert("release", xml.attributes().value("version").toString());
        } else if (element == QLatin1String("launchable")) {
            values.insert("launchable", xml.readElementText());
        } else if (element == QLatin1String("id") || element == QLatin1String("binary") || element == QLatin1String("name")) {
            const QString lang = xml.attributes().value("xml:lang").toString();
            values.insert(lang.isEmpty() ? element : QStringLiteral("%1[%2]").arg(element, lang), xml.readElementText());
        }
    }
    return xml.hasError() ? QMap<QString, QString>() : values;
}

}  // namespace

class DesktopEntries : public QObject {
    Q_OBJECT
private slots:
    void matchTheProgram_data();
    void matchTheProgram();
};

void DesktopEntries::matchTheProgram_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("id");
    for (const QString &pair : QStringLiteral(PROGRAMS_AND_IDS).split(QLatin1Char(','))) {
        const QString executable = pair.section(QLatin1Char('='), 0, 0);
        QTest::newRow(qPrintable(executable)) << executable << pair.section(QLatin1Char('='), 1);
    }
}

void DesktopEntries::matchTheProgram()
{
    QFETCH(QString, executable);
    QFETCH(QString, id);
    const auto entry = desktopEntry(QStringLiteral("%1/%2.desktop").arg(desktopFolder, id));
    const auto meta = metainfo(QStringLiteral("%1/%2.metainfo.xml").arg(desktopFolder, id));
    QVERIFY(!entry.isEmpty());
    QVERIFY(!meta.isEmpty());

    QCOMPARE(entry.value("Exec"), executable);
    // Installed as share/icons/hicolor/NxN/apps/<executable>.png.
    QCOMPARE(entry.value("Icon"), executable);
    // The window system names the windows' class after the application,
    // which the program names after its executable; launchers group the
    // running windows under the entry by it.
    QCOMPARE(entry.value("StartupWMClass"), vcl::titleFromExecutable(executable));

    QCOMPARE(meta.value("id"), id);
    QCOMPARE(meta.value("launchable"), id + ".desktop");
    QCOMPARE(meta.value("binary"), executable);
    QCOMPARE(meta.value("name"), entry.value("Name"));
    QCOMPARE(meta.value("name[pl]"), entry.value("Name[pl]"));
    QVERIFY(!entry.value("Name[pl]").isEmpty());
    QCOMPARE(meta.value("release"), QStringLiteral(PROJECT_VERSION));
}

QTEST_APPLESS_MAIN(DesktopEntries)
#include "test_desktop_entries.moc"
