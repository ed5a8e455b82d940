// The spoken form of visible texts: each line cut into numbers, words,
// blanks and symbols, and read into Polish words the way a teacher says it.
//
// The symbols replaced are those a screen reader would otherwise name: with
// its default punctuation level ("most"), speech-dispatcher's Polish
// dictionary names ( ) - : ; " * / + = % < > and a "." that does not end a
// sentence, and speech synthesis reads "6,4" as a decimal. Commas, "!", "?"
// and a "." after a word stay: they are only heard as pauses.
#include "speech/Spoken.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "speech/PolishNumbers.h"
#include "speech/TextTokens.h"

namespace speech {

namespace {

std::string cardinal(const std::string &digits)
{
    if (digits.size() > 6)
        return digits;
    return polishCardinal(std::stoul(digits)).value_or(digits);
}

// The digits after a decimal comma, leading zeros said one by one ("zero pięć").
std::string decimalDigits(const std::string &digits)
{
    std::size_t zeros = 0;
    std::string words;
    while (zeros + 1 < digits.size() && digits[zeros] == '0')
        words += "zero ", ++zeros;
    return words + cardinal(digits.substr(zeros));
}

// A unit written after a number, with the forms it is said in after a
// whole number (one, two to four, five and more) and after a part of one.
struct Unit {
    std::string_view written;
    const char *one, *few, *many, *part;
};

constexpr Unit metre = {"m", "metr", "metry", "metrów", "metra"};
constexpr Unit zloty = {"zł", "złoty", "złote", "złotych", "złotego"};
constexpr Unit writtenUnits[] = {
    metre, {"M", metre.one, metre.few, metre.many, metre.part},  {"cm", "centymetr", "centymetry", "centymetrów", "centymetra"},
    zloty, {"zl", zloty.one, zloty.few, zloty.many, zloty.part},
};

bool isMoney(const Unit &unit)
{
    return unit.one == zloty.one;
}

std::string counted(unsigned long count, const char *one, const char *few, const char *many)
{
    switch (polishCountForm(count)) {
    case CountForm::One:
        return one;
    case CountForm::Few:
        return few;
    case CountForm::Many:
        return many;
    }
    return many;
}

// "17,5 zł" as money is said: "siedemnaście złotych pięćdziesiąt groszy".
// None for more than two digits of grosze.
std::optional<std::string> money(const std::string &whole, const std::string &cents)
{
    if (cents.size() > 2 || whole.size() > 6)
        return std::nullopt;
    const unsigned long zlote = std::stoul(whole), grosze = std::stoul(cents) * (cents.size() == 1 ? 10 : 1);
    std::string words;
    if (zlote > 0 || grosze == 0)
        words = *polishCardinal(zlote) + " " + counted(zlote, zloty.one, zloty.few, zloty.many);
    if (grosze > 0)
        words += (words.empty() ? "" : " ") + *polishCardinal(grosze) + " " + counted(grosze, "grosz", "grosze", "groszy");
    return words;
}

// The case a preposition written before a number gives its fraction.
std::optional<FractionCase> caseAfter(std::string word)
{
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (word == "przez")
        return FractionCase::Accusative;
    for (const char *preposition : {"do", "od", "bez", "dla", "u", "około"})
        if (word == preposition)
            return FractionCase::Genitive;
    return std::nullopt;
}

std::string fraction(const std::string &top, const std::string &bottom, FractionCase grammaticalCase)
{
    if (top.size() <= 6 && bottom.size() <= 6)
        if (auto words = polishFraction(std::stoul(top), std::stoul(bottom), grammaticalCase))
            return *words;
    return cardinal(top) + " przez " + cardinal(bottom);
}

// One spoken piece of a line; `operand` when an operator may take it.
struct Piece {
    std::string words;
    bool operand = false;
    bool group = false;     // a bracketed expression of more than one operand
    bool attached = false;  // punctuation written straight after the piece before it
    bool divides = false;   // "podzielić przez", which governs the accusative
    bool word = false;      // a word as written
};

class LineReader {
public:
    explicit LineReader(std::vector<Token> tokens) : t(std::move(tokens)) {}

