// A small layout engine for the fraction formulas of the rules windows.
//
// Formulas are written as plain text: p/q is a stacked fraction, a group in
// parentheses is a whole numerator or denominator (drawn without the
// parentheses), a number followed by a fraction is a mixed number, and
// + - = · ÷ are the operators. Letters are set italic, the rest upright.
#pragma once

#include <QPainterPath>
#include <QString>

namespace pictures::math {

// Lengths are in units of the capital height, 100 units.
struct FormulaStyle {
    qreal spacing = 1;  // scales every gap around operators and in mixed numbers
    qreal barGap = 16;  // between a fraction bar and its numerator or denominator
};

// The formula's outline with the baseline at y = 0. Throws
// std::invalid_argument for text it cannot read.
QPainterPath formulaOutline(const QString &formula, const FormulaStyle &style = {});

}  // namespace pictures::math
