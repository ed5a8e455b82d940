/*
 * Turns the text of a window definition into a tree in one forward pass, by recursive descent.
 * readDefinition sets up the result and lets a Reader fill it; the Reader's methods share one
 * position, one line count and one nesting depth. Objects go through readMembers and lists through
 * readList, and callbacks decide which keys become controls or entries and which stay plain
 * values. The first fault throws, so a caller gets a whole definition or none. Entry's lookups
 * then work on the finished tree.
 */
#include "Definition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <tuple>

namespace model {
namespace {

// A strict JSON reader that counts lines as it goes.
class Reader {
public:
    // Keeps pointers into `text` and a reference to `definition`, so both must outlive the reader.
    Reader(std::string_view text, Definition &definition) : m_at(text.data()), m_end(text.data() + text.size()), m_definition(definition) {}

    void readWindow(const std::vector<std::string> &lists)
    {
        // The brace is tested here, ahead of readMembers, so that empty text or another kind of
        // value is refused as no window definition at all.
        skipBlanks();
        if (m_at == m_end || *m_at != '{')
            fail(m_line, "not a window definition");
        readObject(m_definition.window, [&](const std::string &key) {
            if (key == "Controls") {
                m_definition.controls = readControls();
                return true;
            }
            // Only keys the caller names become entries; a list under another key is kept as a
            // plain value among the window's properties.
            if (std::find(lists.begin(), lists.end(), key) != lists.end()) {
                m_definition.lists[key] = readEntries();
                return true;
            }
            return false;
        });
        skipBlanks();
        if (m_at != m_end)
            fail(m_line, "garbage after the window definition");
    }

private:
    // Objects and lists within one another, as deep as a definition needs
    // and no deeper than the stack allows.
    struct Nesting {
        explicit Nesting(Reader &reader) : m_reader(reader)
        {
            // The window's object is level 1, and each generation of controls adds two levels, its
            // list and its object. Controls fifteen deep reach level 31; an object in a sixteenth
            // list would be level 33 and is refused.
            if (++m_reader.m_depth > 32)
                m_reader.fail(m_reader.m_line, "nested too deeply");
        }
        ~Nesting() { --m_reader.m_depth; }
        Reader &m_reader;
    };

    // The words stay in the program's read-only data as written, rather
    // than built into its code a few letters at a time.
    [[noreturn]] void fail(int line, std::string_view problem) const
    {
        throw DefinitionError(m_definition.fileName + ":" + std::to_string(line) + ": " + std::string(problem));
    }

    // Reads an object into `entry`, whose line becomes that of its Name,
    // or of its opening brace; `special` reads the values it knows itself.
    template <class Special>
    void readObject(Entry &entry, Special special)
    {
        readMembers(entry.properties, entry.line, special);
    }

    // `special` gets each key with the reader standing at its value. It must either read the whole
    // value and return true, or leave the position alone and return false, upon which the value is
    // stored in `members`.
    template <class Special>
    void readMembers(std::vector<Member> &members, int &line, Special special)
    {
        const Nesting nesting(*this);
        expect('{');
        line = m_line;
        skipBlanks();
        if (take('}'))
            return;
        std::set<std::string> written;
        do {
            skipBlanks();
            const int keyLine = m_line;
            std::string key = readString();
            // Keys are compared after their escapes are decoded, and those that `special` takes
            // are counted too, so a second "Controls" is refused as well.
            if (!written.insert(key).second)
                fail(keyLine, "\"" + key + "\" is written twice");
            skipBlanks();
            expect(':');
            skipBlanks();
            if (key == "Name")
                line = keyLine;
            // The key's line was noted earlier because a value may run over several lines.
            if (!special(key))
                members.push_back({std::move(key), readValue(), keyLine});
            skipBlanks();
        } while (take(','));
        expect('}');
    }

