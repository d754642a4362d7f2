// A design's chambers by Green's theorem around their boundary: the running surface from apex to
// apex about the shaft axis (in closed form), the flank back about the rotor centre (fine polygons,
// extrapolated; the flank's area is the same at every rotor angle). The
// extremes of volume and lean are found on a fine grid of rotor angles and refined by golden-
// section search, so that nothing assumes where they lie.
#include "analysis/rotor_design.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "base/angles.h"

using trochoid::Cross;
using trochoid::Length;
using trochoid::Unit;
using trochoid::Vec2;

namespace {
constexpr int kFlankSegments = 4096;  // the flanks' polygons, extrapolated (see FlankArea)
constexpr double kGridStep = 0.25;    // rotor degrees between the extremes' first guesses
constexpr int kGrid = static_cast<int>(360 / kGridStep);

std::string Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// A figure in full, the shortest text that reads back as the same double: a K just past a limit is
// told apart from the limit (3.0000000000001, not 3), and an input is echoed as it was typed.
std::string Exact(double v)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// The argument of f's largest value in [lo, hi], f having one peak there.
double GoldenMax(const std::function<double(double)>& f, double lo, double hi)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double fa = f(a), fb = f(b);
    for (int i = 0; i < 100 && hi - lo > 1e-12; ++i) {
        if (fa < fb) {
            lo = a;
            a = b;
            fa = fb;
            b = lo + g * (hi - lo);
            fb = f(b);
        } else {
            hi = b;
            b = a;
            fb = fa;
            a = hi - g * (hi - lo);
            fa = f(a);
        }
    }
    return (lo + hi) / 2;
}

// A peak's rotor angle as far as the search resolves it (a flat peak's value pins its place only to
// about a millionth of a degree), from 0 to 360.
double PeakAngle(double deg)
{
    deg = std::round(deg * 1e5) / 1e5;
    deg = std::fmod(deg, 360.0) + 0.0;
    return deg < 0 ? deg + 360.0 : deg;
}

// Peaks of f over a rotor turn: the grid's local maxima, each refined; as (angle, value).
std::vector<std::pair<double, double>> Peaks(const std::function<double(double)>& f)
{
    std::vector<double> grid(kGrid);
    for (int i = 0; i < kGrid; ++i)
        grid[i] = f(i * kGridStep);
    std::vector<std::pair<double, double>> peaks;
    for (int i = 0; i < kGrid; ++i) {
        const double before = grid[(i + kGrid - 1) % kGrid], after = grid[(i + 1) % kGrid];
        if (grid[i] < before || grid[i] <= after)
            continue;
        const double at = GoldenMax(f, (i - 1) * kGridStep, (i + 1) * kGridStep);
        peaks.push_back({PeakAngle(at), f(at)});
    }
    return peaks;
}
}  // namespace

RotorDesign::RotorDesign(const DesignInput& input) : m_input(input), m_curve(input.generatingRadius, input.eccentricity)
{}

