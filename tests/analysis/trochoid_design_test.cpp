// Designs computed from the trochoid: over a table of designs (K from 3.5 to 10) the inner
// envelope clears the running surface at every rotor angle and touches it, the volumes agree with
// the closed-form areas, the displacement with 3 sqrt(3) e R B, the largest seal lean with
// arcsin(3e/R) and where the literature puts it; the built-in design against the chambers measured
// from the meshes, with the plug bores' share and the chords' share printed; designs that cannot
// exist refused with their reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "analysis/chamber_volumes.h"
#include "analysis/rotor_design.h"
#include "assets/mesh.h"
#include "base/angles.h"

using trochoid::Vec2;

namespace {

// Designs with K from 3.5 to 10; the flank as the built-in rotor's where it fits.
const struct DesignCase {
    const char* name;
    DesignInput input;
} kDesigns[] = {
    {"K 3.5, straight-ish hollow flank", {14.0, 4.0, 15.0, 0.2, 0.0}},
    {"K 4", {16.0, 4.0, 10.0, 0.3, 20.0}},
    {"K 5", {20.0, 4.0, 12.0, 0.4, 50.0}},
    {"the built-in engine", kBuiltinDesign},
    {"K 7, drawn in millimetres", {105.0, 15.0, 80.0, 1.5, 20000.0}},
    {"K 8", {32.0, 4.0, 15.0, 0.5, 0.0}},
    {"K 10", {50.0, 5.0, 20.0, 0.6, 300.0}},
};

Result<RotorDesign> Make(const DesignInput& input)
{
    Result<RotorDesign> d = RotorDesign::Make(input);
    EXPECT_TRUE(d) << d.Reason();
    return d;
}

// The running surface's distance from the shaft axis along the ray at polar angle phi: the
// curve's polar angle grows with its parameter when K > 3, so bisection finds the one crossing.
double SurfaceRadius(double R, double e, double phi)
{
    const auto polar = [&](double a) {
        return std::atan2(R * std::sin(a) + e * std::sin(3 * a), R * std::cos(a) + e * std::cos(3 * a));
    };
    double lo = phi - kPi / 2, hi = phi + kPi / 2;
    for (int i = 0; i < 52; ++i) {
        const double mid = (lo + hi) / 2;
        (std::remainder(polar(mid) - phi, 2 * kPi) < 0 ? lo : hi) = mid;
    }
    const double a = (lo + hi) / 2;
    return std::hypot(R * std::cos(a) + e * std::cos(3 * a), R * std::sin(a) + e * std::sin(3 * a));
}

// The area from apex to apex about the shaft axis, in closed form: half the integral of
// R^2 + 3e^2 + 4eR cos 2a.
double SectorArea(double R, double e, double a1, double a2)
{
    return 0.5 * ((R * R + 3 * e * e) * (a2 - a1) + 2 * e * R * (std::sin(2 * a2) - std::sin(2 * a1)));
}

// The circular flank's area about the rotor centre, in closed form: the triangle to the two apices
// and the circular segment on their chord (taken away when the flank is hollow).
double ArcFlankArea(double R, double m)
{
    const double triangle = 0.5 * R * R * std::sin(Radians(120));
    const double half = R * std::sin(Radians(60)), sagitta = m - R / 2;
    if (sagitta == 0)
        return triangle;
    const double r = (half * half + sagitta * sagitta) / (2 * std::fabs(sagitta));
    const double theta = std::asin(half / r);  // half the arc's angle at its centre (a minor arc)
    const double segment = r * r * (theta - std::sin(theta) * std::cos(theta));
    return triangle + (sagitta > 0 ? segment : -segment);
}
}  // namespace

