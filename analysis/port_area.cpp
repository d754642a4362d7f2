// Port areas. The footprint is a polygon in (s, x); its part between two lines s = const comes from
// clipping it to the band (Sutherland-Hodgman on both edges) and the shoelace formula. The running
// surface's length is the elliptic integral of engine_speed. The time-areas are integrated in steps
// of a tenth of a degree: the open area has kinks where an apex meets a corner, no jumps.
#include "analysis/port_area.h"

#include <algorithm>
#include <cmath>

#include "analysis/engine_speed.h"
#include "analysis/rotor_kinematics.h"
#include "base/angles.h"

namespace {
using Corners = std::vector<std::pair<double, double>>;

// The polygon's part on one side of s = edge: keep s >= edge (upper false) or s <= edge (upper true).
Corners Clip(const Corners& in, double edge, bool upper)
{
    Corners out;
    const auto inside = [&](const std::pair<double, double>& p) { return upper ? p.first <= edge : p.first >= edge; };
    for (size_t i = 0; i < in.size(); ++i) {
        const auto& a = in[i];
        const auto& b = in[(i + 1) % in.size()];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b)) {
            const double t = (edge - a.first) / (b.first - a.first);
            out.push_back({edge, a.second + t * (b.second - a.second)});
        }
    }
    return out;
}

double Shoelace(const Corners& c)
{
    double twice = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return std::fabs(twice) / 2;
}

constexpr int kStepsPerDegree = 10;
constexpr int kNewtonSteps = 4;  // from a start a small fraction of a degree off: to rounding
}  // namespace

PortFootprint::PortFootprint(const ChamberVolumes& chambers, const PortOpening& opening)
{
    const double R = chambers.GeneratingRadius(), e = chambers.Eccentricity();
    const double first = HousingParameter(chambers, opening.fromAngle);
    for (const PortOpening::Corner& c : opening.outline) {
        // The parameter unwrapped beside the port's first edge, so that a port across 0 stays whole.
        const double a = first + std::remainder(HousingParameter(chambers, c.angle) - first, 360.0);
        m_corners.push_back({RunningSurfaceLength(R, e, Radians(a)), c.x});
    }
}

double PortFootprint::AreaBetween(double from, double to) const
{
    if (!(to > from) || to <= From() || from >= To())
        return 0;
    return Shoelace(Clip(Clip(m_corners, from, false), to, true));
}

double PortFootprint::Area() const { return Shoelace(m_corners); }

double PortFootprint::From() const { return std::min_element(m_corners.begin(), m_corners.end())->first; }

double PortFootprint::To() const { return std::max_element(m_corners.begin(), m_corners.end())->first; }

ChamberWindow ChamberWindowAt(const ChamberVolumes& chambers, int chamber, double shaftAngle)
{
    const double R = chambers.GeneratingRadius(), e = chambers.Eccentricity();
    const double rotor = RotorAngle(shaftAngle);
    // The housing parameter of the epitrochoid's point on the apex's ray about the axis: Newton's
    // steps from the parameter the apex would have on the curve itself, d angle / d a = (P x P') / |P|^2.
    const auto parameter = [&](int apex) {
        double y, z;
        chambers.ApexPosition(apex, rotor, &y, &z);
        const double angle = std::atan2(z, y);
        double a = Radians(ApexAngle(apex, rotor));
        for (int i = 0; i < kNewtonSteps; ++i) {
            const PlanePoint p = TrochoidPoint(R, e, a);
            const PlanePoint d{-R * std::sin(a) - 3 * e * std::sin(3 * a), R * std::cos(a) + 3 * e * std::cos(3 * a)};
            a -= std::remainder(std::atan2(p.z, p.y) - angle, 2 * kPi) * (p.y * p.y + p.z * p.z) /
                 (p.y * d.z - p.z * d.y);
        }
        return Wrap360(Degrees(a));
    };
    // The chamber runs from its leading apex round to its trailing one, towards larger parameters.
    const double leading = parameter(ChamberVolumes::LeadingApex(chamber));
    const double span = Wrap360(parameter(ChamberVolumes::TrailingApex(chamber)) - leading);
    return {RunningSurfaceLength(R, e, Radians(leading)), RunningSurfaceLength(R, e, Radians(leading + span)),
            RunningSurfaceLength(R, e, 2 * kPi)};
}

double OpenArea(const PortFootprint& port, const ChamberWindow& w)
{
    double area = 0;
    for (int k = -1; k <= 1; ++k)
        area += port.AreaBetween(w.from + k * w.turn, w.to + k * w.turn);
    return area;
}

PortAreas MeasurePortAreas(const ChamberVolumes& chambers, const PortTiming& ports, int chamber)
{
    const PortFootprint intake(chambers, ports.intake), exhaust(chambers, ports.exhaust);
    PortAreas a{};
    a.intakeArea = intake.Area();
    a.exhaustArea = exhaust.Area();
    // The integrals by the trapezoid rule on the fine steps (the ends of the cycle meet), the curve
    // at their whole degrees.
    constexpr double h = 1.0 / kStepsPerDegree;
    for (int i = 0; i <= kCycleShaftDegrees * kStepsPerDegree; ++i) {
        const ChamberWindow window = ChamberWindowAt(chambers, chamber, i * h);
        const double in = OpenArea(intake, window), ex = OpenArea(exhaust, window);
        if (i % kStepsPerDegree == 0) {
            a.intake.push_back(in);
            a.exhaust.push_back(ex);
        }
        if (i == kCycleShaftDegrees * kStepsPerDegree)
            break;
        a.intakeTimeArea += in * h;
        a.exhaustTimeArea += ex * h;
        a.overlapTimeArea += std::min(in, ex) * h;
        a.intakePeak = std::max(a.intakePeak, in);
        a.exhaustPeak = std::max(a.exhaustPeak, ex);
        a.overlapPeak = std::max(a.overlapPeak, std::min(in, ex));
    }
    return a;
}
