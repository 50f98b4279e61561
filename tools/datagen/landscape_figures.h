// The dark figures of the landscape, drawn against the sunset: the pagoda
// on the near hill, pines with flat painted canopies, and birds. Each is a
// test of whether a point lies on it, in picture pixels with y down.
#pragma once

enum class PagodaPart { kNone, kBody, kWindow };

// Which part of a five-tiered pagoda, centred on centreX and standing on
// baseY, the point lies on: its dark body, one of its lit windows, or none.
PagodaPart pagodaPart(double x, double y, double centreX, double baseY);

struct Pine {
    double x;  // where the trunk stands
    double height;
    double baseY;
};

bool insidePine(const Pine& pine, double x, double y);

// A bird in flight seen from afar: two curved wings, span pixels each way
// from (x, y).
struct Bird {
    double x;
    double y;
    double span;
};

// How much of the point the bird covers, 0 to 1.
double birdCoverage(const Bird& bird, double x, double y);
