// Colours as the pictures are drawn: red, green and blue in 0..1, blended in
// floating point and rounded to bytes only when a picture is finished.
#pragma once

#include <algorithm>

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Colour operator+(Colour a, Colour b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
constexpr Colour operator*(Colour c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
constexpr Colour operator*(Colour a, Colour b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// The colour t of the way from a to b (t = 0 gives a, t = 1 gives b).
constexpr Colour mix(Colour a, Colour b, double t) {
    return a * (1 - t) + b * t;
}

// c lightened toward white (amount > 0) or darkened toward black (amount < 0).
constexpr Colour shade(Colour c, double amount) {
    return amount >= 0 ? mix(c, Colour{1, 1, 1}, amount) : c * (1 + amount);
}

constexpr double clampUnit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Hermite step from 0 at edge0 to 1 at edge1, flat outside them.
constexpr double smoothstep(double edge0, double edge1, double x) {
    const double t = clampUnit((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
