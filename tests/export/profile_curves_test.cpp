// The profiles against the closed forms they come from: every point on its curve, every chord
// within the chord error, the apex's path (from the kinematics) on the running surface, and the
// lengths scaled. Designs from near K = 3, where the running surface bends sharply, to K = 7.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "export/profile_curves.h"

namespace {
using trochoid::Vec2;
using ClosedForm = std::function<Vec2(double)>;  // over [0, period), periodic

struct Located {
    double distance;   // from the curve
    double parameter;  // of the curve's nearest point
};

// The nearest point of the curve to p: the nearest of a dense sampling (within a window about the
// previous point's parameter, after the first), then a golden-section search between its neighbours.
constexpr int kDense = 16384;
Located Locate(const ClosedForm& c, double period, Vec2 p, const Located* previous)
{
    int from = 0, to = kDense;
    if (previous) {
        const int at = static_cast<int>(std::lround(previous->parameter / period * kDense));
        from = at - kDense / 32, to = at + kDense / 32;
    }
    int best = from;
    double bestDistance = 1e300;
    for (int i = from; i < to; ++i) {
        const double d = trochoid::Length(c(period * i / kDense) - p);
        if (d < bestDistance)
            bestDistance = d, best = i;
    }
    double lo = period * (best - 1) / kDense, hi = period * (best + 1) / kDense;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; ++i) {
        const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
        if (trochoid::Length(c(a) - p) < trochoid::Length(c(b) - p))
            hi = b;
        else
            lo = a;
    }
    const double t = std::fmod(std::fmod(0.5 * (lo + hi), period) + period, period);
    return {trochoid::Length(c(t) - p), t};
}

double DistanceFromChord(Vec2 p, Vec2 a, Vec2 b)
{
    return std::fabs(trochoid::Cross(b - a, p - a)) / trochoid::Length(b - a);
}

struct DesignCase {
    const char* name;
    DesignInput input;
};
const DesignCase kDesigns[] = {
    {"built-in", kBuiltinDesign},
    {"K = 3.05", {30.5, 10, 12, 1, 0}},
    {"K = 4", {16, 4, 10, 0.3, 40}},
    {"K = 7 in millimetres", {105, 15, 80, 1.5, 0}},
};

TEST(Profiles, LieOnTheirClosedFormsWithinTheChordError)
{
    for (const DesignCase& c : kDesigns)
        for (const auto& placement : {std::pair{0.0, 1.0}, std::pair{37.5, 3.83}}) {
            const double rho = placement.first, mm = placement.second;
            SCOPED_TRACE(std::string(c.name) + " at rotor angle " + std::to_string(rho) + ", " + std::to_string(mm) +
                         " mm per unit");
            const Result<RotorDesign> d = RotorDesign::Make(c.input);
            ASSERT_TRUE(d) << d.Reason();
            const trochoid::Trochoid& curve = d->Curve();
            const double R = curve.GeneratingRadius();
            const double turn = 2 * std::numbers::pi;
            const auto rotor = [&](Profile profile) {
                // Flank floor(u) at f = frac(u), for u in [0, 3).
                return [&, profile](double u) {
                    const double k = std::floor(u);
                    return mm * curve.RotorToHousing(trochoid::Rotated(d->FlankPoint(profile, u - k), Radians(120 * k)),
                                                     rho);
                };
            };
            const ClosedForm surface = [&](double a) { return mm * curve.At(a); };
            // The apex's path is checked against the running surface: the tip rides on it.
            const struct {
                const char* name;
                ClosedForm form;
                double period;
            } forms[] = {{"RUNNING_SURFACE", surface, turn},
                         {"APEX_PATH", surface, turn},
                         {"INNER_ENVELOPE", rotor(Profile::InnerEnvelope), 3},
                         {"ROTOR_FLANK", rotor(Profile::Flank), 3}};

            const std::vector<ProfileCurve> curves = DesignProfiles(*d, rho, mm);
            ASSERT_EQ(curves.size(), std::size(forms));
            for (size_t i = 0; i < curves.size(); ++i) {
                SCOPED_TRACE(forms[i].name);
                EXPECT_STREQ(curves[i].name, forms[i].name);
                const std::vector<Vec2>& points = curves[i].points;
                ASSERT_GE(points.size(), 64u);
                std::vector<double> t;
                double farthest = 0;
                Located at{};
                for (const Vec2& p : points) {
                    at = Locate(forms[i].form, forms[i].period, p, t.empty() ? nullptr : &at);
                    farthest = std::max(farthest, at.distance);
                    t.push_back(at.parameter);
                }
                EXPECT_LT(farthest, 1e-6 * R * mm);
                // Each chord against the curve between its ends, the last one closing the outline.
                double worst = 0;
                for (size_t j = 0; j < points.size(); ++j) {
                    const size_t next = (j + 1) % points.size();
                    // The apex runs against the housing parameter: either way round, in short steps.
                    const double t0 = t[j], t1 = t0 + std::remainder(t[next] - t0, forms[i].period);
                    ASSERT_LT(std::fabs(t1 - t0), forms[i].period / 8) << "points out of order at " << j;
                    for (int q = 1; q < 16; ++q)
                        worst = std::max(worst, DistanceFromChord(forms[i].form(t0 + (t1 - t0) * q / 16), points[j],
                                                                  points[next]));
                }
                EXPECT_LT(worst, kProfileChordError * R * mm);
                EXPECT_GT(worst, 0.05 * kProfileChordError * R * mm) << "far denser than needed";
            }
        }
}
}  // namespace
