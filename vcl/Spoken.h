// What a screen reader should say for a text the programs show: the
// mathematics in it in Polish words, as a teacher reads it aloud.
#pragma once

#include <string>
#include <string_view>

namespace vcl {

// The spoken form of a visible UTF-8 text. Fractions, mixed numbers,
// operators, signs, points and whole numbers become Polish words; no
// character is left that a screen reader at its usual punctuation level
// would name ("(", ")", ":", "/", "*", "=", "-", "+", a "." inside a word);
// runs of blanks become one space and lines holding only blanks are dropped.
// Text without any of these comes out unchanged.
std::string SpokenPolish(std::string_view visible);

} // namespace vcl
