/*
 * Keeps a pointer to the caller's Language, which must outlive later language() calls; language()
 * throws without one.
 */
#include "Language.h"

#include <stdexcept>

namespace speech {
namespace {

const Language *chosen = nullptr;

}  // namespace

void useLanguage(const Language &language)
{
    chosen = &language;
}

const Language &language()
{
    if (!chosen)
        throw std::logic_error("no language was chosen at start-up");
    return *chosen;
}

}  // namespace speech
