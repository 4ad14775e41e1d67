/*
 * Does the arithmetic on boxes, matrices and colours. A matrix maps x to a*x + c*y + e and y to
 * b*x + d*y + f, and the product, the inverse and the split into a Placement all rest on that
 * layout. Matrix::parse cuts a transform at its closing brackets, has argumentsOf read the numbers
 * and transformStep build a matrix from each step, and multiplies them in the order written.
 */
#include "Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Text.h"

namespace lumo::bake {
namespace {

// SVG lets numbers touch, as in "10-5".
std::vector<double> argumentsOf(const std::string& text) {
    std::vector<double> values;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        // The plus counts as a separator because from_chars does not accept it in front of a
        // number.
        if (contains(" ,+\t\r\n", {at, 1})) {
            ++at;
            continue;
        }
        const auto result = std::from_chars(at, end, values.emplace_back());
        // An empty list fits no step, so one unreadable number makes Matrix::parse throw.
        if (result.ec != std::errc()) return {};
        at = result.ptr;
    }
    return values;
}

std::optional<Matrix> transformStep(const std::string& name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2)) return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    // With a single number v.back() is v[0], so both axes scale alike.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) {
        // The rightmost matrix acts first: the centre moves to the origin, the turn happens there,
        // and the centre moves back.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if (name == "skewX" && count == 1) return Matrix{1, 0, std::tan(radians(v[0])), 1, 0, 0};
    if (name == "skewY" && count == 1) return Matrix{1, std::tan(radians(v[0])), 0, 1, 0, 0};
    return std::nullopt;
}

}  // namespace

Box Box::around(Point middle, double width, double height) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Box Box::joined(const Box& other) const {
    // An empty box adds nothing; otherwise a default box would stretch the result to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Boxes that do not meet give a negative size, which counts as empty: 0 to 10 within 20 to 30 has
// left 20 and width -10.
Box Box::within(const Box& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

std::string Box::text() const {
    return join({formatNumber(x), formatNumber(y), formatNumber(width), formatNumber(height)});
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

// In "translate(10 20) scale(2)" the last step acts first: the point (1, 1) becomes (2, 2) and
// then (12, 22).
Matrix Matrix::parse(const std::string& text) {
    Matrix matrix;
    for (const std::string& piece : split(trim(text), ")")) {
        const size_t open = piece.find('(');
        const std::string name = join(split(piece.substr(0, open), " ,\t\r\n"));
        // Without a bracket `open` is npos, and adding 1 wraps to 0. The whole piece is then read
        // as arguments, and the step is refused.
        const auto step = transformStep(name, argumentsOf(piece.substr(open + 1)));
        if (!step) throw std::runtime_error("broken transform " + inQuotes(text));
        matrix = matrix * *step;
    }
    return matrix;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner matrix acts first, so its offset goes through the whole outer one, while the other
    // four numbers skip the outer offset.
    const Point origin = *this * Point{inner.e, inner.f};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Matrix::operator*(Point point) const {
    return {a * point.x + c * point.y + e, b * point.x + d * point.y + f};
}

// Gives the upright box around the transformed one. A quarter turn has a = d = 0 and |b| = |c| =
// 1, so 4 by 2 becomes 2 by 4 about the mapped middle.
Box Matrix::operator*(const Box& box) const {
    if (box.empty()) return {};
    return Box::around(*this * box.middle(), std::abs(a) * box.width + std::abs(c) * box.height,
                       std::abs(b) * box.width + std::abs(d) * box.height);
}

Matrix Matrix::inverse() const {
    const double det = determinant();
    if (det == 0) throw std::runtime_error("a scale of 0 cannot be undone");
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

std::string Matrix::text() const {
    Words values;
    for (const double value : {a, b, c, d, e, f}) values.push_back(formatNumber(value));
    return "matrix(" + join(values) + ")";
}

Placement Placement::nearest(const Matrix& m) {
    // The determinant is negative for a mirror, and its sign goes to the x scale; the y scale
    // below then comes out positive. Dividing by the signed scale keeps the flip out of the angle:
    // a = -2, d = 3 gives scales -2 and 3 and no rotation.
    const double scaleX = std::copysign(std::hypot(m.a, m.b), m.determinant());
    const double rotation = std::atan2(m.b / scaleX, m.a / scaleX) / radians(1);
    return {{m.e, m.f}, rotation, {scaleX, m.determinant() / scaleX}};
}

Matrix Placement::matrix() const {
    return Matrix::translation(position.x, position.y) * Matrix::rotation(rotation) * Matrix::scaling(scale.x, scale.y);
}

Rgba parseColor(const std::string& text) {
    const std::string digits = text.substr(text.starts_with('#') ? 1 : 0);
    // The digits are checked first because stoi would accept a sign or stop quietly at a stray
    // letter.
    if ((digits.size() != 6 && digits.size() != 8) || digits.find_first_not_of("0123456789abcdefABCDEF") != text.npos) {
        throw std::runtime_error("expected a colour such as \"#ffc93c\", not " + inQuotes(text));
    }
    // Six digits fill three channels and leave alpha at 1.
    Rgba color{1, 1, 1, 1};
    for (size_t i = 0; i < digits.size() / 2; ++i) color[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16) / 255.0;
    return color;
}

}  // namespace lumo::bake
