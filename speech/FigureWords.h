// A figure on a grid in words: where each of its points lies, counted in
// whole grid steps from the axes, as a pupil counts them.
#pragma once

#include <string>
#include <vector>

namespace speech {

// A point on a figure in whole grid steps; vertices of an outline have no
// name.
struct GridPoint {
    std::string name;
    int x = 0, y = 0;
};

// One sentence a point: "Punkt A leży dwie kratki w prawo i jedną kratkę w
// górę." for a named point, "Pierwszy wierzchołek leży …" for a vertex.
std::string figureInWords(const std::vector<GridPoint> &points);

}  // namespace speech
