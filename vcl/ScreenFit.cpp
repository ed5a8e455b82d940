/*
 * Shrinks the frame to the area first, then clamps its corner, so no clamp's upper limit falls
 * below its lower.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace vcl {

QRect fittedInto(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

}  // namespace vcl
