/*
 * Turns a definition file into the description a window is built from. The file's bytes go through
 * the model's reader, and the resulting tree is then copied into Qt types, entry by entry, with
 * line numbers carried along. Settings end up in a Properties list, whose typed accessors all look
 * keys up through the same linear search. Failures to open or parse the file leave as
 * EInvalidOperation.
 */
#include "Definition.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

#include "Classes.h"

namespace vcl {
namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Calls itself for lists and objects. Only the value is carried over, so a key nested inside a
// setting has no line of its own; the setting's line stands for it.
QJsonValue toJson(const model::Value &value)
{
    switch (value.type) {
    case model::Value::Type::Null:
        break;
    case model::Value::Type::Flag:
        return value.flag;
    case model::Value::Type::Number:
        return value.number;
    case model::Value::Type::Text:
        return fromUtf8(value.text);
    case model::Value::Type::List: {
        QJsonArray list;
        for (const model::Value &item : value.items)
            list.append(toJson(item));
        return list;
    }
    case model::Value::Type::Object: {
        QJsonObject object;
        for (const model::Member &member : value.members)
            object.insert(fromUtf8(member.key), toJson(member.value));
        return object;
    }
    }
    return QJsonValue(QJsonValue::Null);
}

DefinitionEntry entryOf(const model::Entry &written)
{
    DefinitionEntry entry;
    entry.line = written.line;
    for (const model::Member &member : written.properties)
        entry.properties.insert(fromUtf8(member.key), toJson(member.value), member.line);
    return entry;
}

std::vector<ControlDescription> controlsOf(const std::vector<model::ControlEntry> &written)
{
    std::vector<ControlDescription> controls;
    for (const model::ControlEntry &entry : written) {
        ControlDescription control;
        // Fills only the base part of the control; the controls it holds are added next, by
        // recursion. Without such a list the optional stays empty, which differs from a list with
        // nothing in it.
        static_cast<DefinitionEntry &>(control) = entryOf(entry);
        if (entry.controls)
            control.controls = controlsOf(*entry.controls);
        controls.push_back(std::move(control));
    }
    return controls;
}

}  // namespace

// Undefined marks a missing key, while a key written as null is found and gives Null.
QJsonValue Properties::value(QStringView key) const
{
    const auto found = find(key);
    return found == m_entries.end() ? QJsonValue(QJsonValue::Undefined) : found->value;
}

QStringList Properties::keys() const
{
    QStringList keys;
    for (const Entry &entry : m_entries)
        keys << entry.key;
    return keys;
}

int Properties::line(QStringView key, int otherwise) const
{
    const auto found = find(key);
    return found == m_entries.end() || found->line == 0 ? otherwise : found->line;
}

void Properties::insert(const QString &key, const QJsonValue &value, int line)
{
    // A repeated key keeps its first position, so keys() stays in the order of first writing. The
    // search gives a const iterator, hence the index to reach the entry for writing.
    const auto found = find(key);
    if (found == m_entries.end())
        m_entries.push_back({key, value, line});
    else
        m_entries[size_t(found - m_entries.begin())] = {key, value, line};
}

int Properties::integer(QStringView key, int otherwise) const
{
    // toInt also falls back on a value that is not a whole number: 8.5 gives `otherwise`, not 8.
    return value(key).toInt(otherwise);
}

QString Properties::text(QStringView key, const QString &otherwise) const
{
    return value(key).toString(otherwise);
}

bool Properties::flag(QStringView key, bool otherwise) const
{
    return value(key).toBool(otherwise);
}

QStringList Properties::texts(QStringView key) const
{
    // A missing key yields an empty list, and an item that is not a text becomes an empty one.
    QStringList texts;
    for (const QJsonValue &text : value(key).toArray())
        texts << text.toString();
    return texts;
}

TFont Properties::font(QStringView key, const TFont &otherwise) const
{
    // `otherwise` replaces the font as a whole, never part of it: a font written with only a Name
    // gets Height 0, not the height of `otherwise`.
    if (!contains(key))
        return otherwise;
    const QJsonObject font = value(key).toObject();
    return TFont{font.value(u"Name").toString(), font.value(u"Height").toInt()};
}

Properties::Entries::const_iterator Properties::find(QStringView key) const
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) { return entry.key == key; });
}

void FormDescription::fail(int line, const QString &problem, const QString &owner) const
{
    const QString where = owner.isEmpty() ? problem : QStringLiteral("%1 (%2)").arg(problem, owner);
    throw EInvalidOperation(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(where).toStdString());
}

model::Definition readWritten(const QString &path, const QStringList &lists)
{
    // Messages carry the bare file name, without its directory.
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidOperation(fileName + ":1: cannot open the window definition");
    std::vector<std::string> listKeys;
    for (const QString &list : lists)
        listKeys.push_back(list.toStdString());
    const QByteArray text = file.readAll();
    // The reader's own error type is translated here with its message unchanged, so callers have
    // one type to catch for a bad definition.
    try {
        return model::readDefinition(std::string_view(text.constData(), size_t(text.size())), fileName, listKeys);
    } catch (const model::DefinitionError &error) {
        throw EInvalidOperation(error.what());
    }
}

FormDescription describe(const model::Definition &written)
{
    FormDescription description;
    description.fileName = fromUtf8(written.fileName);
    const DefinitionEntry window = entryOf(written.window);
    description.line = window.line;
    description.window = window.properties;
    description.controls = controlsOf(written.controls);
    // A section is created by its first entry, so a list without entries leaves no key in
    // `sections`.
    for (const auto &[key, entries] : written.lists)
        for (const model::Entry &entry : entries)
            description.sections[fromUtf8(key)].push_back(entryOf(entry));
    return description;
}

FormDescription readDefinition(const QString &path, const QStringList &sections)
{
    return describe(readWritten(path, sections));
}

}  // namespace vcl
