// A line of visible text cut into the pieces its spoken form is read from:
// runs of digits, runs of letters, runs of blanks and single symbols.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace speech {

enum class Kind { Number, Word, Blank, Symbol };

struct Token {
    Kind kind;
    std::string text;
};

std::vector<Token> tokensOf(std::string_view line);

bool isAsciiLetter(char c);

}  // namespace speech
