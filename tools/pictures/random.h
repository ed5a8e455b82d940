// A seeded random source whose numbers are the same on every platform:
// std::mt19937's sequence is fixed by the standard, the mapping below is
// ours (the standard distributions may differ between libraries).
#pragma once

#include <cstdint>
#include <random>

namespace pictures {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double unit() { return engine_() / 4294967296.0; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    // Uniform in [0, count).
    int below(int count) { return int(unit() * count); }
    bool chance(double probability) { return unit() < probability; }

private:
    std::mt19937 engine_;
};

}  // namespace pictures