    std::vector<ControlEntry> readControls()
    {
        std::vector<ControlEntry> controls;
        readList([&] {
            ControlEntry control;
            readObject(control, [&](const std::string &key) {
                if (key != "Controls")
                    return false;
                // Setting the optional even for an empty list keeps "Controls": [] apart from a
                // control without that key.
                control.controls = readControls();
                return true;
            });
            controls.push_back(std::move(control));
        });
        return controls;
    }

    std::vector<Entry> readEntries()
    {
        std::vector<Entry> entries;
        readList([&] {
            Entry entry;
            readObject(entry, [](const std::string &) { return false; });
            entries.push_back(std::move(entry));
        });
        return entries;
    }

    // `element` must read exactly one element. After a comma another one is required, so a
    // trailing comma fails inside `element`.
    template <class Element>
    void readList(Element element)
    {
        const Nesting nesting(*this);
        expect('[');
        skipBlanks();
        if (take(']'))
            return;
        do {
            skipBlanks();
            element();
            skipBlanks();
        } while (take(','));
        expect(']');
    }

    // Expects the blanks before the value to be skipped already; the first character alone settles
    // objects, lists and strings.
    Value readValue()
    {
        if (m_at == m_end)
            fail(m_line, "a value is missing");
        Value value;
        switch (*m_at) {
        case '{': {
            // Needed only as an argument: a nested object keeps the lines of its members, not its
            // own.
            int line = 0;
            value.type = Value::Type::Object;
            readMembers(value.members, line, [](const std::string &) { return false; });
            return value;
        }
        case '[':
            value.type = Value::Type::List;
            readList([&] { value.items.push_back(readValue()); });
            return value;
        case '"':
            value.type = Value::Type::Text;
            value.text = readString();
            return value;
        default:
            break;
        }
        for (const auto &[word, type, flag] : {std::tuple{std::string_view("true"), Value::Type::Flag, true},
                                               {std::string_view("false"), Value::Type::Flag, false},
                                               {std::string_view("null"), Value::Type::Null, false}}) {
            // Only the start of the text is compared. In "truex" the word is taken and the x then
            // fails where the caller expects a comma or a closing bracket.
            if (std::string_view(m_at, size_t(m_end - m_at)).substr(0, word.size()) == word) {
                m_at += word.size();
                value.type = type;
                value.flag = flag;
                return value;
            }
        }
        return readNumber();
    }

    Value readNumber()
    {
        const char *start = m_at;
        // Tells whether at least one digit was there, which is what refuses "-", "1." and "2e".
        auto digits = [&] {
            const char *first = m_at;
            while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
                ++m_at;
            return m_at != first;
        };
        take('-');
        bool valid = digits();
        if (valid && take('.'))
            valid = digits();
        if (valid && (take('e') || take('E'))) {
            if (!take('+'))
                take('-');
            valid = digits();
        }
        if (!valid)
            fail(m_line, "illegal value");
        Value value;
        value.type = Value::Type::Number;
        // The conversion stops at m_at, so it sees just the characters checked above. Out of
        // range, from_chars leaves the number untouched, hence the value set below: 1e999 gives
        // infinity, -1e999 its negative and 1e-999 zero.
        if (std::from_chars(start, m_at, value.number).ec == std::errc::result_out_of_range) {
            // Too large for a double is infinite, as a reader of JSON takes
            // it; too small, nothing.
            const std::string_view written(start, size_t(m_at - start));
            const size_t exponent = written.find_first_of("eE");
            const bool large = exponent == std::string_view::npos || written[exponent + 1] != '-';
            value.number = large ? (*start == '-' ? -HUGE_VAL : HUGE_VAL) : 0.0;
        }
        return value;
    }

