/*
 * Gives the runtime its plane geometry as plain values: points, upright rectangles and affine
 * matrices. Rectangles are combined through their corners, and a matrix maps points, rectangles
 * and other matrices, so a product of matrices carries a position outwards through nested spaces.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovarin {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so of two
    // that share an edge only one holds a point on it.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rect united(const Rect& other) const {
        // Without this test the corner of an empty rectangle, {0, 0} by default, would stretch the
        // result.
        if (empty() || other.empty())
            return empty() ? other : *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    // Rectangles that do not meet give a negative size, which `empty` reports: 0 to 10 within 20
    // to 30 has left 20, right 10 and width -10.
    Rect within(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    static Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    bool operator==(const Rect&) const = default;
};

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

/// An affine map in SVG's order: x' = a·x + c·y + tx, y' = b·x + d·y + ty. In `outer * inner`, inner acts
/// first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// Clockwise on the screen.
    static Matrix rotation(double degrees) {
        if (degrees == 0)
            return {};
        const double cos = std::cos(degrees * RADIANS_PER_DEGREE);
        const double sin = std::sin(degrees * RADIANS_PER_DEGREE);
        return {cos, sin, -sin, cos, 0, 0};
    }

    double determinant() const { return a * d - b * c; }
    bool flat() const { return std::abs(determinant()) < 1e-9; }

    /// Meaningless for a `flat` matrix.
    Matrix inverted() const {
        // Scaling by 2 and 4 with tx = 6 has determinant 8, so a becomes 4 / 8 = 0.5 and tx
        // becomes -4 * 6 / 8 = -3.
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect operator*(const Rect& r) const {
        // Under a rotation a negative width could be outweighed by the height and come out as a
        // real area.
        if (r.empty())
            return {};
        const Point centre = *this * r.centre();
        // Absolute values add up the reach of both sides whatever their direction, so no corner
        // need be mapped. A 4 by 2 rectangle turned by 90 degrees gets the halves 1 and 2.
        const Point half{(std::abs(a) * r.width + std::abs(c) * r.height) / 2,
                         (std::abs(b) * r.width + std::abs(d) * r.height) / 2};
        return Rect::between(centre - half, centre + half);
    }

    bool operator==(const Matrix&) const = default;
};

} // namespace tovarin
