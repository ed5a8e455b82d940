// The program a frame test runs on, as its registration names it: the
// executable and its folder, whose definitions and hand-written test
// expectations (tests.json) say what differs from one program to another.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace programundertest {

// Where the program is installed, as its main() would be started.
inline const char *executable()
{
    return "/usr/bin/" PROGRAM_NAME;
}

inline QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A window definition of the program's own folder, by its unit.
inline QJsonObject definition(const QString &unit)
{
    return readObject(QStringLiteral(PROGRAM_FOLDER "/%1.json").arg(unit));
}

// The control `name` of a definition.
inline QJsonObject control(const QJsonObject &definition, const QString &name)
{
    for (const QJsonValue &control : definition.value("Controls").toArray())
        if (control["Name"].toString() == name)
            return control.toObject();
    qFatal("no control %s", qPrintable(name));
}

// What the tests expect of this program, written by hand.
inline const QJsonObject &expected()
{
    static const QJsonObject table = readObject(QStringLiteral(PROGRAM_FOLDER "/tests.json"));
    return table;
}

// Where `key` of the program's tests.json is written, for a failure to
// point at: fractions/tests.json "windows".
inline QString source(const QString &key)
{
    return QStringLiteral("%1/tests.json \"%2\"").arg(QFileInfo(QStringLiteral(PROGRAM_FOLDER)).fileName(), key);
}

// What a failed check against the tests.json says: what was found, where
// the expected value is written and what it is.
inline QString disagreement(const QString &found, const QString &key, const QString &value)
{
    return QStringLiteral("found %1, where %2 expects %3").arg(found, source(key), value);
}

}  // namespace programundertest
