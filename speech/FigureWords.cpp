#include "speech/FigureWords.h"

#include <cstdlib>
#include <iterator>

namespace speech {
namespace {

// Grid steps in words, the count agreeing with the noun: "jedną kratkę",
// "dwie kratki", "pięć kratek".
std::string steps(int count)
{
    static const char *const words[] = {"",
                                        "jedną kratkę",
                                        "dwie kratki",
                                        "trzy kratki",
                                        "cztery kratki",
                                        "pięć kratek",
                                        "sześć kratek",
                                        "siedem kratek",
                                        "osiem kratek",
                                        "dziewięć kratek",
                                        "dziesięć kratek"};
    count = std::abs(count);
    return count < int(std::size(words)) ? words[count] : std::to_string(count) + " kratek";
}

// Where a point lies, counted from each axis.
std::string place(const GridPoint &point)
{
    if (point.x == 0 && point.y == 0)
        return "w początku układu";
    // Right and left are counted from the vertical axis, up and down from
    // the horizontal one, as a pupil counts from the origin.
    const std::string across = point.x == 0 ? "na osi pionowej" : steps(point.x) + (point.x > 0 ? " w prawo" : " w lewo");
    const std::string up = point.y == 0 ? "na osi poziomej" : steps(point.y) + (point.y > 0 ? " w górę" : " w dół");
    return across + (point.x == 0 || point.y == 0 ? ", " : " i ") + up;
}

std::string ordinal(std::size_t index)
{
    static const char *const words[] = {"Pierwszy", "Drugi", "Trzeci", "Czwarty", "Piąty", "Szósty", "Siódmy", "Ósmy"};
    return index < std::size(words) ? words[index] : "Kolejny";
}

}  // namespace

std::string figureInWords(const std::vector<GridPoint> &points)
{
    std::string sentences;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GridPoint &point = points[i];
        const std::string what = point.name.empty() ? ordinal(i) + " wierzchołek" : "Punkt " + point.name;
        if (!sentences.empty())
            sentences += ' ';
        sentences += what + " leży " + place(point) + '.';
    }
    return sentences;
}

}  // namespace speech
