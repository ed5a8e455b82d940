// Checks the objects of a window definition against the keys they may
// carry, each value against the type its key declares.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cmath>

#include "Definition.h"
#include "Jpeg.h"
#include "Pictures.h"

namespace vcl {
namespace {

// The keys of a font, an object of its own.
const Keys fontKeys = {{"Name", ValueType::Text}, {"Height", ValueType::Integer}};

// What a value of the type is, as an error names it.
QString expected(ValueType type)
{
    switch (type) {
    case ValueType::Integer:
        return QStringLiteral("an integer");
    case ValueType::Text:
        return QStringLiteral("a text");
    case ValueType::Flag:
        return QStringLiteral("true or false");
    case ValueType::Texts:
        return QStringLiteral("a list of texts");
    case ValueType::Font:
        return QStringLiteral("a font, {\"Name\": ..., \"Height\": ...}");
    case ValueType::Picture:
        return QStringLiteral("the file name of a picture");
    case ValueType::Control:
        return QStringLiteral("the name of a control");
    case ValueType::Handler:
        return QStringLiteral("the name of a handler");
    case ValueType::Controls:
        return QStringLiteral("a list of controls");
    case ValueType::Points:
        return QStringLiteral("a list of points, each [a name, x, y] in whole steps");
    case ValueType::Vertices:
        return QStringLiteral("a list of vertices, each [x, y] in whole steps");
    }
    return {};
}

// Judges the JSON shape alone: a picture, control or handler passes as any string, a font as any
// object. checkValue looks further into fonts and pictures, and the window's builder looks up
// controls and handlers.
bool ofType(const QJsonValue &value, ValueType type)
{
    switch (type) {
    case ValueType::Integer: {
        // Read as a double: 8.5 and numbers past an int are no integers.
        const double number = value.toDouble(0.5);
        // A value that is no number reads as 0.5, which is not whole either. The range keeps the
        // number within an int: 2147483647 passes, 2147483648 does not.
        return value.isDouble() && std::trunc(number) == number && number >= INT_MIN && number <= INT_MAX;
    }
    case ValueType::Text:
    case ValueType::Picture:
    case ValueType::Control:
    case ValueType::Handler:
        return value.isString();
    case ValueType::Flag:
        return value.isBool();
    case ValueType::Texts: {
        const QJsonArray texts = value.toArray();
        // An empty list passes, as all_of holds for no elements. toArray gives an empty array for
        // anything else, so isArray is what refuses a value that is no list.
        return value.isArray() && std::all_of(texts.begin(), texts.end(), [](const QJsonValue &text) { return text.isString(); });
    }
    case ValueType::Font:
        return value.isObject();
    case ValueType::Controls:
        return value.isArray();
    case ValueType::Points:
    case ValueType::Vertices: {
        // Each a list of whole numbers, a named point led by its name.
        const qsizetype named = type == ValueType::Points ? 1 : 0;
        const QJsonArray points = value.toArray();
        return value.isArray() && std::all_of(points.begin(), points.end(), [named](const QJsonValue &point) {
                   const QJsonArray parts = point.toArray();
                   // With named at 1 a point needs three parts, as in ["A", 3, 4]; at 0 a vertex
                   // needs two, as in [3, 4]. The size is tested before parts[0] is read, so an
                   // empty list does not get that far.
                   if (!point.isArray() || parts.size() != named + 2 || (named && !parts[0].isString()))
                       return false;
                   return std::all_of(parts.begin() + named, parts.end(),
                                      [](const QJsonValue &step) { return ofType(step, ValueType::Integer); });
               });
    }
    }
    return false;
}

// A value as the definition writes it, cut short.
QString written(const QJsonValue &value)
{
    // A JSON document holds an array or an object at its top, so the value is wrapped in an array
    // of one and the brackets are taken off again: 8.5 is written as [8.5] and comes out as 8.5.
    QString text = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    return text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
}

// Searches the tables in the order given; the first that holds the key decides its type. The
// result points into that table, and null means that none declares the key.
const ValueType *declared(const QString &key, std::initializer_list<const Keys *> allowed)
{
    for (const Keys *keys : allowed)
        if (const auto found = keys->find(key); found != keys->end())
            return &found->second;
    return nullptr;
}

}  // namespace

void FormDescription::checkProperties(int line, const Properties &properties, std::initializer_list<const Keys *> allowed,
                                      const QString &owner) const
{
    for (const QString &key : properties.keys()) {
        const int at = properties.line(key, line);
        const ValueType *type = declared(key, allowed);
        if (!type)
            fail(at, QStringLiteral("unknown property \"%1\"").arg(key), owner);
        checkValue(at, key, properties.value(key), *type, owner);
    }
}

void FormDescription::checkValue(int line, const QString &key, const QJsonValue &value, ValueType type, const QString &owner) const
{
    if (!ofType(value, type))
        fail(line, QStringLiteral("%1 must be %2, not %3").arg(key, expected(type), written(value)), owner);
    if (type == ValueType::Font) {
        const QJsonObject font = value.toObject();
        for (auto field = font.begin(); field != font.end(); ++field) {
            const auto declaredField = fontKeys.find(field.key());
            if (declaredField == fontKeys.end())
                fail(line, QStringLiteral("unknown property \"%1\"").arg(field.key()), owner);
            // Checks the field as a value of its own, under a longer key: a Height of 8.5 in Font
            // gives "Font Height must be an integer, not 8.5". The recursion ends here, as
            // fontKeys declares no field that is itself a font.
            checkValue(line, key + QLatin1Char(' ') + field.key(), field.value(), declaredField->second, owner);
        }
        for (const auto &[field, fieldType] : fontKeys)
            if (!font.contains(field))
                fail(line, QStringLiteral("%1 needs a %2").arg(key, field), owner);
        // Follows the test for missing fields, so a font without a Name is reported as needing
        // one, not as naming an unknown face.
        const QStringList faces = builtInFontNames();
        if (!faces.contains(font.value(u"Name").toString()))
            fail(line,
                 QStringLiteral("%1 Name must be a built-in font (%2), not %3").arg(key, faces.join(u", "), written(font.value(u"Name"))),
                 owner);
    }
    if (type == ValueType::Picture) {
        try {
            // Called only to see whether it throws; the picture is dropped, and its error becomes
            // one of the definition, with line and owner.
            Picture::builtIn(value.toString());
        } catch (const EJpegError &error) {
            fail(line, QString::fromUtf8(error.what()), owner);
        }
    }
}

}  // namespace vcl
