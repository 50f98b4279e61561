// A function of one variable tabulated once and read back by linear
// interpolation: skylines and hill tops that a picture reads at every one
// of its samples are costly to compute but change slowly.
#pragma once

#include <functional>
#include <vector>

class SampledCurve {
  public:
    // f tabulated over [from, to] every `step`; outside that range the value
    // at the nearer end is given.
    SampledCurve(const std::function<double(double)>& f, double from, double to, double step);

    double operator()(double x) const;

  private:
    double from_;
    double step_;
    std::vector<double> values_;
};
