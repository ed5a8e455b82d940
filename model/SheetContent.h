// An exercise sheet as its definition gives it, in plain values: the
// controls a pupil meets (with the texts they show), the questions and
// which buttons answer them, the sections that ask them and the figures
// they show. What the window looks like is the view's; this is what the
// sheet's decisions need.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Definition.h"
#include "engine/Answer.h"
#include "speech/FigureWords.h"

namespace model {

// What a control is to a pupil; the view knows the rest of its kind.
enum class Role { Button, TextBox, Label, Picture, Meter, Other };

struct Control {
    std::string name;
    Role role = Role::Other;
    std::string shown;     // its caption, or a text box's lines joined by '\n'
    std::string hint;      // what a picture shows, in words
    std::string labelFor;  // the control a label stands for (a meter's label)
    int tabOrder = -1;     // none: it takes no focus
    int line = 0;          // where the definition gives it
};

// A section: its heading label, the text box or label that states its
// task (if any), the picture of the figure it uses (if any), and the names
// of the questions it asks.
struct Section {
    std::string heading, task, figure;
    std::vector<std::string> questions;
    int line = 0;
};

// A figure: its picture, the label captioning it (if any), and the named
// points or the outline's vertices it shows.
struct Figure {
    std::string image, caption;
    std::vector<speech::GridPoint> points;
    int line = 0;
};

struct SheetContent {
    std::string fileName;
    int line = 1;                             // where the window is named
    std::string caption;                      // the window's title
    std::vector<Control> controls;            // as the definition lists them
    std::vector<engine::Question> questions;  // in the order of the list
    std::vector<Section> sections;
    std::vector<Figure> figures;
};

// Thrown on content a sheet cannot run: "file:line: problem (owner)".
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The content of a sheet's definition as written: its controls, those
// inside panels included, with the texts they show, and its lists
// (`Questions`, `Sections`, `Figures`). Throws ContentError on a worth or
// a timing no question can have; the rest is checked by checkContent.
SheetContent readSheetContent(const Definition &written);

// The control named `name`; null for none.
const Control *controlNamed(const SheetContent &content, const std::string &name);

// Every name the content gives resolves to a control of the kind it needs,
// every question is answered by buttons of its own and asked in one
// section (where the sheet has sections), a section's figure is one of the
// sheet's figures, and the sheet has one meter at most. Throws ContentError
// naming the file and the line of the first fault.
void checkContent(const SheetContent &content);

}  // namespace model
