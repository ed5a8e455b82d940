/*
 * Reads a sheet's definition once and builds two things from it: the window's description and the
 * plain content the model decides by. Keys and value types are checked first, then the content is
 * read, then its names are resolved. Faults the model finds leave here as the same exception type
 * the window code uses.
 */
#include "SheetDefinition.h"

#include <tuple>

#include "model/Sheet.h"
#include "vcl/ControlKinds.h"

namespace sheet {
namespace {

// The lists a sheet's definition adds to a window's, and the keys of each.
const QString questionsKey = QStringLiteral("Questions");
// The model looks these lists up under the same words; a name changed only here would leave its
// list empty there, without an error.
const QString sectionsKey = QStringLiteral("Sections");
const QString figuresKey = QStringLiteral("Figures");
const vcl::Keys questionKeys = {{"Question", vcl::ValueType::Text}, {"AskedBy", vcl::ValueType::Text},
                                {"Right", vcl::ValueType::Text},    {"Wrong", vcl::ValueType::Text},
                                {"Worth", vcl::ValueType::Text},    {"WrongTiming", vcl::ValueType::Text}};
const vcl::Keys sectionKeys = {{"Heading", vcl::ValueType::Text},
                               {"Task", vcl::ValueType::Text},
                               {"Figure", vcl::ValueType::Text},
                               {"Questions", vcl::ValueType::Texts}};
const vcl::Keys figureKeys = {{"Image", vcl::ValueType::Text},
                              {"Caption", vcl::ValueType::Text},
                              {"Points", vcl::ValueType::Points},
                              {"Vertices", vcl::ValueType::Vertices}};

// The entries of a list the definition may leave out.
const std::vector<vcl::DefinitionEntry> &entriesOf(const vcl::FormDescription &form, const QString &key)
{
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<vcl::DefinitionEntry> none;
    const auto found = form.sections.find(key);
    return found == form.sections.end() ? none : found->second;
}

// Every key of the sheet's lists and the type of its value.
void checkLists(const vcl::FormDescription &form)
{
    // The tuples hold pointers, which lets the list be recognised by its address below. The last
    // item is the key whose text names an entry in messages, as in "question Q1".
    for (const auto &[list, keys, owner] : {std::tuple{&questionsKey, &questionKeys, u"Question"},
                                            {&sectionsKey, &sectionKeys, u"Heading"},
                                            {&figuresKey, &figureKeys, u"Image"}}) {
        const QString what = list == &questionsKey  ? QStringLiteral("question %1")
                             : list == &sectionsKey ? QStringLiteral("section %1")
                                                    : QStringLiteral("figure %1");
        for (const vcl::DefinitionEntry &entry : entriesOf(form, *list))
            form.checkProperties(entry.line, entry.properties, {keys}, what.arg(entry.properties.text(owner)));
    }
}

}  // namespace

SheetDefinition readSheet(const QString &path)
{
    const model::Definition written = vcl::readWritten(path, {questionsKey, sectionsKey, figuresKey});
    SheetDefinition sheet{vcl::describe(written), {}, {}};
    // Comes before the content is read, because readSheetContent unpacks points and vertices by
    // position.
    checkLists(sheet.form);
    try {
        sheet.content = model::readSheetContent(written);
        model::checkContent(sheet.content);
    } catch (const model::ContentError &error) {
        // The message already carries file and line, so it is passed on unchanged.
        throw vcl::EInvalidOperation(error.what());
    }
    // checkContent has let through one meter at most, so nothing is overwritten here. With none
    // the name stays empty, which SheetView tests before it looks for the gauge.
    for (const model::Control &control : sheet.content.controls)
        if (control.role == model::Role::Meter)
            sheet.meter = QString::fromStdString(control.name);
    return sheet;
}

}  // namespace sheet
