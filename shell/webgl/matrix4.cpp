/*
 * Builds 4 x 4 transforms and multiplies them with each other and with column vectors. Each
 * function reaches the elements through the at helpers, so the formulas are written by row and
 * column while the storage stays column by column. Matrices start either from identity or from all
 * zeros, and a builder sets just the elements that differ from that start.
 */
#include "shell/webgl/matrix4.h"

#include <cmath>
#include <numbers>

namespace {

// Element (row, column) lives at column * 4 + row, so the x translation at (0, 3) is m[12].
float& at(Matrix4& matrix, int row, int column) {
    return matrix.m[static_cast<std::size_t>(column * 4 + row)];
}

float at(const Matrix4& matrix, int row, int column) {
    return matrix.m[static_cast<std::size_t>(column * 4 + row)];
}

}  // namespace

Matrix4 Matrix4::identity() {
    Matrix4 matrix;
    for (int i = 0; i < 4; ++i) {
        at(matrix, i, i) = 1.0f;
    }
    return matrix;
}

Matrix4 Matrix4::translation(float x, float y, float z) {
    Matrix4 matrix = identity();
    at(matrix, 0, 3) = x;
    at(matrix, 1, 3) = y;
    at(matrix, 2, 3) = z;
    return matrix;
}

Matrix4 Matrix4::rotation(float degrees, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction to normalise; returning here avoids dividing by zero and
    // filling the matrix with NaN.
    if (length == 0.0f) {
        return identity();
    }
    x /= length;
    y /= length;
    z /= length;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float t = 1.0f - c;
    Matrix4 matrix = identity();
    // For 90 degrees about z, c is 0 and s is 1, so (1, 0, 0) turns to (0, 1, 0).
    at(matrix, 0, 0) = x * x * t + c;
    at(matrix, 0, 1) = x * y * t - z * s;
    at(matrix, 0, 2) = x * z * t + y * s;
    at(matrix, 1, 0) = y * x * t + z * s;
    at(matrix, 1, 1) = y * y * t + c;
    at(matrix, 1, 2) = y * z * t - x * s;
    at(matrix, 2, 0) = x * z * t - y * s;
    at(matrix, 2, 1) = y * z * t + x * s;
    at(matrix, 2, 2) = z * z * t + c;
    return matrix;
}

Matrix4 Matrix4::perspective(double fovyDegrees, double aspect, double zNear, double zFar) {
    // Dividing by 360 rather than 180 gives half the angle in radians: 90 degrees yields tan(45
    // degrees), so f is 1.
    const double f = 1.0 / std::tan(fovyDegrees * std::numbers::pi / 360.0);
    Matrix4 matrix;
    at(matrix, 0, 0) = static_cast<float>(f / aspect);
    at(matrix, 1, 1) = static_cast<float>(f);
    // With zNear 1 and zFar 3 these two are -2 and -3: z = -1 gives -1 with w 1, and z = -3 gives
    // 3 with w 3, so depth runs from -1 to 1 after the divide.
    at(matrix, 2, 2) = static_cast<float>((zFar + zNear) / (zNear - zFar));
    at(matrix, 2, 3) = static_cast<float>(2.0 * zFar * zNear / (zNear - zFar));
    at(matrix, 3, 2) = -1.0f;
    return matrix;
}

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top) {
    Matrix4 matrix = identity();
    at(matrix, 0, 0) = 2.0f / (right - left);
    at(matrix, 1, 1) = 2.0f / (top - bottom);
    at(matrix, 2, 2) = -1.0f;
    at(matrix, 0, 3) = -(right + left) / (right - left);
    at(matrix, 1, 3) = -(top + bottom) / (top - bottom);
    return matrix;
}

// The product applies right first, then this matrix. It is built in a separate matrix, so either
// operand may be overwritten with the result.
Matrix4 Matrix4::operator*(const Matrix4& right) const {
    Matrix4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += at(*this, row, k) * at(right, k, column);
            }
            at(product, row, column) = sum;
        }
    }
    return product;
}

std::array<float, 4> Matrix4::apply(float x, float y, float z, float w) const {
    std::array<float, 4> result{};
    for (int row = 0; row < 4; ++row) {
        result[static_cast<std::size_t>(row)] = at(*this, row, 0) * x + at(*this, row, 1) * y +
                                                at(*this, row, 2) * z + at(*this, row, 3) * w;
    }
    return result;
}
