// Surface builders shared by the parts: lathes, straight walls of a loop, flat faces with holes,
// sweeps of a cross-section along a path, and the rounded box. Each adds vertices with their own
// normals (a sharp edge gets one copy per side) and triangles facing where the normals point.
// Relies on mesh_builder and earcut; knows nothing of particular engine parts.
#pragma once

#include <functional>
#include <vector>

#include "assets/meshgen/mesh_builder.h"

namespace meshgen {

// A plane placed in space: a 2-D point (a, b) lies at origin + u a + v b; its normal is u x v.
struct Frame {
    Vec3 origin, u, v;
    Vec3 Map(Vec2 p) const { return origin + u * p.x + v * p.y; }
    Vec3 Normal() const { return Cross(u, v); }
};
// The engine's cross-section plane at x: (a, b) = (y, z), normal +X.
inline Frame CrossSection(double x) { return Frame{{x, 0, 0}, kAxisY, kAxisZ}; }

// An axis of revolution; the radial direction at angle a runs from ref0 (a = 0) towards ref90.
struct Axis {
    Vec3 origin, dir, ref0, ref90;
    Vec3 Radial(double degrees) const { return ref0 * std::cos(Radians(degrees)) + ref90 * std::sin(Radians(degrees)); }
};
// The engine axis through (y, z), angles from +Y towards +Z.
inline Axis AxisAlongX(double y = 0, double z = 0) { return Axis{{0, y, z}, kAxisX, kAxisY, kAxisZ}; }

// One point of a lathe profile: distance along the axis, radius. A sharp point splits the
// normals of the two segments meeting there; a smooth one averages them.
struct ProfilePoint {
    double along, radius;
    bool sharp = true;
};

// Revolves the profile about the axis in `segments` steps starting at startDeg. The outside of
// the surface lies to the left of the profile's direction in (along, radius) coordinates: a
// profile that starts on the axis, runs outwards, along and back to the axis is a closed solid.
void Lathe(Mesh& mesh, const Axis& axis, const std::vector<ProfilePoint>& profile, int segments, double startDeg = 0);

// The straight wall swept by a closed loop of the frame's plane between depths d0 and d1 along
// the frame normal. facingOut: normals point out of the loop (an outline); otherwise into it
// (a hole). Corners sharper than creaseDeg get split normals. Edges i (from loop[i] to
// loop[i + 1]) for which leaveOpen(i) holds are not built: the caller closes them otherwise.
void LoopWall(Mesh& mesh, const Frame& frame, const std::vector<Vec2>& loop, double d0, double d1, bool facingOut,
              double creaseDeg = 30, const std::function<bool(size_t)>& leaveOpen = nullptr);

// A flat face at `depth` along the frame normal: loops[0] the outline, the others holes.
// facingFrameNormal chooses the side the face looks to.
void FlatFace(Mesh& mesh, const Frame& frame, const std::vector<std::vector<Vec2>>& loops, double depth,
              bool facingFrameNormal);

// A point of a path with its frame: tangent, and the normal and binormal spanning the section.
struct PathFrame {
    Vec3 point, tangent, normal, binormal;
};
// A path through space with the direction it runs in at each point.
struct Route {
    std::vector<Vec3> points, tangents;
};
// Rotation-minimising frames along a route; startNormal must not be parallel to the start.
std::vector<PathFrame> FramesAlong(const Route& route, Vec3 startNormal);
// Frames whose normal is the reference direction as seen across the path (its component square
// to the tangent), so a section's point 0 lies where the pipe reaches furthest towards it and,
// where the path runs square to it, a quarter turn on lies at the pipe's crown or belly. The
// reference must never run along the path.
std::vector<PathFrame> FramesFacing(const Route& route, Vec3 reference);

// A pipe route: straight runs between corner points, each corner rounded by a bend of the
// given radius, the bends sampled every stepDeg degrees, with the exact tangent of run or arc.
Route PipeRoute(const std::vector<Vec3>& corners, const std::vector<double>& bendRadii, double stepDeg);
// Bend radii for a route that is to pass close to its corners: at each inner corner the largest
// bend that takes at most 45 % of either run beside it (90 % of the route's first or last run)
// and passes within maxOffset of the corner, but never less than minRadius: a pipe of radius r
// swept round a tighter bend folds its inner wall over itself, so pass the pipe's radius with a
// margin. Throws when the runs leave no room for such a bend.
std::vector<double> BendsThrough(const std::vector<Vec3>& corners, double maxOffset, double minRadius);

// Sweeps closed sections along the frames: sections[i] (all of one size, counter-clockwise in
// (normal, binormal)) is placed at frames[i]. Smooth sections get normals from the surface
// itself; sharp sections (polygons such as rectangles) get one flat normal per side.
void Sweep(Mesh& mesh, const std::vector<PathFrame>& frames, const std::vector<std::vector<Vec2>>& sections,
           bool sharpSides);
// The flat end of a sweep: the section at frames[i], facing along or against the tangent.
void SweepCap(Mesh& mesh, const PathFrame& frame, const std::vector<Vec2>& section, bool facingForward);

// A box with all edges and corners rounded by `radius`, bandSteps steps per quarter round.
void RoundedBox(Mesh& mesh, Vec3 center, Vec3 half, double radius, int bandSteps);

// Loops of the plane, counter-clockwise.
std::vector<Vec2> CircleLoop(Vec2 center, double radius, int segments, double startDeg = 0);
// Rectangle [a0, a1] x [b0, b1] with corners rounded by `radius` in arcSteps steps each.
std::vector<Vec2> RoundedRectLoop(double a0, double a1, double b0, double b1, double radius, int arcSteps);
// A toothed loop about the origin: `teeth` teeth centred at phaseDeg + k * 360 / teeth, the
// tooth at radius tipR, the gaps at rootR (tipR < rootR makes the teeth of an internal gear).
std::vector<Vec2> GearLoop(int teeth, double rootR, double tipR, double phaseDeg);
std::vector<Vec2> Reversed(std::vector<Vec2> loop);

}  // namespace meshgen
