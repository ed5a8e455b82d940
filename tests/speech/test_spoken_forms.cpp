// The spoken form of visible texts against tables written by hand, which
// the screen reader tests read too: each visible text, what a teacher would
// say for it, and the characters a screen reader would name. The shared
// table holds the rows of every kind; each program's tests.json the rows of
// its own texts.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QTest>

#include "vcl/Spoken.h"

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

// A "." is named unless it ends a sentence: after a word, before a blank.
bool namesAFullStop(const QString &spoken)
{
    for (int i = 0; i < spoken.size(); ++i)
        if (spoken[i] == u'.' && (i == 0 || spoken[i - 1].isSpace()
                                  || (i + 1 < spoken.size() && !spoken[i + 1].isSpace())))
            return true;
    return false;
}

} // namespace

class SpokenForms : public QObject {
    Q_OBJECT

private slots:
    void readsAsATeacher_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("spoken");
        QJsonObject groups = table().value("forms").toObject();
        QVERIFY(!groups.isEmpty());
        for (const QString &path : QStringLiteral(PROGRAM_EXPECTATIONS).split(QLatin1Char(',')))
            groups.insert(path, read(path).value("spoken forms").toObject());
        // A text that several programs show may be in each one's rows, with
        // one spoken form.
        QHash<QString, QString> seen;
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            const QJsonObject forms = group.value().toObject();
            for (auto form = forms.begin(); form != forms.end(); ++form) {
                const QString spoken = form.value().toString();
                QVERIFY2(seen.value(form.key(), spoken) == spoken, qPrintable("two spoken forms of " + form.key()));
                if (seen.contains(form.key()))
                    continue;
                seen.insert(form.key(), spoken);
                QTest::addRow("%s: %s", qPrintable(group.key()), qPrintable(form.key()))
                    << form.key() << form.value().toString();
            }
        }
    }

    void readsAsATeacher()
    {
        QFETCH(QString, visible);
        QFETCH(QString, spoken);
        const QString said = QString::fromStdString(vcl::SpokenPolish(visible.toStdString()));
        QCOMPARE(said, spoken);
        const QString named = table().value("named").toString();
        for (const QChar c : said)
            QVERIFY2(!named.contains(c), qPrintable(QStringLiteral("names '%1'").arg(c)));
        QVERIFY2(!namesAFullStop(said), "names a full stop");
    }
};

QTEST_APPLESS_MAIN(SpokenForms)
#include "test_spoken_forms.moc"