// The largest rotor that clears the housing: every point of the envelope stays inside the running
// surface at every rotor angle, and each touches it at some angle (the gap closes to second order
// in the angle's step). Its ends are the apices, its middle lies R - 2e from the rotor centre.
TEST(TrochoidDesign, TheInnerEnvelopeClearsTheRunningSurfaceAndTouchesIt)
{
    for (const DesignCase& c : kDesigns) {
        SCOPED_TRACE(c.name);
        const auto d = Make(c.input);
        ASSERT_TRUE(d);
        const double R = c.input.generatingRadius, e = c.input.eccentricity;
        const trochoid::Trochoid& curve = d->Curve();
        EXPECT_NEAR(d->MajorSemiAxis(), R + e, 1e-12 * R);
        EXPECT_NEAR(d->MinorSemiAxis(), R - e, 1e-12 * R);
        EXPECT_NEAR(d->EnvelopeMiddle(), R - 2 * e, 1e-9 * R);
        for (double f : {0.0, 1.0}) {
            const Vec2 apex = curve.InnerEnvelope(f);
            EXPECT_NEAR(std::hypot(apex.y, apex.z), R, 1e-9 * R);
            EXPECT_NEAR(Degrees(std::atan2(apex.z, apex.y)), 120 * f, 1e-7);
        }

        // Half a turn of rotor angles 0.05 degrees apart (a half turn more turns the whole picture
        // about the shaft axis): a contact missed by half a step leaves a gap below 1e-5 R.
        constexpr int points = 48, angles = 3600;
        double leastGap[points];
        for (double& g : leastGap)
            g = std::numeric_limits<double>::infinity();
        double worst = std::numeric_limits<double>::infinity();
        for (int i = 0; i < angles; ++i) {
            const double rho = 180.0 * i / angles;
            for (int j = 0; j < points; ++j) {
                const Vec2 p = curve.RotorToHousing(curve.InnerEnvelope((j + 0.5) / points), rho);
                const double gap = SurfaceRadius(R, e, std::atan2(p.z, p.y)) - std::hypot(p.y, p.z);
                leastGap[j] = std::min(leastGap[j], gap);
                worst = std::min(worst, gap);
            }
        }
        EXPECT_GT(worst, -1e-9 * R);
        for (int j = 0; j < points; ++j)
            EXPECT_LT(leastGap[j], 1e-5 * R) << "envelope point " << j;
    }
}

