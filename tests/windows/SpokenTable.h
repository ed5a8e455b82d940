// What a screen reader is to say for a visible text, from the table of
// spoken forms written by hand (tests/speech/spoken-forms.json), which the
// end-to-end screen reader tests read too.
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace spokentable {

// The spoken form of `visible`; a text the table lacks is a fault of the
// test, reported at once.
inline QString spoken(const QString &visible)
{
    static const QJsonObject groups = [] {
        QFile file(QStringLiteral(SPOKEN_FORMS));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", SPOKEN_FORMS);
        return QJsonDocument::fromJson(file.readAll()).object().value("forms").toObject();
    }();
    for (const QJsonValue &group : groups)
        if (group.toObject().contains(visible))
            return group.toObject().value(visible).toString();
    qFatal("no spoken form of \"%s\" in the table", qPrintable(visible));
}

// Spoken texts told one after another, as a screen reader is given them:
// each a sentence, closed by a full stop unless it ends in a mark of its own.
inline QString told(const QStringList &visibleTexts)
{
    QStringList sentences;
    for (const QString &visible : visibleTexts) {
        QString sentence = spoken(visible);
        if (!sentence.endsWith('!') && !sentence.endsWith('.'))
            sentence += '.';
        sentences << sentence;
    }
    return sentences.join(' ');
}

}  // namespace spokentable
