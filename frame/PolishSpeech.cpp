/*
 * Reads the spelling tables once, when usePolishSpeech runs, and hands the window layer a function
 * that keeps them and turns a visible text into its spoken form.
 */
#include "PolishSpeech.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "speech/Spoken.h"
#include "vcl/Accessible.h"

namespace {

// The spelling tables built into the program (":/speech/*.json"): the
// frame's and the program's own.
speech::SpokenSpelling builtInSpelling()
{
    speech::SpokenSpelling spelling;
    // Sorting by name keeps the order of the rows the same from run to run.
    for (const QFileInfo &table : QDir(QStringLiteral(":/speech")).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(table.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Text that is no JSON, or has no "spelling" object, adds no rows.
        const QJsonObject rows = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("spelling")).toObject();
        for (auto row = rows.begin(); row != rows.end(); ++row)
            spelling.emplace_back(row.key().toStdString(), row.value().toString().toStdString());
    }
    return spelling;
}

}  // namespace

void usePolishSpeech()
{
    vcl::setSpokenForm([spelling = builtInSpelling()](const QString &visible) {
        return QString::fromStdString(speech::spokenPolish(visible.toStdString(), spelling));
    });
}
