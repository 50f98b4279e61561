// How much ink a coverage mask holds: the sum of its pixels' coverage.
#pragma once

#include "coverage_mask.h"

inline double totalInk(const CoverageMask& mask) {
    double sum = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            sum += mask.at(x, y);
        }
    }
    return sum;
}
