// What a screen reader is to say for a visible text, from the tables of
// spoken forms written by hand, which the end-to-end screen reader tests
// read too: the shared one (tests/speech/spoken-forms.json), the scoring
// rule's messages ("spoken forms" in tests/scoring.json) and the program's
// own texts ("spoken forms" in its tests.json).
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include "ProgramUnderTest.h"
#include "ScoringTable.h"

namespace spokentable {

// The spoken form of `visible`; a text the table lacks is a fault of the
// test, reported at once.
inline QString spoken(const QString &visible)
{
    // The shared rows, the messages, then the program's own texts from its
    // tests.json.
    static const QList<QJsonObject> groups = [] {
        QList<QJsonObject> groups;
        for (const QJsonValue &group : programundertest::readObject(QStringLiteral(SPOKEN_FORMS)).value("forms").toObject())
            groups << group.toObject();
        QJsonObject messages;
        for (const scoringtable::SpokenForm &form : scoringtable::spokenForms)
            messages.insert(QString::fromUtf8(form.shown.data(), qsizetype(form.shown.size())),
                            QString::fromUtf8(form.spoken.data(), qsizetype(form.spoken.size())));
        groups << messages;
        groups << programundertest::expected().value("spoken forms").toObject();
        return groups;
    }();
    for (const QJsonObject &group : groups)
        if (group.contains(visible))
            return group.value(visible).toString();
    qFatal("no spoken form of \"%s\" in the table, tests/scoring.json or the program's tests.json", qPrintable(visible));
}

// Spoken texts told one after another, as a screen reader is given them:
// each a sentence, closed by a full stop unless it ends in a mark of its own.
inline QString toldSpoken(const QStringList &spokenTexts)
{
    QStringList sentences;
    for (QString sentence : spokenTexts) {
        if (!sentence.endsWith('!') && !sentence.endsWith('.'))
            sentence += '.';
        sentences << sentence;
    }
    return sentences.join(' ');
}

inline QString told(const QStringList &visibleTexts)
{
    QStringList said;
    for (const QString &visible : visibleTexts)
        said << spoken(visible);
    return toldSpoken(said);
}

// The same from a list in a tests.json: visible texts, and what is said of
// no visible text (a figure point by point) as {"said": words}.
inline QString told(const QJsonArray &parts)
{
    QStringList said;
    for (const QJsonValue &part : parts)
        said << (part.isObject() ? part["said"].toString() : spoken(part.toString()));
    return toldSpoken(said);
}

}  // namespace spokentable
