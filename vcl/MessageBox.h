// The platform's message boxes: modal over every window of the program,
// built for each call and destroyed when closed.
#pragma once

#include <QString>

namespace vcl {

// An information box titled "Information" with a single OK button that is
// both default and cancel. Returns when the box has been closed. A screen
// reader hears the text and then `spokenAfter`, which the box does not show.
void showInformation(const QString &text, const QString &spokenAfter = {});

// The standard error box, titled `title`, with a single OK button.
void showError(const QString &title, const QString &text);

}  // namespace vcl
