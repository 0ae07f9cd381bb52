#pragma once

#include <optional>

namespace tavro {

constexpr float Pi = 3.14159265358979f;

constexpr float toRadians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float toDegrees(float radians)
{
    return radians * (180 / Pi);
}

/// A point or a direction. Y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, because positions are often worked out from indices and pixel counts.
    template <class X, class Y>
    constexpr Vec2(X px, Y py) requires requires
    {
        px * 1.0f + py;
    } : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Of length 1, or zero for zero.
    Vec2 normalized() const;
    /// Counter-clockwise from the x axis, in radians.
    float angle() const;
    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const;
};

constexpr Vec2 operator*(float factor, Vec2 vector)
{
    return vector * factor;
}

/// The anchor in the middle of a node.
constexpr Vec2 AnchorCenter{0.5f, 0.5f};

/// Exactly `from` at 0 and exactly `to` at 1; goes on beyond both.
template <class T>
constexpr T mix(T from, T to, float t)
{
    return t == 1 ? to : static_cast<T>(from + (to - from) * t);
}

/// The point of a cubic Bezier curve, for t from 0 to 1.
constexpr Vec2 pointOnCubic(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to, float t)
{
    const float u = 1 - t;
    return from * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) + to * (t * t * t);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) requires requires
    {
        w * 1.0f + h;
    } : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Vec2 toVec2() const { return {width, height}; }
};

/// An upright rectangle from its bottom left corner. Its edges belong to it in every test.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h) : Rect(Vec2(left, bottom), Size(w, h))
    {
    }

    /// The rectangle between two opposite corners, given in any order.
    static Rect spanning(Vec2 a, Vec2 b);
    static constexpr Rect around(Vec2 middle, Size extent) { return {middle - extent.center(), extent}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr bool isEmpty() const { return size().isEmpty(); }

    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    bool intersectsCircle(Vec2 middle, float radius) const;

    /// The point of the rectangle that is nearest to `point`.
    Vec2 clamp(Vec2 point) const;
    Rect unitedWith(const Rect& other) const;
    /// The common part, or the zero rectangle when there is none.
    Rect intersection(const Rect& other) const;
};

/// Where the segments a-b and c-d cross, ends included; nothing when they are parallel or pass each other.
std::optional<Vec2> intersectSegments(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace tavro