Result<RotorDesign> RotorDesign::Make(const DesignInput& in, DesignInputPart* at)
{
    DesignInputPart ignored;
    if (!at)
        at = &ignored;
    *at = DesignInputPart::Figures;
    // The sizes first: a flank or recess that follows a size past its bound (a default of a size
    // near a double's reach) overflows because of that size, which is the cause to name.
    for (double v : {in.generatingRadius, in.eccentricity, in.width}) {
        if (!std::isfinite(v)) {
            return Fail("every figure of a design must be a finite number, not " + Exact(v));
        }
    }
    if (in.generatingRadius <= 0 || in.eccentricity <= 0 || in.width <= 0) {
        return Fail("the generating radius, eccentricity and width must be positive: " + Exact(in.generatingRadius) +
                    ", " + Exact(in.eccentricity) + ", " + Exact(in.width));
    }
    for (double v : {in.generatingRadius, in.eccentricity, in.width})
        if (v < kMinDesignSize || v > kMaxDesignSize)
            return Fail("the generating radius, eccentricity and width must lie between " + Figure(kMinDesignSize) +
                        " and " + Figure(kMaxDesignSize) +
                        " model units, where every volume stays a normal double: " + Exact(v));
    const std::pair<double, DesignInputPart> rotorFigures[] = {{in.flankInset, DesignInputPart::FlankInset},
                                                               {in.recessVolume, DesignInputPart::RecessVolume}};
    for (const auto& [v, part] : rotorFigures) {
        if (!std::isfinite(v)) {
            *at = part;
            return Fail("every figure of a design must be a finite number, not " + Exact(v));
        }
    }
    const double k = in.generatingRadius / in.eccentricity;
    if (!(k > 3)) {
        return Fail("K = R / e = " + Exact(k) +
                    " is not above 3: the epitrochoid has a cusp (K = 3) or loops "
                    "(below) and no rotor fits it");
    }
    if (!AtLeastBound(k, kMinDesignK) || !AtMostBound(k, kMaxDesignK))
        return Fail("K = R / e = " + Exact(k) + " lies outside " + Exact(kMinDesignK) + " to " + Exact(kMaxDesignK) +
                    ", where the figures stop being right (" +
                    (k < kMinDesignK ? "the envelope's ends are too sharp near the cusp of K = 3"
                                     : "the chamber at its smallest is too thin beside the rotor for a double") +
                    ")");
    if (in.recessVolume < 0) {
        *at = DesignInputPart::RecessVolume;
        return Fail("a recess cannot have a negative volume: " + Exact(in.recessVolume));
    }
    RotorDesign d(in);
    if (d.FlankMiddle() <= 0) {
        *at = DesignInputPart::FlankInset;
        return Fail("a flank inset of " + Exact(in.flankInset) +
                    " puts the flank's middle at or behind the rotor "
                    "centre (the inner envelope's middle lies " +
                    Figure(d.EnvelopeMiddle()) + " from it)");
    }
    // The flank's circle through both apices and its middle m: its centre d on the middle's line
    // is as far from the apex R u(0) as from m u(60): R^2 - d R = m^2 - 2 m d.
    const double R = in.generatingRadius, m = d.FlankMiddle();
    if (std::fabs(2 * m - R) > 1e-12 * R) {
        d.m_flankCentre = (m * m - R * R) / (2 * m - R);
        d.m_flankRadius = m - d.m_flankCentre;
    }
    if (const Result<void> fits = d.FlankFits(at); !fits)
        return fits.Failed();
    d.m_flankArea[static_cast<int>(Profile::InnerEnvelope)] = d.FlankArea(Profile::InnerEnvelope);
    d.m_flankArea[static_cast<int>(Profile::Flank)] = d.FlankArea(Profile::Flank);
    // The recess is cut into the rotor behind its flank: it cannot hold more than that third of it.
    const double behindFlank = d.m_flankArea[static_cast<int>(Profile::Flank)] * in.width;
    if (in.recessVolume >= behindFlank) {
        *at = DesignInputPart::RecessVolume;
        return Fail("a recess of " + Exact(in.recessVolume) + " is no smaller than the rotor behind its flank (" +
                    Figure(behindFlank) + "): it would swallow the rotor");
    }
    d.ComputeFigures();
    const DesignFigures& f = d.m_figures;
    const double results[] = {f.displacement,      f.maxVolume,        f.minVolume,
                              f.minVolumeEnvelope, f.compressionRatio, f.compressionRatioEnvelope,
                              f.sealLeanMax};
    bool finite = f.minVolumeEnvelope > 0 && f.minVolume > 0 && f.displacement > 0 && !f.sealLeanMaxAt.empty();
    for (double v : results)
        finite = finite && std::isfinite(v);
    if (!finite) {
        return Fail("the design's sizes are out of range: its volumes are not finite positive numbers");
    }
    return d;
}

