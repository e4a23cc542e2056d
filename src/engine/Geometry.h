#pragma once

#include <algorithm>
#include <cmath>

namespace korv::engine {

/// A point or size in the 2D plane. Screen and canvas coordinates grow right and down.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    bool Empty() const { return width <= 0 || height <= 0; }
    /// False for what lies under a parent scaled to nothing: not-a-number or infinite sides.
    bool Finite() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height);
    }
    Rect Intersect(const Rect& o) const {
        float left = std::max(x, o.x), top = std::max(y, o.y);
        float right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace korv::engine
