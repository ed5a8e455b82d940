// A figure on a grid in words, against sentences written by hand: the
// count of grid steps agreeing with its noun, each side of each axis, the
// axes and the origin, named points and numbered vertices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/FigureWords.h"

using speech::GridPoint;

namespace {

// One row is one test: the points handed over together and the whole text expected for them.
struct Case {
    // Becomes the last part of the test's name, so it must be unique, not empty, and made of ASCII
    // letters, digits or underscores.
    const char *name;
    // Steps from the origin, positive to the right and up: {"A", 1, -1} is one right, one down. A
    // point with an empty name is told as a vertex by its place in the list.
    std::vector<GridPoint> points;
    const char *said;
};

// The rows sit on the edges where the wording changes. The noun is "kratkę" for 1, "kratki" for 2
// to 4 and "kratek" from 5; counts are words up to ten and digits at 11. Ordinals reach the eighth
// vertex, and the ninth is "Kolejny". Sentences are joined by one space, with none at the end.
const Case cases[] = {
    {"OneStepEachWay", {{"A", 1, -1}}, "Punkt A leży jedną kratkę w prawo i jedną kratkę w dół."},
    {"FewSteps", {{"B", -2, 4}}, "Punkt B leży dwie kratki w lewo i cztery kratki w górę."},
    {"ManySteps", {{"C", 5, -10}}, "Punkt C leży pięć kratek w prawo i dziesięć kratek w dół."},
    {"PastTheWords", {{"D", -11, 3}}, "Punkt D leży 11 kratek w lewo i trzy kratki w górę."},
    {"OnTheVerticalAxis", {{"E", 0, -3}}, "Punkt E leży na osi pionowej, trzy kratki w dół."},
    {"OnTheHorizontalAxis", {{"F", 6, 0}}, "Punkt F leży sześć kratek w prawo, na osi poziomej."},
    {"AtTheOrigin", {{"O", 0, 0}}, "Punkt O leży w początku układu."},
    {"Vertices",
     {{"", 1, 1}, {"", -2, 1}, {"", 0, -7}},
     "Pierwszy wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Drugi wierzchołek leży dwie kratki w lewo i jedną kratkę w górę. "
     "Trzeci wierzchołek leży na osi pionowej, siedem kratek w dół."},
    {"PastTheOrdinals",
     {{"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 1, 1}, {"", 8, 1}, {"", 9, 1}},
     "Pierwszy wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Drugi wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Trzeci wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Czwarty wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Piąty wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Szósty wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Siódmy wierzchołek leży jedną kratkę w prawo i jedną kratkę w górę. "
     "Ósmy wierzchołek leży osiem kratek w prawo i jedną kratkę w górę. "
     "Kolejny wierzchołek leży dziewięć kratek w prawo i jedną kratkę w górę."},
    {"NamedAmongVertices",
     {{"", 2, 2}, {"P", -1, 0}},
     "Pierwszy wierzchołek leży dwie kratki w prawo i dwie kratki w górę. Punkt P leży jedną kratkę w lewo, na osi poziomej."},
    {"Nothing", {}, ""},
};

class FigureWords : public testing::TestWithParam<Case> {};

// Runs once for each row, so a wrong sentence in one row does not keep the others from being
// checked.
TEST_P(FigureWords, SaysWhereEachPointLies)
{
    EXPECT_EQ(speech::figureInWords(GetParam().points), GetParam().said);
}

// Without the naming function the tests would be told apart only by their index in the table.
INSTANTIATE_TEST_SUITE_P(Figures, FigureWords, testing::ValuesIn(cases), [](const auto &info) { return std::string(info.param.name); });

}  // namespace
