// Basic names shared by the whole layer.
#pragma once

#include <QObject>

#include <functional>
#include <stdexcept>
#include <string>

// Every event handler receives the control that raised the event.
using TObject = QObject;

namespace vcl {

// An event handler of the window's code, such as a button's OnClick.
using TNotifyEvent = std::function<void(TObject *Sender)>;

// A programming error of the layer's users, such as an invalid operation
// on a window or a broken window definition.
struct EInvalidOperation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Shows an error that escaped an event handler in the standard error box,
// and the program goes on; the application object does this.
void handleException(const std::exception &error);

// Modal results a window can return.
enum ModalResultValue : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

}  // namespace vcl