    std::string read()
    {
        while (at < t.size())
            readOne();
        std::string spoken;
        for (const Piece &piece : pieces) {
            // Brackets no fraction took are said, or "(2 + 3) * 4" would
            // sound like "2 + 3 * 4".
            const std::string words = piece.group ? "nawias " + piece.words + " koniec nawiasu" : piece.words;
            if (!words.empty())
                spoken += (spoken.empty() || piece.attached ? "" : " ") + words;
        }
        return spoken;
    }

private:
    bool is(std::size_t i, Kind kind) const { return i < t.size() && t[i].kind == kind; }
    bool symbol(std::size_t i, const char *text) const { return is(i, Kind::Symbol) && t[i].text == text; }
    bool minus(std::size_t i) const { return symbol(i, "-") || symbol(i, "\u2212"); }
    bool letter(std::size_t i) const { return is(i, Kind::Word) && t[i].text.size() == 1 && isAsciiLetter(t[i].text[0]); }
    bool operatorSymbol(std::size_t i) const
    {
        static const std::vector<std::string> operators = {"+", "-", "*", "/", "=", ":", "\u00b7", "\u00d7", "\u2212"};
        if (!is(i, Kind::Symbol))
            return false;
        for (const std::string &op : operators)
            if (t[i].text == op)
                return true;
        return false;
    }
    std::size_t skipBlanks(std::size_t i) const
    {
        while (is(i, Kind::Blank))
            ++i;
        return i;
    }
    std::size_t previousNonBlank(std::size_t i) const
    {
        while (i > 0 && t[i - 1].kind == Kind::Blank)
            --i;
        return i == 0 ? t.size() : i - 1;
    }
    bool operandBehind() const { return !pieces.empty() && pieces.back().operand; }
    bool operandAhead(std::size_t i) const
    {
        i = skipBlanks(i);
        return is(i, Kind::Number) || symbol(i, "(") || letter(i) || formulaLetters(i) || (minus(i) && operandAhead(i + 1));
    }
    bool nothingAfter(std::size_t i) const { return skipBlanks(i) >= t.size(); }

    bool shortLetters(std::size_t i) const
    {
        if (!is(i, Kind::Word) || t[i].text.size() > 3)
            return false;
        for (char c : t[i].text)
            if (!isAsciiLetter(c))
                return false;
        return true;
    }
    // What can stand on the far side of an operator next to a letter group.
    bool operandLike(std::size_t i) const { return is(i, Kind::Number) || symbol(i, "(") || symbol(i, ")") || shortLetters(i); }
    // A letter group in a formula ("ad + bc"), said letter by letter; "to"
    // beside a sign that stands alone ("* to RAZY") is a word.
    bool formulaLetters(std::size_t i) const
    {
        if (!shortLetters(i))
            return false;
        const std::size_t before = previousNonBlank(i), after = skipBlanks(i + 1);
        return (operatorSymbol(before) && before > 0 && operandLike(previousNonBlank(before))) ||
               (operatorSymbol(after) && operandLike(skipBlanks(after + 1)));
    }

    // "-8" or "4" from `i` on, blanks allowed before it.
    std::optional<std::pair<std::string, std::size_t>> signedNumber(std::size_t i) const
    {
        i = skipBlanks(i);
        std::string sign;
        if (minus(i))
            sign = "minus ", ++i;
        if (!is(i, Kind::Number))
            return std::nullopt;
        return std::make_pair(sign + cardinal(t[i].text), i + 1);
    }

    // "(4,6)" at `i`: its two coordinates, said apart, and the index past it.
    std::optional<std::pair<std::string, std::size_t>> point(std::size_t i) const
    {
        if (!symbol(i, "("))
            return std::nullopt;
        const auto x = signedNumber(i + 1);
        if (!x || !symbol(skipBlanks(x->second), ","))
            return std::nullopt;
        const auto y = signedNumber(skipBlanks(x->second) + 1);
        if (!y || !symbol(skipBlanks(y->second), ")"))
            return std::nullopt;
        return std::make_pair(x->first + ", " + y->first, skipBlanks(y->second) + 1);
    }

    std::size_t closingBracket(std::size_t i) const
    {
        int depth = 0;
        for (std::size_t j = i; j < t.size(); ++j) {
            depth += symbol(j, "(") ? 1 : symbol(j, ")") ? -1 : 0;
            if (depth == 0)
                return j;
        }
        return t.size();
    }

    // The bracketed expression at `i` read on its own, or nothing.
    std::optional<Piece> group(std::size_t i, std::size_t &next) const
    {
        const std::size_t close = closingBracket(i);
        if (close >= t.size())
            return std::nullopt;
        next = close + 1;
        const std::vector<Token> inner(t.begin() + i + 1, t.begin() + close);
        LineReader reader(inner);
        std::string words = reader.read();
        return Piece{std::move(words), true, reader.pieces.size() > 1};
    }

    std::string spelled(const std::string &letters) const
    {
        std::string words;
        for (char c : letters)
            words += (words.empty() ? "" : " ") + std::string(1, c);
        return words;
    }

