// The spoken form of visible texts against tables written by hand, which
// the screen reader tests read too: each visible text, what a teacher would
// say for it, and the characters a screen reader would name. The shared
// table holds the rows of every kind, read with the frame's spelling; each
// program's tests.json the rows of its own texts, read with the frame's and
// the program's spelling.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "speech/Spoken.h"

namespace {

QJsonObject read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

const QJsonObject &table()
{
    static const QJsonObject shared = read(QStringLiteral(SPOKEN_FORMS));
    return shared;
}

// The spelling a program's texts are read with: the frame's table, and
// the one in the program's folder beside its tests.json (none for the
// shared rows).
speech::SpokenSpelling spellingOf(const QString &programExpectations)
{
    QStringList tables{QStringLiteral(FRAME_SPELLING)};
    if (!programExpectations.isEmpty())
        tables << QFileInfo(programExpectations).dir().filePath(QStringLiteral("spoken-spelling.json"));
    speech::SpokenSpelling spelling;
    for (const QString &path : tables) {
        if (!QFileInfo::exists(path))
            continue;
        const QJsonObject rows = read(path).value("spelling").toObject();
        for (auto row = rows.begin(); row != rows.end(); ++row)
            spelling.emplace_back(row.key().toStdString(), row.value().toString().toStdString());
    }
    return spelling;
}

// A "." is named unless it ends a sentence: after a word, before a blank.
bool namesAFullStop(const QString &spoken)
{
    for (int i = 0; i < spoken.size(); ++i)
        if (spoken[i] == u'.' && (i == 0 || spoken[i - 1].isSpace() || (i + 1 < spoken.size() && !spoken[i + 1].isSpace())))
            return true;
    return false;
}

}  // namespace

class SpokenForms : public QObject {
    Q_OBJECT

private slots:
    void readsAsATeacher_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("program");
        // Each group with the program whose texts it holds (none: shared).
        QList<std::pair<QString, QJsonObject>> groups;
        const QJsonObject shared = table().value("forms").toObject();
        QVERIFY(!shared.isEmpty());
        for (auto group = shared.begin(); group != shared.end(); ++group)
            groups.append({group.key(), group.value().toObject()});
        for (const QString &path : QStringLiteral(PROGRAM_EXPECTATIONS).split(QLatin1Char(',')))
            groups.append({path, read(path).value("spoken forms").toObject()});
        // A text that several programs show may be in each one's rows, with
        // one spoken form.
        QHash<QString, QString> seen;
        for (const auto &[group, forms] : groups) {
            const QString program = group.endsWith(QLatin1String(".json")) ? group : QString();
            for (auto form = forms.begin(); form != forms.end(); ++form) {
                const QString spoken = form.value().toString();
                QVERIFY2(seen.value(form.key(), spoken) == spoken, qPrintable("two spoken forms of " + form.key()));
                if (seen.contains(form.key()))
                    continue;
                seen.insert(form.key(), spoken);
                QTest::addRow("%s: %s", qPrintable(group), qPrintable(form.key())) << form.key() << spoken << program;
            }
        }
    }

    void readsAsATeacher()
    {
        QFETCH(QString, visible);
        QFETCH(QString, spoken);
        QFETCH(QString, program);
        const QString said = QString::fromStdString(speech::spokenPolish(visible.toStdString(), spellingOf(program)));
        QCOMPARE(said, spoken);
        const QString named = table().value("named").toString();
        for (const QChar c : said)
            QVERIFY2(!named.contains(c), qPrintable(QStringLiteral("names '%1'").arg(c)));
        QVERIFY2(!namesAFullStop(said), "names a full stop");
    }
};

QTEST_APPLESS_MAIN(SpokenForms)
#include "test_spoken_forms.moc"