    // A code point as UTF-8.
    static void append(std::string &text, char32_t point)
    {
        if (point < 0x80) {
            text += char(point);
        } else if (point < 0x800) {
            // For example U+0142 gives 0xC5 (0xC0 with 0x142 >> 6 = 5), then 0x82 (0x80 with the
            // low six bits, 2).
            text += char(0xC0 | point >> 6);
            text += char(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += char(0xE0 | point >> 12);
            text += char(0x80 | (point >> 6 & 0x3F));
            text += char(0x80 | (point & 0x3F));
        } else {
            text += char(0xF0 | point >> 18);
            text += char(0x80 | (point >> 12 & 0x3F));
            text += char(0x80 | (point >> 6 & 0x3F));
            text += char(0x80 | (point & 0x3F));
        }
    }

    unsigned readHex()
    {
        unsigned unit = 0;
        // The end pointer must lie past all four characters: "12G4" stops at the G and is refused.
        if (m_end - m_at < 4 || std::from_chars(m_at, m_at + 4, unit, 16).ptr != m_at + 4)
            fail(m_line, "illegal escape sequence");
        m_at += 4;
        return unit;
    }

    std::string readString()
    {
        expect('"');
        std::string text;
        while (m_at != m_end && *m_at != '"') {
            // The cast matters where char is signed: bytes of UTF-8 from 0x80 up would be negative
            // and pass for control characters. As a raw line break is refused here, strings need
            // no line counting.
            if (static_cast<unsigned char>(*m_at) < 0x20)
                fail(m_line, "a control character in a string");
            if (*m_at != '\\') {
                text += *m_at++;
                continue;
            }
            ++m_at;
            // A backslash as the last character leaves the loop, and the missing quote is then
            // reported as text ending too early.
            if (m_at == m_end)
                break;
            const char escaped = *m_at++;
            static const std::map<char, char> simple = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                                        {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
            if (const auto found = simple.find(escaped); found != simple.end()) {
                text += found->second;
            } else if (escaped == 'u') {
                char32_t point = readHex();
                // A pair of surrogates is one code point; a half alone is
                // no character, and stands as the replacement character.
                if (point >= 0xD800 && point < 0xDC00 && m_end - m_at >= 6 && m_at[0] == '\\' && m_at[1] == 'u') {
                    // D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. When the
                    // second escape is no low half, the position returns to its backslash, so that
                    // it is read again as a character of its own.
                    const char *pair = m_at;
                    m_at += 2;
                    const char32_t low = readHex();
                    if (low >= 0xDC00 && low < 0xE000)
                        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
                    else
                        m_at = pair;
                }
                append(text, point >= 0xD800 && point < 0xE000 ? 0xFFFD : point);
            } else {
                fail(m_line, "illegal escape sequence");
            }
        }
        expect('"');
        return text;
    }

    // The one place where the line count advances, so line breaks must be passed through here. A
    // "\r\n" counts once, by its "\n".
    void skipBlanks()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\r' || *m_at == '\n')) {
            if (*m_at == '\n')
                ++m_line;
            ++m_at;
        }
    }

    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // Does not skip blanks; callers do that first where blanks are allowed.
    void expect(char c)
    {
        if (take(c))
            return;
        if (m_at == m_end)
            fail(m_line, "the text ends too early");
        fail(m_line, std::string("'") + c + "' expected");
    }

    const char *m_at;
    const char *m_end;
    int m_line = 1;
    int m_depth = 0;
    Definition &m_definition;
};

}  // namespace

// Searches in written order. The pointer leads into `properties` and is good only while that
// vector stays unchanged. Keys read as controls or entries are not found here.
const Member *Entry::find(std::string_view key) const
{
    for (const Member &member : properties)
        if (member.key == key)
            return &member;
    return nullptr;
}

std::string Entry::text(std::string_view key, const std::string &otherwise) const
{
    const Member *member = find(key);
    return member && member->value.type == Value::Type::Text ? member->value.text : otherwise;
}

Definition readDefinition(std::string_view text, const std::string &fileName, const std::vector<std::string> &lists)
{
    Definition definition;
    // Set before reading starts, since every error message begins with it.
    definition.fileName = fileName;
    Reader(text, definition).readWindow(lists);
    return definition;
}

}  // namespace model
