#include "drawings.h"

namespace pictures {

void drawOrganicPictures(const QString &) {}

}  // namespace pictures
