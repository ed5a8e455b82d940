// Windows placed on the screen, frame included.
#pragma once

#include <QMargins>

class QWidget;

namespace vcl {

// The frame of a window already on the screen, or, before any is known, the frame
// of 8 by 34 pixels that the definitions are laid out for.
QMargins shownFrame();

// Centres a top-level window that is about to be shown on the screen of the
// active window. The window manager's frame is known only once the window
// is on the screen: until then the frame of a window already shown stands
// in for it, and as soon as the window is first exposed it is centred again
// with its own frame.
void centreOnScreen(QWidget &window);

}  // namespace vcl
