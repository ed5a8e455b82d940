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

#include "Fonts.h"
#include "model/Definition.h"

namespace vcl {

// The type of a key's value. Every object of a definition declares its
// keys with their types once (a kind of control in its own file), and
// every value is checked against its type before anything reads it.
enum class ValueType {
    Integer,   // a whole number an int holds: 8, never 8.5 or "8"
    Text,      // "..."
    Flag,      // true or false
    Texts,     // a list of texts: ["...", "..."]
    Font,      // {"Name": a built-in face, "Height": an integer}
    Picture,   // a text naming a picture built into the program
    Control,   // a text naming another control of the window
    Handler,   // a text naming a click handler of the window's code
    Controls,  // the controls it holds, which the reader takes apart
    Points,    // named points on a grid: [["A", 4, 6], ...]
    Vertices,  // an outline's vertices on a grid: [[0, -4], ...]
};

// The keys an object of a definition may carry, each with its type.
using Keys = std::map<QString, ValueType>;

// The settings of one object of a definition, as written, each with the
// line it was written on. A window reads a handful of them, once: a list in
// the order written serves that better than a JSON object, which keeps its
// keys sorted on every insertion.
class Properties {
public:
    // Undefined when the key is not there.
    QJsonValue value(QStringView key) const;
    bool contains(QStringView key) const { return find(key) != m_entries.end(); }
    QStringList keys() const;
    // The line `key` is written on; `otherwise` when it is not there.
    int line(QStringView key, int otherwise) const;
    // A key written again replaces what it had.
    void insert(const QString &key, const QJsonValue &value, int line = 0);

    // The value of `key` as its type gives it, for values checked against
    // their types (FormDescription::checkProperties); `otherwise` where the
    // key is not there.
    int integer(QStringView key, int otherwise = 0) const;
    QString text(QStringView key, const QString &otherwise = {}) const;
    bool flag(QStringView key, bool otherwise = false) const;
    QStringList texts(QStringView key) const;
    TFont font(QStringView key, const TFont &otherwise) const;

private:
    struct Entry {
        QString key;
        QJsonValue value;
        int line;
    };
    using Entries = std::vector<Entry>;
    Entries::const_iterator find(QStringView key) const;

    Entries m_entries;
};

// One object of the definition with the line it starts on.
struct DefinitionEntry {
    int line = 1;
    Properties properties;
};

struct ControlDescription : DefinitionEntry {
    QString name() const { return properties.text(u"Name"); }
    QString kind() const { return properties.text(u"Kind"); }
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
    // Fails, at the line of the key, on the first key of `properties` (of
    // an object on `line`) that none of `allowed` declares or whose value
    // is not of the type declared, naming the key and the type: a misspelt
    // key is never ignored, nor a value of another type read as nothing.
    // A font's keys are checked alike and its face must be built in; a
    // picture named must be built in. Whether a control or a handler named
    // exists is for the one building the window to check.
    void checkProperties(int line, const Properties &properties, std::initializer_list<const Keys *> allowed, const QString &owner) const;
    // Fails, at `line`, where `value` of `key` is not of `type`.
    void checkValue(int line, const QString &key, const QJsonValue &value, ValueType type, const QString &owner) const;
};

// The definition at `path` as written, read by the model's reader (which
// the sheet's model reads too). Throws EInvalidOperation on text that is
// not such a definition.
model::Definition readWritten(const QString &path, const QStringList &lists = {});
// The window's side of a definition as written.
FormDescription describe(const model::Definition &written);

// Reads the definition at `path`. The top-level keys in `sections` are lists
// of one-line objects that the window class reads itself. Throws
// EInvalidOperation on text that is not such a definition.
FormDescription readDefinition(const QString &path, const QStringList &sections = {});

}  // namespace vcl