// Volumes against the closed forms, the figures against the literature's, for every design. The
// table of figures is printed.
TEST(TrochoidDesign, VolumesDisplacementAndSealLeanAgreeWithTheClosedForms)
{
    std::printf("%-34s %6s %12s %12s %10s %8s %8s %9s %9s\n", "design", "K", "displacement", "3v3eRB", "diff %",
                "eps env", "eps", "lean max", "asin 3e/R");
    for (const DesignCase& c : kDesigns) {
        SCOPED_TRACE(c.name);
        const auto d = Make(c.input);
        ASSERT_TRUE(d);
        const double R = c.input.generatingRadius, e = c.input.eccentricity, B = c.input.width;
        const DesignFigures& f = d->Figures();

        // Chamber j at rotor angle rho lies between the apices at 120 (j + 1) - rho and 120 (j + 2) - rho.
        const double flank = ArcFlankArea(R, d->FlankMiddle());
        for (int j = 0; j < 3; ++j)
            for (double rho : {0.0, 17.0, 90.0, 200.5, 359.0}) {
                SCOPED_TRACE(testing::Message() << "chamber " << j << " at " << rho);
                const double a1 = Radians(120.0 * ((j + 1) % 3) - rho), a2 = a1 + Radians(120);
                const Vec2 c0 = d->Curve().RotorCentre(rho), a = d->Curve().At(a1), b = d->Curve().At(a2);
                const double area = SectorArea(R, e, a1, a2) - flank + 0.5 * trochoid::Cross(c0, a - b);
                EXPECT_NEAR(d->Volume(j, rho, Profile::Flank), B * area + c.input.recessVolume, 1e-6 * B * R * R);
            }

        const double formula = 3 * std::sqrt(3.0) * e * R * B;
        EXPECT_NEAR(f.formulaDisplacement, formula, 1e-12 * formula);
        EXPECT_NEAR(f.displacement, formula, 1e-3 * formula);
        EXPECT_NEAR(f.displacement, formula, 1e-9 * formula);  // what the integration reaches
        // Largest with its flank facing -y, smallest a quarter turn later at the waist.
        EXPECT_NEAR(f.maxAt, 0, 1e-5);
        EXPECT_NEAR(f.minAt, 90, 1e-5);
        EXPECT_NEAR(f.maxVolume - f.minVolume, f.displacement, 1e-12 * formula);
        EXPECT_NEAR(f.compressionRatio, f.maxVolume / f.minVolume, 1e-12);
        EXPECT_GT(f.compressionRatioEnvelope, f.compressionRatio);

        // The largest lean, arcsin(3e/R), where cos 2a = -3e/R at the apex's parameter a = -rho:
        // four times a rotor turn.
        const double literature = Degrees(std::asin(3 * e / R));
        EXPECT_NEAR(f.sealLeanFormula, literature, 1e-12);
        EXPECT_NEAR(f.sealLeanMax, literature, 0.01);
        EXPECT_NEAR(f.sealLeanMax, literature, 1e-6);
        ASSERT_EQ(f.sealLeanMaxAt.size(), 4u);
        // The lean's sign: from the major axis (rotor angle 0) to the minor (90) the apex, running
        // towards smaller housing parameters, meets a surface that turns ever further from the seal's
        // line, so the normal leans ahead of the seal, towards the apex's travel (positive); from the
        // minor axis back to the major it leans behind. Four maxima, alternating in sign.
        const double half = 0.5 * Degrees(std::acos(-3 * e / R));
        const double expected[4] = {half, 180 - half, 180 + half, 360 - half};
        const double sign[4] = {1, -1, 1, -1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(f.sealLeanMaxAt[i], expected[i], 1e-4) << i;
            EXPECT_NEAR(d->Curve().SealLean(f.sealLeanMaxAt[i]), sign[i] * literature, 1e-9) << i;
        }
        EXPECT_NEAR(d->Curve().SealLean(0), 0, 1e-12);   // on the major axis the normal is radial
        EXPECT_NEAR(d->Curve().SealLean(90), 0, 1e-12);  // and on the minor axis

        std::printf("%-34s %6.3f %12.4f %12.4f %+10.2e %8.3f %8.3f %9.5f %9.5f\n", c.name, R / e, f.displacement,
                    formula, 100 * (f.displacement - formula) / formula, f.compressionRatioEnvelope, f.compressionRatio,
                    f.sealLeanMax, literature);
    }
}

namespace {
// The built-in housing with its lower half (where the plug bores are) replaced by its upper half
// mirrored: the same chords, no bores. Corners on the major axis are put exactly on it, so that
// the halves meet without a hairline between them.
struct BorelessHousing {
    std::vector<float> positions;
    std::vector<int32_t> indices;
    MeshDesc Desc() const
    {
        const auto* p = reinterpret_cast<const float(*)[3]>(positions.data());
        const auto* t = reinterpret_cast<const int32_t(*)[3]>(indices.data());
        return {p, t, p, t, static_cast<int32_t>(indices.size() / 3), static_cast<int32_t>(positions.size() / 3)};
    }
};
BorelessHousing MirroredUpperHalf(const MeshDesc& housing)
{
    BorelessHousing out;
    for (int t = 0; t < housing.triangleCount; ++t) {
        const float* c[3];
        bool upper = true;
        for (int k = 0; k < 3; ++k) {
            c[k] = housing.positions[housing.positionIndices[t][k]];
            upper = upper && c[k][2] > -1e-4f;
        }
        if (!upper)
            continue;
        for (float side : {1.0f, -1.0f}) {
            const int first = static_cast<int>(out.positions.size() / 3);
            for (int k = 0; k < 3; ++k)
                out.positions.insert(out.positions.end(),
                                     {c[k][0], c[k][1], std::fabs(c[k][2]) < 1e-4f ? 0.0f : side * c[k][2]});
            out.indices.insert(out.indices.end(), {first, first + 1, first + 2});
        }
    }
    return out;
}

double Swing(const ChamberVolumes& v, double* smallest)
{
    double lo = 1e300, hi = -1e300;
    for (int shaft = 0; shaft <= 1080; ++shaft) {
        const double vol = v.Volume(0, shaft / 3.0);
        lo = std::min(lo, vol);
        hi = std::max(hi, vol);
    }
    *smallest = lo;
    return hi - lo;
}
}  // namespace

