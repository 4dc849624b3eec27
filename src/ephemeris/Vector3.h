// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cartesian vectors and states. The vector carries no unit of its own: each
// quantity that holds one names it (AU, AU/day, Jupiter radii).
#include <cmath>

namespace jupiter::ephemeris {

struct Vector3 {
    double x = 0, y = 0, z = 0;
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(double s, Vector3 a) { return {s * a.x, s * a.y, s * a.z}; }
constexpr Vector3 operator*(Vector3 a, double s) { return s * a; }
constexpr Vector3 operator/(Vector3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }

constexpr double dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vector3 a) { return std::sqrt(dot(a, a)); }
inline Vector3 unit(Vector3 a) { return a / length(a); }

// The unit vector of a direction given by right ascension (or longitude) and
// declination (or latitude), radians, and back.
inline Vector3 unitVector(double longitude, double latitude) {
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}
inline double longitudeOf(Vector3 a) { return std::atan2(a.y, a.x); }  // radians, -pi to pi
inline double latitudeOf(Vector3 a) { return std::atan2(a.z, std::hypot(a.x, a.y)); }

// A position and its velocity: AU and AU/day wherever a state is passed.
struct State {
    Vector3 position;  // AU
    Vector3 velocity;  // AU/day
};

}  // namespace jupiter::ephemeris
