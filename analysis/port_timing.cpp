// Port timing. The crossing of a tube's wall line with the running surface is bracketed by
// stepping along the line and then bisected; an apex passing an edge likewise over the rotor angle.
// Angles about the axis are compared as differences reduced to -180..180, so no edge is lost at
// the 0/360 seam.
#include "analysis/port_timing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/mesh_section.h"
#include "analysis/rotor_kinematics.h"
#include "base/angles.h"

namespace {
constexpr int kBisections = 60;

double AngleOf(double y, double z) { return Degrees(std::atan2(z, y)); }

// The running surface of one section as the distance from the axis at any angle, between rays.
class RunningSurface {
public:
    explicit RunningSurface(std::vector<double> radii) : m_r(std::move(radii)) {}
    bool Closed() const
    {
        for (double r : m_r)
            if (std::isnan(r))
                return false;
        return true;
    }
    double RadiusAt(double deg) const
    {
        const double pos = Wrap360(deg) / kSectionRayStep;
        const int i = static_cast<int>(pos) % kSectionRays;
        const double f = pos - std::floor(pos);
        return m_r[i] + f * (m_r[(i + 1) % kSectionRays] - m_r[i]);
    }
    // How far a point lies outside it (positive: in the housing's wall).
    double Outside(double y, double z) const { return std::hypot(y, z) - RadiusAt(AngleOf(y, z)); }

private:
    std::vector<double> m_r;
};
}  // namespace

// The angle about the axis grows with a and stays within arcsin(e / R) of it, under 30 degrees for
// any R above 2e.
double HousingParameter(const ChamberVolumes& chambers, double angle)
{
    const double R = chambers.GeneratingRadius(), e = chambers.Eccentricity();
    double lo = angle - 30, hi = angle + 30;
    const auto offset = [&](double a) {
        const PlanePoint p = TrochoidPoint(R, e, Radians(a));
        return std::remainder(AngleOf(p.y, p.z) - angle, 360.0);
    };
    for (int i = 0; i < kBisections; ++i) {
        const double mid = (lo + hi) / 2;
        (offset(mid) < 0 ? lo : hi) = mid;
    }
    return Wrap360((lo + hi) / 2);
}

Result<PortOpening> MeasurePortOpening(const FlowTube& tube, int port, int inner, const MeshDesc& housing,
                                       const std::vector<const MeshDesc*>& seated)
{
    double middleX = 0;
    for (int p = 0; p < kFlowRingPoints - 1; ++p)
        middleX += tube.positions[port][p][0];
    middleX /= kFlowRingPoints - 1;
    std::vector<SectionSegment> wall = MeshSection(housing, middleX);
    for (const MeshDesc* part : seated) {
        const std::vector<SectionSegment> more = MeshSection(*part, middleX);
        wall.insert(wall.end(), more.begin(), more.end());
    }
    const RunningSurface surface(RadialEnvelope(wall, false));
    if (!surface.Closed())
        return Fail("the housing's section through the port is open");

    std::vector<double> angles, xs;
    for (int p = 0; p < kFlowRingPoints - 1; ++p) {
        const float* a = tube.positions[inner][p];
        const float* b = tube.positions[port][p];
        const auto at = [&](double t, double* y, double* z) {
            *y = a[1] + t * (b[1] - a[1]);
            *z = a[2] + t * (b[2] - a[2]);
        };
        const auto outside = [&](double t) {
            double y, z;
            at(t, &y, &z);
            return surface.Outside(y, z);
        };
        // From the inner ring (in the wall) in steps of a hundredth of the stretch, up to three
        // stretches beyond the port ring.
        constexpr double kStep = 0.01;
        if (outside(0) <= 0)
            return Fail("the port tube's inner ring is not in the housing's wall");
        double lo = 0, hi = -1;
        for (double t = kStep; t <= 4.0; t += kStep) {
            if (outside(t) <= 0) {
                hi = t;
                break;
            }
            lo = t;
        }
        if (hi < 0)
            return Fail("the port tube's wall does not reach the running surface");
        for (int i = 0; i < kBisections; ++i) {
            const double mid = (lo + hi) / 2;
            (outside(mid) > 0 ? lo : hi) = mid;
        }
        double y, z;
        at((lo + hi) / 2, &y, &z);
        angles.push_back(AngleOf(y, z));
        xs.push_back(a[0] + (lo + hi) / 2 * (b[0] - a[0]));
    }
    // The span of the crossings, measured from the first so that the seam at 0 does not split it.
    double from = 0, to = 0;
    for (double angle : angles) {
        const double d = std::remainder(angle - angles[0], 360.0);
        from = std::min(from, d);
        to = std::max(to, d);
    }
    PortOpening opening;
    opening.fromAngle = Wrap360(angles[0] + from);
    opening.toAngle = opening.fromAngle + (to - from);
    for (size_t i = 0; i < angles.size(); ++i)
        opening.outline.push_back({opening.fromAngle + std::remainder(angles[i] - angles[0], 360.0) - from, xs[i]});
    return opening;
}

