#include "Startup.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "Program.h"
#include "speech/Polish.h"
#include "vcl/Accessible.h"

namespace {

// The spelling tables built into the program (":/speech/*.json"): the
// frame's and the program's own.
speech::SpokenSpelling builtInSpelling()
{
    speech::SpokenSpelling spelling;
    for (const QFileInfo &table : QDir(QStringLiteral(":/speech")).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(table.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject rows = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("spelling")).toObject();
        for (auto row = rows.begin(); row != rows.end(); ++row)
            spelling.emplace_back(row.key().toStdString(), row.value().toString().toStdString());
    }
    return spelling;
}

// The one language of a run, the only place that names it.
void chooseLanguage()
{
    static const speech::Polish polish(builtInSpelling());
    speech::useLanguage(polish);
    vcl::setSpokenForm([](const QString &visible) { return QString::fromStdString(polish.spoken(visible.toStdString())); });
}

}  // namespace

void buildProgram()
{
    chooseLanguage();
    createProgramForms();
}
