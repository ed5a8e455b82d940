#include "Definition.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

#include "Classes.h"

namespace vcl {
namespace {

// A strict JSON reader that counts lines as it goes.
class Reader {
public:
    Reader(const QByteArray &text, FormDescription &description)
        : m_at(text.constData()),
          m_end(m_at + text.size()),
          m_description(description)
    {
    }

    void readWindow(const QStringList &sections)
    {
        skipBlanks();
        if (m_at == m_end || *m_at != '{')
            m_description.fail(m_line, QStringLiteral("not a window definition"));
        readObject(m_description.window, m_description.line, [&](const QString &key) {
            if (key == QLatin1String("Controls")) {
                m_description.controls = readControls();
                return true;
            }
            if (sections.contains(key)) {
                m_description.sections[key] = readEntries();
                return true;
            }
            return false;
        });
        skipBlanks();
        if (m_at != m_end)
            syntaxError("garbage after the window definition");
    }

private:
    // Objects and lists within one another, as deep as a definition needs
    // and no deeper than the stack allows.
    struct Nesting {
        explicit Nesting(Reader &reader) : m_reader(reader)
        {
            if (++m_reader.m_depth > 32)
                m_reader.syntaxError("nested too deeply");
        }
        ~Nesting() { --m_reader.m_depth; }
        Reader &m_reader;
    };

    static void put(Properties &object, const QString &key, const QJsonValue &value, int line) { object.insert(key, value, line); }
    static void put(QJsonObject &object, const QString &key, const QJsonValue &value, int) { object.insert(key, value); }

    // Reads an object into `object` (Properties or a QJsonObject); `line`
    // becomes the line of its Name, or of its opening brace. `special` reads
    // the values it knows itself. A key written twice is refused rather
    // than one of its values dropped.
    template <class Object, class Special>
    void readObject(Object &object, int &line, Special special)
    {
        const Nesting nesting(*this);
        expect('{');
        line = m_line;
        skipBlanks();
        if (take('}'))
            return;
        std::set<QString> written;
        do {
            skipBlanks();
            const int keyLine = m_line;
            const QString key = readString();
            if (!written.insert(key).second)
                m_description.fail(keyLine, QStringLiteral("\"%1\" is written twice").arg(key));
            skipBlanks();
            expect(':');
            skipBlanks();
            if (key == QLatin1String("Name"))
                line = keyLine;
            if (!special(key))
                put(object, key, readValue(), keyLine);
            skipBlanks();
        } while (take(','));
        expect('}');
    }

    std::vector<ControlDescription> readControls()
    {
        std::vector<ControlDescription> controls;
        readArray([&] {
            ControlDescription control;
            readObject(control.properties, control.line, [&](const QString &key) {
                if (key != QLatin1String("Controls"))
                    return false;
                control.controls = readControls();
                return true;
            });
            controls.push_back(std::move(control));
        });
        return controls;
    }

    std::vector<DefinitionEntry> readEntries()
    {
        std::vector<DefinitionEntry> entries;
        readArray([&] {
            DefinitionEntry entry;
            readObject(entry.properties, entry.line, [](const QString &) { return false; });
            entries.push_back(std::move(entry));
        });
        return entries;
    }

    template <class Element>
    void readArray(Element element)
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

    QJsonValue readValue()
    {
        if (m_at == m_end)
            syntaxError("a value is missing");
        switch (*m_at) {
        case '{': {
            QJsonObject object;
            int line = 0;
            readObject(object, line, [](const QString &) { return false; });
            return object;
        }
        case '[': {
            QJsonArray array;
            readArray([&] { array.append(readValue()); });
            return array;
        }
        case '"':
            return readString();
        default:
            break;
        }
        for (const auto &[word, value] : {std::pair{"true", QJsonValue(true)}, {"false", QJsonValue(false)}, {"null", QJsonValue()}}) {
            const qsizetype length = qsizetype(qstrlen(word));
            if (m_end - m_at >= length && qstrncmp(m_at, word, length) == 0) {
                m_at += length;
                return value;
            }
        }
        return readNumber();
    }

    QJsonValue readNumber()
    {
        const char *start = m_at;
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
            syntaxError("illegal value");
        return QByteArray(start, m_at - start).toDouble();
    }

    QString readString()
    {
        expect('"');
        QString text;
        const char *run = m_at;
        auto flush = [&] { text += QString::fromUtf8(run, m_at - run); };
        while (m_at != m_end && *m_at != '"') {
            if (uchar(*m_at) < 0x20)
                syntaxError("a control character in a string");
            if (*m_at != '\\') {
                ++m_at;
                continue;
            }
            flush();
            ++m_at;
            if (m_at == m_end)
                break;
            const char escaped = *m_at++;
            static const std::map<char, char16_t> simple = {{'"', u'"'},  {'\\', u'\\'}, {'/', u'/'},  {'b', u'\b'},
                                                            {'f', u'\f'}, {'n', u'\n'},  {'r', u'\r'}, {'t', u'\t'}};
            if (const auto found = simple.find(escaped); found != simple.end()) {
                text += QChar(found->second);
            } else if (escaped == 'u' && m_end - m_at >= 4) {
                bool ok = false;
                const ushort unit = QByteArray(m_at, 4).toUShort(&ok, 16);
                if (!ok)
                    syntaxError("illegal escape sequence");
                text += QChar(unit);  // halves of a surrogate pair join in the string
                m_at += 4;
            } else {
                syntaxError("illegal escape sequence");
            }
            run = m_at;
        }
        flush();
        expect('"');
        return text;
    }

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

    void expect(char c)
    {
        if (take(c))
            return;
        if (m_at == m_end)
            syntaxError("the text ends too early");
        syntaxError(QStringLiteral("'%1' expected").arg(QLatin1Char(c)));
    }

    [[noreturn]] void syntaxError(const QString &problem) { m_description.fail(m_line, problem); }

    const char *m_at;
    const char *m_end;
    int m_line = 1;
    int m_depth = 0;
    FormDescription &m_description;
};

}  // namespace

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
    const auto found = find(key);
    if (found == m_entries.end())
        m_entries.push_back({key, value, line});
    else
        m_entries[size_t(found - m_entries.begin())] = {key, value, line};
}

int Properties::integer(QStringView key, int otherwise) const
{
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
    QStringList texts;
    for (const QJsonValue &text : value(key).toArray())
        texts << text.toString();
    return texts;
}

TFont Properties::font(QStringView key, const TFont &otherwise) const
{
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

FormDescription readDefinition(const QString &path, const QStringList &sections)
{
    FormDescription description;
    description.fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        description.fail(1, QStringLiteral("cannot open the window definition"));
    Reader(file.readAll(), description).readWindow(sections);
    return description;
}

}  // namespace vcl
