// What a screen reader should say for a text the programs show: the
// mathematics in it in Polish words, as a teacher reads it aloud.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace speech {

// Words and phrases as a program writes them, each with the spelling a
// voice is to read ("Ulamkami" -> "Ułamkami", "1/2 zlotego" -> "pół
// złotego"). A row matches whole words only; blanks in it match any run of
// blanks.
using SpokenSpelling = std::vector<std::pair<std::string, std::string>>;

// The spoken form of a visible UTF-8 text. Words and phrases of `spelling`
// are read as it spells them; fractions, mixed numbers, operators, signs,
// points, units, sums of money and whole numbers become Polish words; no
// character is left that a screen reader at its usual punctuation level
// would name ("(", ")", ":", "/", "*", "=", "-", "+", a "." inside a word);
// runs of blanks become one space and lines holding only blanks are dropped.
// Text without any of these comes out unchanged.
std::string spokenPolish(std::string_view visible, const SpokenSpelling &spelling = {});

}  // namespace speech
