// 4 x 4 matrices in OpenGL's order (column by column) and the products
// that the fixed-function matrix calls make.
#pragma once

#include <array>

struct Matrix4 {
    std::array<float, 16> m{};

    static Matrix4 identity();
    static Matrix4 translation(float x, float y, float z);
    // A turn of `degrees` about the axis (x, y, z), as glRotatef makes it.
    static Matrix4 rotation(float degrees, float x, float y, float z);
    // gluPerspective's projection.
    static Matrix4 perspective(double fovyDegrees, double aspect, double zNear, double zFar);
    // Maps the box [left, right] x [bottom, top] x [-1, 1] onto clip space.
    static Matrix4 orthographic(float left, float right, float bottom, float top);

    Matrix4 operator*(const Matrix4& right) const;
    // The product with the column (x, y, z, w).
    std::array<float, 4> apply(float x, float y, float z, float w) const;
};