std::string DesignRefusalLine(const DesignInput& in, bool flankInsetGiven, bool recessVolumeGiven,
                              const std::string& reason, DesignInputPart at)
{
    if (at == DesignInputPart::FlankInset && flankInsetGiven)
        return "--flank-inset " + Exact(in.flankInset) + ": " + reason;
    if (at == DesignInputPart::RecessVolume && recessVolumeGiven)
        return "--recess-volume " + Exact(in.recessVolume) + ": " + reason;
    std::string line = "--design " + Exact(in.generatingRadius) + "," + Exact(in.eccentricity) + "," + Exact(in.width) +
                       ": " + reason;
    if (at == DesignInputPart::FlankInset)
        line += "; that is the default flank inset at this design's size (the built-in rotor's): give --flank-inset D";
    else if (at == DesignInputPart::RecessVolume)
        line += "; that is the default recess at this design's size (the built-in rotor's): give --recess-volume V";
    return line;
}

double RotorDesign::MajorSemiAxis() const { return m_curve.At(0).y; }
double RotorDesign::MinorSemiAxis() const { return m_curve.At(kPi / 2).z; }
double RotorDesign::EnvelopeMiddle() const { return Length(m_curve.InnerEnvelope(0.5)); }

Vec2 RotorDesign::FlankPoint(Profile profile, double f) const
{
    if (profile == Profile::InnerEnvelope)
        return m_curve.InnerEnvelope(f);
    const double R = m_input.generatingRadius;
    const Vec2 a{R, 0}, b = R * Unit(Radians(120));
    if (m_flankRadius == 0)
        return a + f * (b - a);  // a straight flank: the middle on the chord
    const Vec2 centre = m_flankCentre * Unit(Radians(60));
    const double from = std::atan2((a - centre).z, (a - centre).y);
    const double span = std::remainder(std::atan2((b - centre).z, (b - centre).y) - from, 2 * kPi);
    return centre + std::fabs(m_flankRadius) * Unit(from + f * span);
}

// The flank must stay inside the inner envelope: compared along rays from the rotor centre, which
// meet the envelope once where its polar angle grows along it.
Result<void> RotorDesign::FlankFits(DesignInputPart* at) const
{
    *at = DesignInputPart::FlankInset;
    if (m_input.flankInset < 0)
        return Fail("a flank inset of " + Exact(m_input.flankInset) +
                    " puts the flank's middle outside the rotor's inner "
                    "envelope: it would cut the running surface");
    constexpr int n = 2048;
    std::vector<double> polar(n + 1);
    for (int i = 0; i <= n; ++i) {
        const Vec2 p = m_curve.InnerEnvelope(static_cast<double>(i) / n);
        polar[i] = std::atan2(p.z, p.y);
        if (i > 0 && !(polar[i] > polar[i - 1])) {
            *at = DesignInputPart::Figures;
            return Fail("K = " + Exact(m_curve.K()) +
                        " lies so near 3 that the inner envelope folds back on itself: "
                        "no rotor fits");
        }
    }
    const auto envelopeRadius = [&](double phi) {
        const int i = std::clamp(static_cast<int>(std::upper_bound(polar.begin(), polar.end(), phi) - polar.begin()), 1,
                                 n);
        double lo = (i - 1.0) / n, hi = static_cast<double>(i) / n;
        for (int it = 0; it < 60; ++it) {
            const double mid = (lo + hi) / 2;
            const Vec2 p = m_curve.InnerEnvelope(mid);
            (std::atan2(p.z, p.y) < phi ? lo : hi) = mid;
        }
        return Length(m_curve.InnerEnvelope((lo + hi) / 2));
    };
    double worst = 0, worstAt = 0;
    for (int j = 1; j < n; ++j) {
        const Vec2 p = FlankPoint(Profile::Flank, static_cast<double>(j) / n);
        const double phi = std::atan2(p.z, p.y);
        const double out = Length(p) - envelopeRadius(phi);
        if (out > worst) {
            worst = out;
            worstAt = Degrees(phi);
        }
    }
    if (worst > 1e-9 * m_input.generatingRadius)
        return Fail("the flank reaches " + Figure(worst) + " outside the rotor's inner envelope, " + Figure(worstAt) +
                    " degrees from an apex: it would cut the running surface (a flank inset of " +
                    Figure(m_input.flankInset) + " is too small)");
    return Done();
}

