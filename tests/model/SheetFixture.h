// What the model's tests read, without any toolkit: a program's sheet
// definition, read by the model's own reader, its spelling tables, and the
// hand-written tables of what is to be said (tests/speech/spoken-forms.json,
// tests/scoring.json, the program's tests.json).
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/SheetContent.h"
#include "speech/Spoken.h"

namespace sheetfixture {

using Json = nlohmann::ordered_json;

inline Json read(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return Json::parse(file);
}

inline const Json &expected()
{
    static const Json json = read(PROGRAM_FOLDER "/tests.json");
    return json;
}

inline const Json &scoring()
{
    static const Json json = read(SCORING_TABLE);
    return json;
}

// The spelling tables the program is built with: the frame's and its own.
inline speech::SpokenSpelling spelling()
{
    speech::SpokenSpelling rows;
    for (const char *path : {FRAME_FOLDER "/spoken-spelling.json", PROGRAM_FOLDER "/spoken-spelling.json"}) {
        const Json table = read(path);
        for (const auto &row : table["spelling"].items())
            rows.emplace_back(row.key(), row.value().get<std::string>());
    }
    return rows;
}

// The spoken form of `visible` as the tables write it by hand.
inline std::string spoken(const std::string &visible)
{
    static const std::vector<Json> groups = [] {
        std::vector<Json> groups;
        const Json table = read(SPOKEN_FORMS);
        for (const Json &group : table["forms"])
            groups.push_back(group);
        groups.push_back(scoring()["spoken forms"]);
        groups.push_back(expected()["spoken forms"]);
        return groups;
    }();
    for (const Json &group : groups)
        if (group.contains(visible))
            return group[visible].get<std::string>();
    throw std::runtime_error("no spoken form of \"" + visible + "\" in the tables");
}

inline std::string saidOfNoVisibleText(const std::string &what)
{
    return read(SPOKEN_FORMS)["said of no visible text"][what].get<std::string>();
}

// Spoken texts one after another, each a sentence.
inline std::string toldSpoken(const std::vector<std::string> &spokenTexts)
{
    std::string told;
    for (std::string sentence : spokenTexts) {
        if (sentence.back() != '!' && sentence.back() != '.')
            sentence += '.';
        told += (told.empty() ? "" : " ") + sentence;
    }
    return told;
}

// A "told" list of a tests.json: visible texts, and {"said": words}.
inline std::string told(const Json &parts)
{
    std::vector<std::string> said;
    for (const Json &part : parts)
        said.push_back(part.is_object() ? part["said"].get<std::string>() : spoken(part.get<std::string>()));
    return toldSpoken(said);
}

// The sheet's definition, read as the program reads it.
inline model::SheetContent sheetContent()
{
    std::ifstream file(PROGRAM_FOLDER "/Unit7.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return model::readSheetContent(model::readDefinition(text, "Unit7.json", {"Questions", "Sections", "Figures"}));
}

}  // namespace sheetfixture