// The built-in figures with a flank like the rotor mesh's against the chambers measured from the
// meshes, as --report measures them: displacement within 0.5 %, the smallest volume at the overlap
// dead centre (shaft 270, no bore opens into the chamber) within 1 %. The meshes differ by their
// chords and, at the plug side, by the bores' mouths; the housing with its upper half mirrored
// into the lower (no bores, the same chords) separates the two, and the shares are printed.
TEST(TrochoidDesign, TheBuiltInDesignAgreesWithTheMeasuredMeshes)
{
    const auto d = Make(kBuiltinDesign);
    ASSERT_TRUE(d);
    const auto meshes = ChamberVolumes::MeasureBuiltin();
    ASSERT_TRUE(meshes) << meshes.Reason();
    const BorelessHousing boreless = MirroredUpperHalf(kBuiltinMeshes[static_cast<int>(PartId::RotorHousing)]);
    const auto chords = ChamberVolumes::Measure(boreless.Desc(), {},
                                                kBuiltinMeshes[static_cast<int>(PartId::RotorBody)]);
    ASSERT_TRUE(chords) << chords.Reason();

    // The design's own figures are those of the meshes' running surface and width.
    EXPECT_NEAR(meshes->GeneratingRadius(), kBuiltinDesign.generatingRadius, 1e-4);
    EXPECT_NEAR(meshes->Eccentricity(), kBuiltinDesign.eccentricity, 1e-4);
    EXPECT_NEAR(meshes->Width(), kBuiltinDesign.width, 1e-6);

    const DesignFigures& f = d->Figures();
    double meshMin = 0, chordMin = 0;
    const double meshSwing = Swing(*meshes, &meshMin), chordSwing = Swing(*chords, &chordMin);
    const double at270 = meshes->Volume(0, 90), chordsAt270 = chords->Volume(0, 90);
    const double designAt270 = d->Volume(0, 90, Profile::Flank);
    EXPECT_EQ(meshMin, at270);  // the report's smallest volume is the overlap dead centre's
    EXPECT_NEAR(designAt270, f.minVolume, 1e-9 * designAt270);

    const double displacementDiff = (f.displacement - meshSwing) / meshSwing;
    const double minDiff = (designAt270 - at270) / at270;
    EXPECT_LT(std::fabs(displacementDiff), 0.005);
    EXPECT_LT(std::fabs(minDiff), 0.01);
    EXPECT_NEAR(chordsAt270, at270, 1e-6 * at270);  // the mirrored half is the housing's own there

    std::printf("built-in engine: design against the meshes as --report measures them\n");
    std::printf("  displacement  design %.3f  meshes %.3f  (%+.3f %%): chords %+.3f, plug bores %+.3f\n",
                f.displacement, meshSwing, 100 * displacementDiff, chordSwing - f.displacement, meshSwing - chordSwing);
    std::printf("  smallest at shaft 270  design %.3f  meshes %.3f  (%+.3f %%): chords and recess shape %+.3f, plug "
                "bores %+.3f\n",
                designAt270, at270, 100 * minDiff, chordsAt270 - designAt270, at270 - chordsAt270);
    std::printf("  at the firing dead centre (shaft 810) the bores' mouths add %.3f\n", meshes->Volume(0, 270) - at270);
    testing::Test::RecordProperty("displacement_difference_percent", std::to_string(100 * displacementDiff));
    testing::Test::RecordProperty("min_volume_difference_percent", std::to_string(100 * minDiff));
    testing::Test::RecordProperty("displacement_plug_bores", std::to_string(meshSwing - chordSwing));
    testing::Test::RecordProperty("displacement_chords", std::to_string(chordSwing - f.displacement));
}

