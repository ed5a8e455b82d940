// The platform's message boxes: modal over every window of the program,
// built for each call and destroyed when closed.
#pragma once

#include <QString>

namespace vcl {

// An information box titled `title` with a single OK button that is both
// default and cancel. Returns when the box has been closed. A screen reader
// hears `spoken` in place of the text, where it is given.
void showInformation(const QString &title, const QString &text, const QString &spoken = {});

// The standard error box, titled `title`, with a single OK button.
void showError(const QString &title, const QString &text);

}  // namespace vcl
