// The platform's message boxes: modal over every window of the program,
// built for each call and destroyed when closed.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace vcl {

// An information box titled "Information" with a single OK button that is
// both default and cancel. Returns when the box has been closed.
void ShowInformation(const QString &text);

// Runs an event handler; an error escaping it is shown in the standard
// error box, and the program goes on.
void runHandler(const std::function<void()> &handler);

}  // namespace vcl
