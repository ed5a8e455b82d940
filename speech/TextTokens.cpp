// A line of visible text cut into numbers, words, blanks and symbols.
#include "speech/TextTokens.h"

#include <algorithm>

namespace speech {

namespace {

// Operators of more than one byte: the middle dot, the times and minus signs.
// Every other byte past ASCII belongs to a word (Polish letters).
const std::vector<std::string> wideSymbols = {"\u00b7", "\u00d7", "\u2212"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t wideSymbolAt(std::string_view line, std::size_t at)
{
    for (const std::string &symbol : wideSymbols)
        if (line.substr(at, symbol.size()) == symbol)
            return symbol.size();
    return 0;
}

bool isSymbolAt(std::string_view line, std::size_t at)
{
    const unsigned char c = line[at];
    return wideSymbolAt(line, at) > 0 || (c < 0x80 && !isAsciiLetter(c) && !isDigit(c) && !isBlank(c));
}

}  // namespace

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::vector<Token> tokensOf(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = at;
        Kind kind;
        if (isBlank(line[at])) {
            kind = Kind::Blank;
            while (at < line.size() && isBlank(line[at]))
                ++at;
        } else if (isDigit(line[at])) {
            kind = Kind::Number;
            while (at < line.size() && isDigit(line[at]))
                ++at;
        } else if (isSymbolAt(line, at)) {
            kind = Kind::Symbol;
            at += std::max<std::size_t>(1, wideSymbolAt(line, at));
        } else {
            kind = Kind::Word;
            while (at < line.size() && !isBlank(line[at]) && !isDigit(line[at]) && !isSymbolAt(line, at))
                ++at;
        }
        tokens.push_back({kind, std::string(line.substr(start, at - start))});
    }
    return tokens;
}

}  // namespace speech