TEST(TrochoidDesign, ADesignThatCannotExistIsRefusedWithItsReason)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        DesignInput input;
        const char* reason;
        // clang-format off
    } cases[] = {
        {"K exactly 3", {12, 4, 15, 0.4, 0}, "K = R / e = 3 is not above 3: the epitrochoid has a cusp (K = 3) or loops (below) and no rotor fits it"},
        {"K below 3", {10, 4, 15, 0.4, 0}, "K = R / e = 2.5 is not above 3: the epitrochoid has a cusp (K = 3) or loops (below) and no rotor fits it"},
        {"no generating radius", {0, 4, 15, 0.4, 0}, "the generating radius, eccentricity and width must be positive: 0, 4, 15"},
        {"negative eccentricity", {27.4, -4, 15, 0.4, 0}, "the generating radius, eccentricity and width must be positive: 27.4, -4, 15"},
        {"no width", {27.4, 4, 0, 0.4, 0}, "the generating radius, eccentricity and width must be positive: 27.4, 4, 0"},
        {"NaN", {27.4, nan, 15, 0.4, 0}, "every figure of a design must be a finite number, not nan"},
        {"infinite width", {27.4, 4, inf, 0.4, 0}, "every figure of a design must be a finite number, not inf"},
        {"infinite recess", {27.4, 4, 15, 0.4, inf}, "every figure of a design must be a finite number, not inf"},
        {"flank outside the envelope", {27.4, 4, 15, -0.05, 0}, "a flank inset of -0.05 puts the flank's middle outside the rotor's inner envelope: it would cut the running surface"},
        {"flank far outside the envelope", {27.4, 4, 15, -1e300, 0}, "a flank inset of -1e+300 puts the flank's middle outside the rotor's inner envelope: it would cut the running surface"},
        {"an arc that cuts the surface near K 3", {12.2, 4, 15, 0, 0}, "the flank reaches 0.2003055035 outside the rotor's inner envelope, 118.1773983 degrees from an apex: it would cut the running surface (a flank inset of 0 is too small)"},
        {"flank through the centre", {27.4, 4, 15, 19.4, 0}, "a flank inset of 19.4 puts the flank's middle at or behind the rotor centre (the inner envelope's middle lies 19.4 from it)"},
        {"negative recess", {27.4, 4, 15, 0.4, -1}, "a recess cannot have a negative volume: -1"},
        {"too large to compute", {1e200, 1e199, 1e200, 0.4, 0}, "the generating radius, eccentricity and width must lie between 1e-30 and 1e+30 model units, where every volume stays a normal double: 1e+200"},
        {"too small to compute", {1e-200, 1e-201, 1e-200, 0, 0}, "the generating radius, eccentricity and width must lie between 1e-30 and 1e+30 model units, where every volume stays a normal double: 1e-200"},
        {"too thin to compute", {27.4, 4, 1e-300, 0.4, 0}, "the generating radius, eccentricity and width must lie between 1e-30 and 1e+30 model units, where every volume stays a normal double: 1e-300"},
        {"K too near 3 to compute", {3.00001, 1, 1, 0, 0}, "K = R / e = 3.00001 lies outside 3.0001 to 1e+07, where the figures stop being right (the envelope's ends are too sharp near the cusp of K = 3)"},
        {"K too large to compute", {1e8, 1, 1, 0, 0}, "K = R / e = 1e+08 lies outside 3.0001 to 1e+07, where the figures stop being right (the chamber at its smallest is too thin beside the rotor for a double)"},
        {"a recess that swallows the rotor", {27.4, 4, 15, 0.405, 1e300}, "a recess of 1e+300 is no smaller than the rotor behind its flank (7414.090542): it would swallow the rotor"},
        {"a recess as large as the rotor behind its flank", {27.4, 4, 15, 0.405, 7414.1}, "a recess of 7414.1 is no smaller than the rotor behind its flank (7414.090542): it would swallow the rotor"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = RotorDesign::Make(c.input);
        ASSERT_FALSE(d);
        EXPECT_EQ(d.Reason(), c.reason);
    }
    // At the edge: a flank exactly on the envelope's middle fits for the built-in K.
    const auto onTheEnvelope = RotorDesign::Make({27.4, 4, 15, 0, 0});
    EXPECT_TRUE(onTheEnvelope) << onTheEnvelope.Reason();
    // A tiny engine with a recess nearly the rotor behind its flank, whose constant volume dwarfs the
    // chamber's swing: the swing is still found whole.
    const double recess = 7414 * 1e-18;  // the built-in rotor's 7414.09 behind a flank, at a millionth of its size
    const auto tiny = RotorDesign::Make({27.4e-6, 4e-6, 15e-6, 0.405e-6, recess});
    ASSERT_TRUE(tiny) << tiny.Reason();
    const double formula = 3 * std::sqrt(3.0) * 4e-6 * 27.4e-6 * 15e-6;
    EXPECT_NEAR(tiny->Figures().displacement, formula, 1e-9 * formula);
    EXPECT_GT(tiny->Figures().minVolume, recess);
}

