// Fonts as window definitions name them ("MS Sans Serif", character height
// 11 px), mapped onto free faces built into the program so that every
// machine shows the same letters.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vcl {

struct TFont {
    QString name = QStringLiteral("MS Sans Serif");
    int height = 11;  // character height in pixels, as on a 96 dpi screen

    bool operator==(const TFont &) const = default;
};

// Registers the built-in faces; called once when the application starts.
void registerFonts();

QFont toQFont(const TFont &font);

// The names a definition may give a font: the faces built in stand in for
// them.
QStringList builtInFontNames();

// Whether the screen scales the windows from their 96 dpi layout.
bool screenRescales();

// Height of one line of text in this font: what a label sizing itself to
// its text takes.
int cellHeight(const TFont &font);

}  // namespace vcl
