// Numbers as Polish words: cardinals for whole numbers and the numerator and
// denominator words of a common fraction, with the agreement between them.
#pragma once

#include <optional>
#include <string>

namespace speech {

// The nominative cardinal ("dwieście sześćdziesiąt siedem"); none past 999 999.
std::optional<std::string> polishCardinal(unsigned long value);

// The case a fraction is said in: nominative after "razy", "równa się",
// accusative after "podzielić przez" ("przez jedną trzecią"), genitive after
// "do", "od" ("do jednej trzeciej").
enum class FractionCase { Nominative, Accusative, Genitive };

// Which form a counted noun takes after a whole number: "jeden metr", "dwa
// metry", "pięć metrów".
enum class CountForm { One, Few, Many };
CountForm polishCountForm(unsigned long count);

// "pięć dziewiątych", "dwie trzecie", "jedna druga"; none for a denominator
// of zero or one with no ordinal word here.
std::optional<std::string> polishFraction(unsigned long numerator, unsigned long denominator, FractionCase grammaticalCase);

}  // namespace speech