// Over the whole range of K a design accepts, the figures stay right: the displacement is the
// formula's, the largest lean arcsin(3 / K) at four rotor angles, and the envelope's compression
// ratio grows with K towards its limit, by less at each decade (the chamber at its smallest is thin
// at a large K, and the envelope sharp near K = 3: there an error would show first).
// K is a ratio of two figures: typed at a bound, it may round a unit in the last place past it
// (9.0003 / 3 = 3.0000999999999998, 1e30 / 1e23 = 10000000.000000002) and is the bound all the same.
TEST(TrochoidDesign, AKTypedAtABoundIsAccepted)
{
    const struct {
        DesignInput design;
        double bound;
    } cases[] = {{{9.0003, 3, 3, 0.9, 0}, kMinDesignK},
                 {{1e30, 1e23, 1e30, ScaledBuiltinFlankInset(1e30), 0}, kMaxDesignK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        ASSERT_NE(c.design.generatingRadius / c.design.eccentricity, c.bound);  // past it as computed
        const auto d = RotorDesign::Make(c.design);
        EXPECT_TRUE(d) << d.Reason();
    }
}

TEST(TrochoidDesign, TheFiguresStayRightOverTheAcceptedRangeOfK)
{
    const double ks[] = {kMinDesignK, 3.001, 3.01, 4, 6.85, 100, 1e3, 1e4, 1e5, 1e6, kMaxDesignK};
    double previousRatio = 0, previousStep = 1e300;
    for (double k : ks) {
        SCOPED_TRACE(k);
        // Near K = 3 the envelope is flat over most of its length: the arc needs a deeper inset there.
        const auto d = RotorDesign::Make({k, 1, 1, k < 4 ? 0.3 : ScaledBuiltinFlankInset(k), 0});
        ASSERT_TRUE(d) << d.Reason();
        const DesignFigures& f = d->Figures();
        EXPECT_NEAR(f.displacement, f.formulaDisplacement, 1e-9 * f.formulaDisplacement);
        EXPECT_NEAR(f.sealLeanMax, f.sealLeanFormula, 1e-8 * f.sealLeanFormula);
        EXPECT_EQ(f.sealLeanMaxAt.size(), 4u);
        EXPECT_GT(f.compressionRatioEnvelope, previousRatio);
        if (k >= 100) {
            EXPECT_LT(f.compressionRatioEnvelope - previousRatio, previousStep);
            previousStep = f.compressionRatioEnvelope - previousRatio;
        }
        previousRatio = f.compressionRatioEnvelope;
    }
    EXPECT_NEAR(previousRatio, 76.756, 1e-3);  // the limit as K grows, within the last decade's step
}
