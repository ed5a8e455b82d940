// A text box as assistive technology is told of it. One the pupil cannot
// type into is a section, named and described in words (its text once, in
// its spoken form); one they can is an editable text. Either way the caret,
// the selection and the lines are those of the text the box shows.
#pragma once

class QAccessibleInterface;

namespace vcl {

class TMemo;

// The accessible side of a text box, asked for as the box is being built:
// what it is follows whether it is read only, whenever that is asked.
QAccessibleInterface *textBoxInterface(TMemo *memo);

}  // namespace vcl
