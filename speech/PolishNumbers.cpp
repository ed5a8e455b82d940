// Numbers as Polish words.
#include "speech/PolishNumbers.h"

#include <array>

namespace speech {

namespace {

// Indexed by the digit itself. "zero" is read only when the whole value is 0, because below1000
// skips a units digit of 0.
const std::array<const char *, 10> units = {"zero", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
// Indexed by the number less ten, so 15 is read from slot 5.
const std::array<const char *, 10> teens = {"dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                                            "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
// Indexed by the tens digit. Slot 0 is empty so that join drops it; slot 1 is never read, since 10
// to 19 come from the teens.
const std::array<const char *, 10> tens = {"",
                                           "",
                                           "dwadzieścia",
                                           "trzydzieści",
                                           "czterdzieści",
                                           "pięćdziesiąt",
                                           "sześćdziesiąt",
                                           "siedemdziesiąt",
                                           "osiemdziesiąt",
                                           "dziewięćdziesiąt"};
const std::array<const char *, 10> hundreds = {"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                                               "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

// Ordinals in the feminine nominative singular, the form "ułamek" words
// agree with ("jedna trzecia"); the other forms are derived from them.
const std::array<const char *, 20> ordinalsBelowTwenty = {"",          "pierwsza",  "druga",       "trzecia",    "czwarta",
                                                          "piąta",     "szósta",    "siódma",      "ósma",       "dziewiąta",
                                                          "dziesiąta", "jedenasta", "dwunasta",    "trzynasta",  "czternasta",
                                                          "piętnasta", "szesnasta", "siedemnasta", "osiemnasta", "dziewiętnasta"};
// Slots 0 and 1 are never read: a remainder below twenty is taken from ordinalsBelowTwenty
// instead.
const std::array<const char *, 10> ordinalTens = {"",
                                                  "",
                                                  "dwudziesta",
                                                  "trzydziesta",
                                                  "czterdziesta",
                                                  "pięćdziesiąta",
                                                  "sześćdziesiąta",
                                                  "siedemdziesiąta",
                                                  "osiemdziesiąta",
                                                  "dziewięćdziesiąta"};
// Read only for the round denominators 100 to 900. In 305 the hundreds stay cardinal: "trzysta
// piątych".
const std::array<const char *, 10> ordinalHundreds = {"",          "setna",      "dwusetna",    "trzechsetna", "czterechsetna",
                                                      "pięćsetna", "sześćsetna", "siedemsetna", "osiemsetna",  "dziewięćsetna"};

// The same numbers in the genitive, as a numerator says them ("do dwóch
// trzecich").
const std::array<const char *, 10> unitsGenitive = {"zera",   "jednego", "dwóch",   "trzech", "czterech",
                                                    "pięciu", "sześciu", "siedmiu", "ośmiu",  "dziewięciu"};
const std::array<const char *, 10> teensGenitive = {"dziesięciu", "jedenastu", "dwunastu",    "trzynastu",  "czternastu",
                                                    "piętnastu",  "szesnastu", "siedemnastu", "osiemnastu", "dziewiętnastu"};
const std::array<const char *, 10> tensGenitive = {"",
                                                   "",
                                                   "dwudziestu",
                                                   "trzydziestu",
                                                   "czterdziestu",
                                                   "pięćdziesięciu",
                                                   "sześćdziesięciu",
                                                   "siedemdziesięciu",
                                                   "osiemdziesięciu",
                                                   "dziewięćdziesięciu"};
const std::array<const char *, 10> hundredsGenitive = {"",          "stu",        "dwustu",     "trzystu",  "czterystu",
                                                       "pięciuset", "sześciuset", "siedmiuset", "ośmiuset", "dziewięciuset"};

// The grammatical number and case a denominator takes from its numerator.
enum class Agreement { SingularNominative, SingularAccusative, SingularGenitive, PluralNominative, PluralGenitive };

// Two, three and four take the nominative plural, except in 12-14.
bool takesNominativePlural(unsigned long n)
{
    // Only the last two digits matter: 22 and 104 pass, while 5, 21 and 112 do not.
    const unsigned long last = n % 10, lastTwo = n % 100;
    return last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
}

// Puts a blank between the parts only when both hold words, so the empty table slots leave no
// stray blanks.
std::string join(const std::string &left, const std::string &right)
{
    if (left.empty())
        return right;
    return right.empty() ? left : left + " " + right;
}

// Needs n below 1000, or the hundreds index runs past its table. Zero gives an empty string, so
// polishCardinal handles 0 and round thousands itself.
std::string below1000(unsigned long n)
{
    std::string words = hundreds[n / 100];
    const unsigned long rest = n % 100;
    // The teens are single words and must be taken before the tens and units are split: 215 is
    // "dwieście" and teens[5], "piętnaście".
    if (rest >= 10 && rest < 20)
        return join(words, teens[rest - 10]);
    words = join(words, tens[rest / 10]);
    return rest % 10 != 0 ? join(words, units[rest % 10]) : words;
}

// The genitive of a number below a thousand; a compound ending in one keeps
// it as it is ("dwudziestu jeden").
std::string genitiveBelow1000(unsigned long n)
{
    std::string words = hundredsGenitive[n / 100];
    const unsigned long rest = n % 100;
    if (rest >= 10 && rest < 20)
        return join(words, teensGenitive[rest - 10]);
    words = join(words, tensGenitive[rest / 10]);
    if (rest % 10 == 0)
        return words;
    // So 121 gives "stu dwudziestu jeden" but 122 gives "stu dwudziestu dwóch". The tables limit n
    // to 999, which polishFraction checks before it calls.
    return join(words, rest % 10 == 1 && n > 1 ? units[1] : unitsGenitive[rest % 10]);
}

// One ordinal word ("trzecia") in the form the agreement asks for. Every
// ordinal word ends in "a"; a stem in "g" takes "ie"/"ich" ("drugie"), a
// soft stem in "i" drops the "y" ("trzecich").
std::string inflected(const std::string &word, Agreement agreement)
{
    // Cutting one byte is enough because the final "a" is ASCII, even where the word holds Polish
    // letters. The word must not be empty, so the blank table slots may not be passed here.
    const std::string stem = word.substr(0, word.size() - 1);
    const bool velar = stem.back() == 'g';
    const bool soft = stem.back() == 'i';
    switch (agreement) {
    case Agreement::SingularNominative:
        return word;
    case Agreement::SingularAccusative:
        return stem + "ą";
    case Agreement::SingularGenitive:
        return stem + (velar ? "iej" : "ej");
    case Agreement::PluralNominative:
        return stem + (velar ? "ie" : "e");
    case Agreement::PluralGenitive:
        // The three stems differ here: "drug" gives "drugich", "trzeci" gives "trzecich" and
        // "piąt" gives "piątych".
        return stem + (velar ? "ich" : soft ? "ch" : "ych");
    }
    return word;
}

// A compound ordinal keeps its hundreds cardinal and makes only its tens
// and units ordinal, each agreeing ("sto siedemdziesiątych piątych").
std::optional<std::string> denominatorWords(unsigned long d, Agreement agreement)
{
    // A zero remainder needs its own path, as it leaves no tens or units to carry the ordinal
    // ending. The caller has already ruled out a denominator of 0.
    const unsigned long rest = d % 100;
    if (rest == 0) {
        if (d >= 100 && d < 1000)
            return inflected(ordinalHundreds[d / 100], agreement);
        if (d == 1000)
            return inflected("tysięczna", agreement);
        // Other round hundreds, such as 1100 or 2000, have no word in the tables.
        return std::nullopt;
    }
    std::string words;
    if (d >= 100) {
        // Everything above the last two digits is said as a cardinal: 175 passes 100 and gets
        // "sto". This fails from a million up, where polishCardinal has no words.
        const auto cardinal = polishCardinal(d - rest);
        if (!cardinal)
            return std::nullopt;
        words = *cardinal;
    }
    // The remainder is 1 to 19 here, so a single ordinal word ends the denominator.
    if (rest < 20)
        return join(words, inflected(ordinalsBelowTwenty[rest], agreement));
    // Both words are inflected alike: 75 in the genitive plural gives "siedemdziesiątych piątych".
    words = join(words, inflected(ordinalTens[rest / 10], agreement));
    return rest % 10 != 0 ? join(words, inflected(ordinalsBelowTwenty[rest % 10], agreement)) : words;
}

}  // namespace

std::optional<std::string> polishCardinal(unsigned long value)
{
    // The limit also keeps the count of thousands below 1000, as below1000 requires.
    if (value >= 1000000)
        return std::nullopt;
    if (value == 0)
        return std::string(units[0]);
    // The thousands are read as a number of their own, then followed by their noun: 22 005 splits
    // into 22 and 5 and gives "dwadzieścia dwa tysiące pięć". A single thousand is said without
    // "jeden".
    const unsigned long thousands = value / 1000;
    std::string words;
    if (thousands == 1)
        words = "tysiąc";
    else if (thousands > 1)
        words = below1000(thousands) + (takesNominativePlural(thousands) ? " tysiące" : " tysięcy");
    return value % 1000 != 0 ? join(words, below1000(value % 1000)) : words;
}

// Only exactly 1 takes the singular; 21 and 0 both fall to Many, and 22 to Few.
CountForm polishCountForm(unsigned long count)
{
    return count == 1 ? CountForm::One : takesNominativePlural(count) ? CountForm::Few : CountForm::Many;
}

std::optional<std::string> polishFraction(unsigned long numerator, unsigned long denominator, FractionCase grammaticalCase)
{
    if (grammaticalCase == FractionCase::Genitive) {
        // Every numerator past one takes the genitive plural: "dwóch trzecich".
        const auto bottom = denominator == 0
                                ? std::nullopt
                                : denominatorWords(denominator, numerator == 1 ? Agreement::SingularGenitive : Agreement::PluralGenitive);
        // The genitive tables end at 999, so larger numerators are refused here, though the other
        // cases accept them up to 999 999.
        if (!bottom || numerator >= 1000)
            return std::nullopt;
        return (numerator == 1 ? std::string("jednej") : genitiveBelow1000(numerator)) + " " + *bottom;
    }
    // The accusative differs from the nominative only for a numerator of 1: "jedną trzecią"
    // against "jedna trzecia". Two thirds are "dwie trzecie" in both.
    const bool accusative = grammaticalCase == FractionCase::Accusative;
    // The numerator decides the denominator's form: 1/3 gives "trzecia", 2/3 "trzecie" and 5/3
    // "trzecich". So 12 and 21 also ask for the genitive plural.
    const Agreement agreement = numerator == 1 ? (accusative ? Agreement::SingularAccusative : Agreement::SingularNominative)
                                : takesNominativePlural(numerator) ? Agreement::PluralNominative
                                                                   : Agreement::PluralGenitive;
    // Starts as the plain cardinal and has its last word changed below where the feminine form
    // differs.
    auto top = polishCardinal(numerator);
    const auto bottom = denominator == 0 ? std::nullopt : denominatorWords(denominator, agreement);
    if (!top || !bottom)
        return std::nullopt;
    // The numerator counts feminine parts: "jedna", "dwie", "dwadzieścia dwie".
    if (numerator == 1)
        top = accusative ? "jedną" : "jedna";
    else if (numerator % 10 == 2 && numerator % 100 != 12)
        top = top->substr(0, top->size() - std::string("dwa").size()) + "dwie";
    // For 22/25 the cardinal "dwadzieścia dwa" has lost its last three bytes and gained "dwie",
    // giving "dwadzieścia dwie dwudzieste piąte". 12 was left alone because "dwanaście" does not
    // end in "dwa".
    return *top + " " + *bottom;
}

}  // namespace speech
