/*
 * Builds, chains and inverts the transforms that place the scene's nodes. A matrix from trs scales
 * a point first, then rotates it, then moves it; a product applies its right-hand factor first;
 * solve runs the other way, from a world point back to a local one. Nothing here keeps state
 * between calls.
 */
#include "engine/math.h"

namespace corvina {

namespace {
// Matrices act on column vectors, so 90 degrees about z takes (1, 0, 0) to about (0, 1, 0).
Affine rotation(Vec3 euler_degrees) {
  const float cx = std::cos(euler_degrees.x * kDegToRad),
              sx = std::sin(euler_degrees.x * kDegToRad);
  const float cy = std::cos(euler_degrees.y * kDegToRad),
              sy = std::sin(euler_degrees.y * kDegToRad);
  const float cz = std::cos(euler_degrees.z * kDegToRad),
              sz = std::sin(euler_degrees.z * kDegToRad);
  Affine rx, ry, rz;
  rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
  ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
  rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
  return ry * rx * rz;  // z first, then x, then y
}
}  // namespace

Affine Affine::trs(Vec3 position, Vec3 euler_degrees, Vec3 scale) {
  Affine a;
  // Without a turn the linear part stays the identity, which spares six sine and cosine calls.
  if (euler_degrees.x != 0 || euler_degrees.y != 0 || euler_degrees.z != 0)
    a = rotation(euler_degrees);
  // Scaling the columns, not the rows, makes the scale act along the node's own axes, before the
  // rotation.
  for (int r = 0; r < 3; ++r) {
    a.m[r][0] *= scale.x;
    a.m[r][1] *= scale.y;
    a.m[r][2] *= scale.z;
  }
  a.t = position;
  return a;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  // The right-hand translation is itself a point for the left transform, so (a * b).apply(p)
  // equals a.apply(b.apply(p)), up to rounding.
  r.t = apply(o.t);
  return r;
}

bool Affine::solve(Vec3 world, Vec3& p, float z_hint) const {
  const Vec3 d = world - t;
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // Cramer's rule: each coordinate is the determinant with its column replaced by d, over det.
  // With scale (2, 2, 0) and no translation det is 0, so world (6, 4, 0) goes on to the x-y block
  // and gives (3, 2, z_hint).
  if (std::fabs(det) > 1e-12f) {
    const float inv = 1.0f / det;
    p.x = inv *
          (d.x * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (d.y * m[2][2] - m[1][2] * d.z) + m[0][2] * (d.y * m[2][1] - m[1][1] * d.z));
    p.y = inv * (m[0][0] * (d.y * m[2][2] - m[1][2] * d.z) -
                 d.x * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * d.z - d.y * m[2][0]));
    p.z = inv *
          (m[0][0] * (m[1][1] * d.z - d.y * m[2][1]) - m[0][1] * (m[1][0] * d.z - d.y * m[2][0]) +
           d.x * (m[1][0] * m[2][1] - m[1][1] * m[2][0]));
    return true;
  }
  // Solve the x-y block with z fixed at the hint.
  const float ex = d.x - m[0][2] * z_hint, ey = d.y - m[1][2] * z_hint;
  const float det2 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // p is left untouched on this path.
  if (std::fabs(det2) <= 1e-12f) return false;
  p.x = (ex * m[1][1] - m[0][1] * ey) / det2;
  p.y = (m[0][0] * ey - ex * m[1][0]) / det2;
  p.z = z_hint;
  return true;
}

}  // namespace corvina