double ApexPassingShaftAngle(const ChamberVolumes& chambers, int apex, double angle)
{
    // Ahead of the edge (positive) before it passes, behind (negative) after.
    const auto ahead = [&](double rho) {
        double y, z;
        chambers.ApexPosition(apex, rho, &y, &z);
        return std::remainder(AngleOf(y, z) - angle, 360.0);
    };
    constexpr double kStep = 0.25;
    for (double rho = 0; rho < 360; rho += kStep) {
        const double a = ahead(rho), b = ahead(rho + kStep);
        if (a < 0 || b >= 0)
            continue;  // no passing here (across the seam the difference jumps from -180 to 180)
        double lo = rho, hi = rho + kStep;
        for (int i = 0; i < kBisections; ++i) {
            const double mid = (lo + hi) / 2;
            (ahead(mid) >= 0 ? lo : hi) = mid;
        }
        return std::fmod(ShaftAngle((lo + hi) / 2), kCycleShaftDegrees);
    }
    return std::nan("");  // an apex always passes every angle once a rotor turn
}

PortEvents EventsOf(const ChamberVolumes& chambers, int chamber, const PortOpening& intake, const PortOpening& exhaust)
{
    const int leading = ChamberVolumes::LeadingApex(chamber), trailing = ChamberVolumes::TrailingApex(chamber);
    return {ApexPassingShaftAngle(chambers, leading, intake.toAngle),
            ApexPassingShaftAngle(chambers, trailing, intake.fromAngle),
            ApexPassingShaftAngle(chambers, leading, exhaust.toAngle),
            ApexPassingShaftAngle(chambers, trailing, exhaust.fromAngle)};
}

double SpanRoundCycle(double from, double to)
{
    const double span = std::fmod(to - from, kCycleShaftDegrees);
    return span < 0 ? span + kCycleShaftDegrees : span;
}

double SharedRoundCycle(double from1, double to1, double from2, double to2)
{
    // The second span laid from the first's start; it may also reach into the first from a cycle back.
    const double length1 = SpanRoundCycle(from1, to1), length2 = SpanRoundCycle(from2, to2);
    const double start2 = SpanRoundCycle(from1, from2);
    double shared = 0;
    for (double start : {start2, start2 - kCycleShaftDegrees})
        shared += std::max(0.0, std::min(length1, start + length2) - std::max(0.0, start));
    return shared;
}

PortPhase PortPhaseAt(const PortEvents& e, double firing, double shaft)
{
    const bool intake = SpanRoundCycle(e.intakeOpens, shaft) < SpanRoundCycle(e.intakeOpens, e.intakeCloses);
    const bool exhaust = SpanRoundCycle(e.exhaustOpens, shaft) < SpanRoundCycle(e.exhaustOpens, e.exhaustCloses);
    if (intake && exhaust)
        return PortPhase::Overlap;
    if (intake)
        return PortPhase::Intake;
    if (exhaust)
        return PortPhase::Exhaust;
    return SpanRoundCycle(e.intakeCloses, shaft) < SpanRoundCycle(e.intakeCloses, firing) ? PortPhase::Compression
                                                                                          : PortPhase::Expansion;
}

std::vector<PortPhaseSpan> PortPhaseSpans(const PortEvents& e, double firing)
{
    std::vector<double> edges = {0, kCycleShaftDegrees};
    for (double shaft : {e.intakeOpens, e.intakeCloses, e.exhaustOpens, e.exhaustCloses, firing})
        edges.push_back(std::fmod(std::fmod(shaft, kCycleShaftDegrees) + kCycleShaftDegrees, kCycleShaftDegrees));
    std::sort(edges.begin(), edges.end());
    std::vector<PortPhaseSpan> spans;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i + 1] <= edges[i])
            continue;
        const PortPhase phase = PortPhaseAt(e, firing, (edges[i] + edges[i + 1]) / 2);
        if (!spans.empty() && spans.back().phase == phase)
            spans.back().to = edges[i + 1];
        else
            spans.push_back({phase, edges[i], edges[i + 1]});
    }
    return spans;
}

PortDurations DurationsOf(const PortEvents& e)
{
    return {SpanRoundCycle(e.intakeOpens, e.intakeCloses), SpanRoundCycle(e.exhaustOpens, e.exhaustCloses),
            SharedRoundCycle(e.intakeOpens, e.intakeCloses, e.exhaustOpens, e.exhaustCloses)};
}

Result<PortTiming> MeasureBuiltinPortTiming(const ChamberVolumes& chambers)
{
    const auto mesh = [](PartId id) { return &kBuiltinMeshes[static_cast<int>(id)]; };
    const MeshDesc& housing = *mesh(PartId::RotorHousing);
    const std::vector<const MeshDesc*> seated = {mesh(PartId::PlugShell), mesh(PartId::PlugElectrode)};
    const FlowTube& intakeTube = IntakeFlowTube();
    const Result<PortOpening> intake = MeasurePortOpening(intakeTube, intakeTube.rings - 1, intakeTube.rings - 2,
                                                          housing, seated);
    if (!intake)
        return intake.Failed();
    const Result<PortOpening> exhaust = MeasurePortOpening(ExhaustFrontTube(), 0, 1, housing, seated);
    if (!exhaust)
        return exhaust.Failed();
    const PortTiming timing{*intake, *exhaust, EventsOf(chambers, 0, *intake, *exhaust)};
    const PortEvents& e = timing.events;
    for (double shaft : {e.intakeOpens, e.intakeCloses, e.exhaustOpens, e.exhaustCloses})
        if (std::isnan(shaft))
            return Fail("an apex never passes a port's edge");
    return timing;
}
