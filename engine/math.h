#pragma once
// Vectors and affine transforms of the scene. Positions and scales are 3D float vectors; rotations
// are Euler angles in degrees applied about z, then x, then y, so a card flip turns about y while
// a 2D turn is about z.

#include <cmath>

namespace corvina {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec2 xy() const { return {x, y}; }
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

/// An affine transform: a 3x3 linear part (row-major) and a translation.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  static Affine trs(Vec3 position, Vec3 euler_degrees, Vec3 scale);

  Vec3 apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
  }
  Vec3 apply_linear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Affine operator*(const Affine& o) const;

  /// The point p with apply(p) == world. Where the linear part is singular (a canvas squashed
  /// flat in z, a card turned edge-on) it solves the x-y part alone and keeps z_hint as z; it
  /// returns false when even that is singular.
  bool solve(Vec3 world, Vec3& p, float z_hint = 0) const;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace corvina
