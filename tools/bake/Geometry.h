#pragma once

#include <array>
#include <numbers>
#include <string>

// The sources' geometry: y down, angles clockwise, in doubles as SVG has them.
namespace lumo::bake {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box around(Point middle, double width, double height);
    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point middle() const { return {x + width / 2, y + height / 2}; }
    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box joined(const Box& other) const;
    Box within(const Box& other) const;
    std::string text() const;
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    // Reads SVG's `transform`; throws if it cannot.
    static Matrix parse(const std::string& text);

    Matrix operator*(const Matrix& inner) const;
    Point operator*(Point point) const;
    Box operator*(const Box& box) const;
    Matrix inverse() const;
    double determinant() const { return a * d - b * c; }
    std::string text() const;
};

// What an object can say of its place: everything that a matrix can but skew.
struct Placement {
    Point position;
    double rotation = 0;
    Point scale{1, 1};

    // A mirror becomes a negative x scale.
    static Placement nearest(const Matrix& matrix);
    Matrix matrix() const;
};

using Rgba = std::array<double, 4>;
// Reads rrggbb or rrggbbaa, with or without #; throws if it cannot.
Rgba parseColor(const std::string& text);

}  // namespace lumo::bake