    // The operand right of a "/" that is not between two numbers.
    std::optional<Piece> operandAt(std::size_t i, std::size_t &next) const
    {
        if (symbol(i, "("))
            return group(i, next);
        if (is(i, Kind::Number) || letter(i) || formulaLetters(i)) {
            next = i + 1;
            return Piece{is(i, Kind::Number) ? cardinal(t[i].text) : spelled(t[i].text), true};
        }
        return std::nullopt;
    }

    void add(std::string words, bool operand = false) { pieces.push_back({std::move(words), operand}); }
    void attach(std::string mark)
    {
        if (!pieces.empty())
            pieces.push_back({std::move(mark), false, false, true});
    }
    // A symbol that stands for itself, as in a legend of the signs used.
    void name(std::string words)
    {
        attach(",");
        add(std::move(words));
    }

    // The unit written right after the number just read, if any.
    const Unit *unitAhead(std::size_t &unitAt) const
    {
        unitAt = skipBlanks(at);
        if (is(unitAt, Kind::Word))
            for (const Unit &unit : writtenUnits)
                if (t[unitAt].text == unit.written)
                    return &unit;
        return nullptr;
    }
    // Says the unit after a part of a number ("jedna trzecia metra") or after
    // `count` whole ones ("pięć metrów").
    void sayUnit(std::optional<unsigned long> count = std::nullopt)
    {
        std::size_t unitAt;
        if (const Unit *unit = unitAhead(unitAt)) {
            pieces.back().words += std::string(" ") + (count ? counted(*count, unit->one, unit->few, unit->many) : unit->part);
            at = unitAt + 1;
        }
    }
    FractionCase caseHere() const
    {
        if (pieces.empty())
            return FractionCase::Nominative;
        if (pieces.back().divides)
            return FractionCase::Accusative;
        return pieces.back().word ? caseAfter(pieces.back().words).value_or(FractionCase::Nominative) : FractionCase::Nominative;
    }

    void readOne();
    void readNumber();
    void readWord();
    void readSymbol();