double RotorDesign::FlankArea(Profile profile) const
{
    // A polygon's chords cut off an area of order 1 / N^2 of the whole, which is far more than a
    // chamber's smallest volume leaves room for at a large K (the chamber at its smallest is thin):
    // two polygons, N and 2N, extrapolated, leave an error of order 1 / N^4.
    const auto polygon = [&](int segments) {
        double area = 0;
        Vec2 previous = FlankPoint(profile, 0);
        for (int i = 1; i <= segments; ++i) {
            const Vec2 p = FlankPoint(profile, static_cast<double>(i) / segments);
            area += 0.5 * Cross(previous, p);
            previous = p;
        }
        return area;
    };
    return (4 * polygon(2 * kFlankSegments) - polygon(kFlankSegments)) / 3;
}

double RotorDesign::Volume(int chamber, double rotorAngle, Profile profile) const
{
    // Chamber j lies on flank (j + 1) mod 3, between the apices that bound it.
    const int k = (chamber + 1) % 3;
    const double from = trochoid::Trochoid::ApexParameter(k, rotorAngle), to = from + 2 * kPi / 3;
    const Vec2 c = m_curve.RotorCentre(rotorAngle), a = m_curve.At(from), b = m_curve.At(to);
    // The running surface's sector about the axis: half the integral of P x P' = R^2 + 3e^2 + 4eR cos 2t.
    const double R = m_input.generatingRadius, e = m_input.eccentricity;
    const double housing = 0.5 *
                           ((R * R + 3 * e * e) * (to - from) + 2 * e * R * (std::sin(2 * to) - std::sin(2 * from)));
    // The flank from b back to a, about the axis: its own area about the rotor centre, plus c x (a - b) / 2.
    const double area = housing - m_flankArea[static_cast<int>(profile)] + 0.5 * Cross(c, a - b);
    return m_input.width * area + (profile == Profile::Flank ? m_input.recessVolume : 0.0);
}

void RotorDesign::ComputeFigures()
{
    DesignFigures& f = m_figures;
    const auto first = [](const std::vector<std::pair<double, double>>& peaks, bool smallest) {
        std::pair<double, double> best = peaks.front();
        for (const auto& p : peaks) {
            const double tolerance = 1e-9 * std::fabs(best.second);
            if (p.second > best.second + tolerance ||
                (std::fabs(p.second - best.second) <= tolerance && p.first < best.first))
                best = p;
        }
        return smallest ? std::pair{best.first, -best.second} : best;
    };
    // The extremes from the volume with the envelope for flank: the flank and its recess only add a
    // constant, which could swamp the swing in rounding.
    const auto volume = [this](double rho) { return Volume(0, rho, Profile::InnerEnvelope); };
    const std::vector<std::pair<double, double>> highs = Peaks(volume);
    const std::vector<std::pair<double, double>> lows = Peaks([&volume](double rho) { return -volume(rho); });
    if (highs.empty() || lows.empty())
        return;  // a flat curve: the sizes are out of range
    const auto largest = first(highs, false);
    const auto smallest = first(lows, true);
    f.maxAt = largest.first;
    f.minAt = smallest.first;
    f.minVolumeEnvelope = smallest.second;
    f.displacement = largest.second - smallest.second;
    f.maxVolume = Volume(0, f.maxAt, Profile::Flank);
    f.minVolume = Volume(0, f.minAt, Profile::Flank);
    f.formulaDisplacement = 3 * std::sqrt(3.0) * m_input.eccentricity * m_input.generatingRadius * m_input.width;
    f.compressionRatio = f.maxVolume / f.minVolume;
    f.compressionRatioEnvelope = (f.minVolumeEnvelope + f.displacement) / f.minVolumeEnvelope;

    const auto lean = [this](double rho) { return std::fabs(m_curve.SealLean(rho)); };
    const std::vector<std::pair<double, double>> peaks = Peaks(lean);
    if (peaks.empty())
        return;
    f.sealLeanMax = first(peaks, false).second;
    for (const auto& p : peaks)
        if (p.second >= f.sealLeanMax * (1 - 1e-9))
            f.sealLeanMaxAt.push_back(p.first);
    std::sort(f.sealLeanMaxAt.begin(), f.sealLeanMaxAt.end());
    f.sealLeanFormula = m_curve.LargestSealLean();
}
