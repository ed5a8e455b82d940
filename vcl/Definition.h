// Reads a window definition file: a JSON object with the window's settings
// and its controls, back to front, one per line. Each control and each entry
// of a section keeps the line it was read from, so that anything the layer
// does not accept later is reported at its file and line.
#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vcl {

// The settings of one object of a definition, as written. A window reads a
// handful of them, once: a list in the order written serves that better
// than a JSON object, which keeps its keys sorted on every insertion.
class Properties {
public:
    // Undefined when the key is not there.
    QJsonValue value(QStringView key) const;
    bool contains(QStringView key) const { return find(key) != m_entries.end(); }
    QStringList keys() const;
    // A key written again replaces what it had.
    void insert(const QString &key, const QJsonValue &value);

private:
    using Entries = std::vector<std::pair<QString, QJsonValue>>;
    Entries::const_iterator find(QStringView key) const;

    Entries m_entries;
};

// One object of the definition with the line it starts on.
struct DefinitionEntry {
    int line = 1;
    Properties properties;
};

struct ControlDescription : DefinitionEntry {
    QString name() const { return properties.value(u"Name").toString(); }
    QString kind() const { return properties.value(u"Kind").toString(); }
    // The controls it holds, when it has a "Controls" list.
    std::optional<std::vector<ControlDescription>> controls;
};

// A window as its definition describes it; the window applies it to itself.
struct FormDescription {
    QString fileName;
    int line = 1;       // the line that names the window
    Properties window;  // the window's own settings
    std::vector<ControlDescription> controls;
    // Lists of entries that a window class reads itself, by key.
    std::map<QString, std::vector<DefinitionEntry>> sections;

    // Throws EInvalidOperation naming the file and the line.
    [[noreturn]] void fail(int line, const QString &problem, const QString &owner = {}) const;
    // Fails on the first of `keys` (of an object on `line`) that none of
    // the sets in `allowed` names: a misspelt key is never ignored.
    void checkKeys(int line, const QStringList &keys, std::initializer_list<const std::set<QString> *> allowed, const QString &owner) const;
};

// Reads the definition at `path`. The top-level keys in `sections` are lists
// of one-line objects that the window class reads itself. Throws
// EInvalidOperation on text that is not such a definition.
FormDescription readDefinition(const QString &path, const QStringList &sections = {});

}  // namespace vcl