    std::vector<Token> t;
    std::size_t at = 0;
    std::vector<Piece> pieces;
};

void LineReader::readOne()
{
    switch (t[at].kind) {
    case Kind::Blank:
        ++at;
        return;
    case Kind::Number:
        readNumber();
        return;
    case Kind::Word:
        readWord();
        return;
    case Kind::Symbol:
        readSymbol();
        return;
    }
}

void LineReader::readNumber()
{
    const FractionCase grammaticalCase = caseHere();
    const std::string digits = t[at].text;
    // A mixed number: blanks, or the word "i", between the whole and the fraction.
    std::size_t f = skipBlanks(at + 1);
    if (f > at + 1 && is(f, Kind::Word) && t[f].text == "i")
        f = skipBlanks(f + 1);
    if (f > at + 1 && is(f, Kind::Number) && symbol(f + 1, "/") && is(f + 2, Kind::Number)) {
        add(cardinal(digits) + " i " + fraction(t[f].text, t[f + 2].text, grammaticalCase), true);
        at = f + 3;
        sayUnit();
    } else if (symbol(at + 1, "/") && is(at + 2, Kind::Number)) {
        add(fraction(digits, t[at + 2].text, grammaticalCase), true);
        at += 3;
        sayUnit();
    } else if (symbol(at + 1, ",") && is(at + 2, Kind::Number)) {
        const std::string decimals = t[at + 2].text;
        at += 3;
        std::size_t unitAt;
        const Unit *unit = unitAhead(unitAt);
        if (const auto amount = unit && isMoney(*unit) ? money(digits, decimals) : std::nullopt) {
            add(*amount, true);
            at = unitAt + 1;
        } else {
            add(cardinal(digits) + " przecinek " + decimalDigits(decimals), true);
            sayUnit();
        }
    } else {
        // Dotted numbers ("2.1.0") are said with "kropka" between the parts.
        std::string words = cardinal(digits);
        const bool dotted = symbol(at + 1, ".") && is(at + 2, Kind::Number);
        for (at += 1; symbol(at, ".") && is(at + 1, Kind::Number); at += 2)
            words += " kropka " + cardinal(t[at + 1].text);
        add(words, true);
        if (!dotted && digits.size() <= 6)
            sayUnit(std::stoul(digits));
    }
}

void LineReader::readWord()
{
    const std::string &word = t[at].text;
    // An item marker, "a)" at the start of a line.
    if (pieces.empty() && letter(at) && symbol(at + 1, ")")) {
        add(word + ".");
        at += 2;
        return;
    }
    // A named point, "A (4,6)" or "A = (-5,1)".
    if (letter(at) && word[0] >= 'A' && word[0] <= 'Z') {
        std::size_t open = skipBlanks(at + 1);
        if (symbol(open, "="))
            open = skipBlanks(open + 1);
        if (const auto coordinates = point(open)) {
            add(word + " o współrzędnych " + coordinates->first, true);
            at = coordinates->second;
            return;
        }
    }
    if (formulaLetters(at)) {
        add(spelled(word), true);
    } else {
        add(word, letter(at));
        pieces.back().word = true;
    }
    ++at;
}

void LineReader::readSymbol()
{
    const std::string s = t[at].text;
    const std::size_t next = at + 1;
    if (s == "(") {
        if (const auto coordinates = point(at)) {
            add("punkt o współrzędnych " + coordinates->first, true);
            at = coordinates->second;
        } else if (auto inner = group(at, at)) {
            pieces.push_back(*inner);
        } else {
            ++at;
        }
        return;
    }
    at = next;
    if ((s == "." || s == ":") && (symbol(next, ".") || symbol(next, ":"))) {
        // A decoration such as "..::", said as nothing.
        while (symbol(at, ".") || symbol(at, ":"))
            ++at;
    } else if (s == "/") {
        std::size_t after = skipBlanks(next);
        const auto right = operandBehind() ? operandAt(after, after) : std::nullopt;
        if (!right)
            return name("ukośnik");
        const Piece left = pieces.back();
        pieces.pop_back();
        add(left.group || right->group ? "ułamek o liczniku " + left.words + " i mianowniku " + right->words
                                       : left.words + " przez " + right->words,
            true);
        at = after;
    } else if (s == "*" || s == "\u00b7" || s == "\u00d7") {
        if (operandBehind() && operandAhead(next))
            add("razy");
        else
            name(s == "*" ? "gwiazdka" : "razy");
    } else if (s == "+") {
        add("plus");
    } else if (s == "-" || s == "\u2212") {
        if (operandAhead(next))
            add("minus");
    } else if (s == "=") {
        add("równa się");
    } else if (s == ":") {
        const bool standsAlone = (pieces.empty() || is(at - 2, Kind::Blank)) && is(next, Kind::Blank);
        if (operandBehind() && operandAhead(next))
            pieces.push_back({"podzielić przez", false, false, false, true});
        else if (nothingAfter(next))
            return;
        else if (standsAlone)
            name("dwukropek");
        else
            attach(",");
    } else if (s == "." || s == "," || s == "!" || s == "?" || s == ";") {
        attach(s == ";" ? "," : s);
    } else if (s == "%") {
        add("procent");
    } else if (s == "<") {
        // A link address left in a text ("<wspolnymianownik.html>") is not read.
        std::size_t close = next;
        while (close < t.size() && !symbol(close, ">") && !is(close, Kind::Blank))
            ++close;
        at = symbol(close, ">") ? close + 1 : next;
    } else if (s != ")" && s != "\"") {
        add(s);
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Letters, Polish ones included, and digits: what a row may not cut through.
bool inWord(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

std::string withSingleBlanks(std::string_view text)
{
    std::string single;
    for (char c : text) {
        if (!isBlank(c))
            single += c;
        else if (single.empty() || single.back() != ' ')
            single += ' ';
    }
    return single;
}

// The line with every row of the spelling that it holds as whole words read
// as the row spells it; longer rows first, so that a phrase wins over a
// word in it.
std::string respelled(std::string line, SpokenSpelling spelling)
{
    std::stable_sort(spelling.begin(), spelling.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    for (const auto &[written, said] : spelling) {
        const std::string row = withSingleBlanks(written);
        if (row.empty())
            continue;
        for (std::size_t at = line.find(row); at != std::string::npos; at = line.find(row, at)) {
            const std::size_t end = at + row.size();
            const bool whole = (at == 0 || !inWord(row.front()) || !inWord(line[at - 1])) &&
                               (end == line.size() || !inWord(row.back()) || !inWord(line[end]));
            if (!whole) {
                ++at;
                continue;
            }
            line.replace(at, row.size(), said);
            at += said.size();
        }
    }
    return line;
}

}  // namespace

std::string spokenPolish(std::string_view visible, const SpokenSpelling &spelling)
{
    std::string spoken;
    std::size_t start = 0;
    while (start <= visible.size()) {
        std::size_t end = visible.find('\n', start);
        if (end == std::string_view::npos)
            end = visible.size();
        const std::string written = respelled(withSingleBlanks(visible.substr(start, end - start)), spelling);
        const std::string line = LineReader(tokensOf(written)).read();
        // Lines of blanks only are dropped: a screen reader would read them as silence.
        if (!line.empty())
            spoken += (spoken.empty() ? "" : "\n") + line;
        start = end + 1;
    }
    return spoken;
}

}  // namespace speech
