#include "drawings.h"

namespace pictures {

void drawMathPictures(const QString &) {}

}  // namespace pictures
