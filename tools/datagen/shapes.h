// Signed distances to the simple shapes the pictures are built from, and the
// bevel lighting that every raised square shares, so that tiles, labels and
// lamps are lit alike: from the top left.
#pragma once

// Distance from (x, y) to the edge of a rectangle with rounded corners,
// negative inside. The rectangle is centred on (centreX, centreY) and spans
// halfWidth and halfHeight each way; its corners have the given radius.
double roundedBoxDistance(double x, double y, double centreX, double centreY, double halfWidth,
                          double halfHeight, double radius);

// Distance from (x, y) to the edge of a circle, negative inside.
double circleDistance(double x, double y, double centreX, double centreY, double radius);

// How much of a point at signed distance d lies inside a shape whose edge is
// blurred over `softness` pixels: 1 well inside, 0 well outside.
double insideAmount(double d, double softness);

// Distance from (x, y) to the nearest edge of the square [0, size]^2.
double distanceToSquareEdge(double x, double y, double size);

// The light on a square of side `size` whose border of `width` is bevelled
// like a picture frame: the top and left slopes face the light, the bottom
// and right slopes face away. Positive lightens, negative darkens (see
// shade() in colour.h); 0 on the flat face inside the border.
double bevelLight(double x, double y, double size, double width);

// How squarely a surface whose outward direction is (normalX, normalY), a
// unit vector with y pointing down the picture, faces the light: 1 facing
// it, -1 facing away.
double lightFacing(double normalX, double normalY);

// The light on the slope of any shape, given the outward direction of its
// nearest edge, in the same units as bevelLight.
double slopeLight(double normalX, double normalY);
