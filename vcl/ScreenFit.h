// Keeping a window on a screen smaller than the one it was laid out for.
#pragma once

#include <QRect>

namespace vcl {

// The frame rectangle `frame` brought inside `area`: unchanged where it
// fits, moved inside where it reaches past an edge, made as small as the
// area where it is larger.
QRect fittedInto(const QRect &frame, const QRect &area);

}  // namespace vcl
