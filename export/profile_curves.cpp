// Sampling the design's closed forms into polylines. The step halving keeps the chord error under
// kProfileChordError R wherever the curve bends sharply (near K = 3 the running surface's minor-axis
// ends bend far more than elsewhere), with no more points where it is nearly straight.
#include "export/profile_curves.h"

#include <cmath>
#include <functional>

namespace {
using trochoid::Vec2;
using Curve = std::function<Vec2(double)>;

constexpr int kFirstSteps = 32;  // uniform steps before any halving, so that no bend is stepped over
constexpr int kMaxHalvings = 40;

double DistanceFromChord(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 ab = b - a;
    const double length = trochoid::Length(ab);
    if (length == 0)
        return trochoid::Length(p - a);
    return std::fabs(trochoid::Cross(ab, p - a)) / length;
}

// Appends the points of c over (t0, t1], halving each step until it is within tolerance.
void Sample(const Curve& c, double t0, double t1, Vec2 p0, Vec2 p1, double tolerance, int depth, std::vector<Vec2>& out)
{
    bool straight = depth >= kMaxHalvings;
    if (!straight) {
        straight = true;
        for (double q : {0.25, 0.5, 0.75})
            straight = straight && DistanceFromChord(c(t0 + q * (t1 - t0)), p0, p1) <= tolerance;
    }
    if (straight) {
        out.push_back(p1);
        return;
    }
    const double tm = 0.5 * (t0 + t1);
    const Vec2 pm = c(tm);
    Sample(c, t0, tm, p0, pm, tolerance, depth + 1, out);
    Sample(c, tm, t1, pm, p1, tolerance, depth + 1, out);
}

// The points of c from t0 to t1, the end point left out when the curve closes there.
void AppendCurve(const Curve& c, double t0, double t1, double tolerance, bool withEnd, std::vector<Vec2>& out)
{
    std::vector<Vec2> points{c(t0)};
    for (int i = 0; i < kFirstSteps; ++i) {
        const double a = t0 + (t1 - t0) * i / kFirstSteps, b = t0 + (t1 - t0) * (i + 1) / kFirstSteps;
        Sample(c, a, b, c(a), c(b), tolerance, 0, points);
    }
    if (!withEnd)
        points.pop_back();
    out.insert(out.end(), points.begin(), points.end());
}

std::vector<Vec2> Scaled(std::vector<Vec2> points, double mmPerUnit)
{
    for (Vec2& p : points)
        p = mmPerUnit * p;
    return points;
}
}  // namespace

std::vector<ProfileCurve> DesignProfiles(const RotorDesign& design, double rotorAngle, double mmPerUnit)
{
    const trochoid::Trochoid& curve = design.Curve();
    const double R = curve.GeneratingRadius();
    const double tolerance = 0.25 * kProfileChordError * R;
    const double turn = 2 * kPi;

    std::vector<ProfileCurve> curves;
    std::vector<Vec2> surface;
    AppendCurve([&](double a) { return curve.At(a); }, 0, turn, tolerance, false, surface);
    curves.push_back({"RUNNING_SURFACE", Scaled(std::move(surface), mmPerUnit)});

    // Apex 0's tip carried by the rotor over a whole turn, from the kinematics alone.
    std::vector<Vec2> apex;
    AppendCurve(
        [&](double rho) {
            return curve.RotorToHousing({R, 0}, Degrees(rho));
        },
        0, turn, tolerance, false, apex);
    curves.push_back({"APEX_PATH", Scaled(std::move(apex), mmPerUnit)});

    // The rotor's outlines, flank k turned by 120 k degrees about the rotor centre and placed.
    for (const auto& [name, profile] :
         {std::pair{"INNER_ENVELOPE", Profile::InnerEnvelope}, std::pair{"ROTOR_FLANK", Profile::Flank}}) {
        std::vector<Vec2> outline;
        for (int k = 0; k < 3; ++k) {
            const double turnBy = Radians(120.0 * k);
            AppendCurve(
                [&, turnBy, profile = profile](double f) {
                    return curve.RotorToHousing(trochoid::Rotated(design.FlankPoint(profile, f), turnBy), rotorAngle);
                },
                0, 1, tolerance, false, outline);
        }
        curves.push_back({name, Scaled(std::move(outline), mmPerUnit)});
    }
    return curves;
}
