// The program's icon, read from its Windows icon file.
#pragma once

#include <QByteArray>
#include <QIcon>

namespace vcl {

// The 32-bit images of an icon file (ICO) up to maxSize pixels. Entries of
// fewer colours, stored as PNG or damaged are left out.
QIcon iconFromIco(const QByteArray &ico, int maxSize);

}  // namespace vcl
