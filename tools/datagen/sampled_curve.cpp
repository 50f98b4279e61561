/*
 * Evaluates the function once at evenly spaced points and later blends the two around x, so
 * reading never calls the function again.
 */
#include "sampled_curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

SampledCurve::SampledCurve(const std::function<double(double)>& f, double from, double to,
                           double step)
    : from_(from), step_(step) {
    const auto count = static_cast<std::size_t>(std::ceil((to - from) / step)) + 1;
    values_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        values_.push_back(f(from + static_cast<double>(i) * step));
    }
}

double SampledCurve::operator()(double x) const {
    const double position =
        std::clamp((x - from_) / step_, 0.0, static_cast<double>(values_.size() - 1));
    // Keeps index + 1 valid at the far end: with 5 values, position 4 gives index 3 and t = 1.
    const auto index = std::min(static_cast<std::size_t>(position), values_.size() - 2);
    const double t = position - static_cast<double>(index);
    return values_[index] * (1 - t) + values_[index + 1] * t;
}
