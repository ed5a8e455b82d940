// Captions kept whole: the built-in stand-in faces are not the ones the
// windows were laid out with, so a caption may come out wider than the
// place its control gives it, or a descender reach below a label's classic
// line height. Such a caption is drawn with its letters set closer
// together, or its line moved, by the least amount that brings its ink
// inside; a caption that fits is drawn as before. Sizes, positions and font
// sizes stay as the definitions give them.
#pragma once

#include <QFont>
#include <QString>

namespace vcl {

// The font to draw `caption` in so that both its ink and its advance take
// at most `width` pixels from where the line starts: `font` itself when the
// caption fits, otherwise `font` with the least negative letter spacing
// that makes it fit (or the tightest one tried, if none does).
QFont captionFitFont(const QFont &font, const QString &caption, int width);

// How far a left-aligned line of `font` centred in a box `height` pixels
// high must move down (negative: up) for the ink of `caption` to lie inside
// the box: 0 when it does already or when the ink is taller than the box.
int captionFitShift(const QFont &font, const QString &caption, int height);

}  // namespace vcl
