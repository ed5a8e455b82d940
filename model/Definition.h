// A window definition as written, read without any toolkit: a JSON object
// with the window's settings and its controls, back to front, one per
// line, and the lists a window reads itself (a sheet's questions). Each
// key, control and entry keeps the line it was written on, so that
// whatever reads it later reports a fault at its file and line. The desktop
// windows and the sheet's model read the same tree.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct Member;

// A value as JSON writes it.
struct Value {
    enum class Type { Null, Flag, Number, Text, List, Object };
    Type type = Type::Null;
    bool flag = false;
    double number = 0;
    std::string text;             // UTF-8
    std::vector<Value> items;     // a list's
    std::vector<Member> members;  // an object's, in the order written
};

// A key of an object, its value and the line the key is written on.
struct Member {
    std::string key;
    Value value;
    int line = 1;
};

// An object of the definition with the line it starts on (that of its
// Name, where it has one).
struct Entry {
    int line = 1;
    std::vector<Member> properties;

    // The member `key`; null where it is not written.
    const Member *find(std::string_view key) const;
    // The text of `key`; `otherwise` where it is not written or no text.
    std::string text(std::string_view key, const std::string &otherwise = {}) const;
};

struct ControlEntry : Entry {
    // The controls it holds, when it has a "Controls" list.
    std::optional<std::vector<ControlEntry>> controls;
};

struct Definition {
    std::string fileName;
    Entry window;  // the window's own settings; its line names the window
    std::vector<ControlEntry> controls;
    // Lists of entries that a window reads itself, by key.
    std::map<std::string, std::vector<Entry>> lists;
};

// Thrown on text that is not such a definition: "file:line: problem".
struct DefinitionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the definition `text` of the file `fileName`; the top-level keys
// `lists` are lists of one-line objects that the window reads itself. A
// key written twice in one object is refused rather than one of its values
// dropped.
Definition readDefinition(std::string_view text, const std::string &fileName, const std::vector<std::string> &lists = {});

}  // namespace model
