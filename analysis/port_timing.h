// Port timing from the model: where the intake and exhaust passages open into the housing's
// running surface, and the shaft angles at which the rotor's apices uncover and cover them. The
// passages are the port-flow tubes, which run from the manifolds through the housing's top into
// the ports; the running surface and the apices come from the housing and rotor meshes. Pure
// geometry: no GL, no toolkit.
#pragma once

#include <vector>

#include "analysis/chamber_volumes.h"
#include "assets/flow_tubes.h"
#include "assets/mesh.h"
#include "base/result.h"

// The stretch of the running surface a port opens onto, between its two edges. A port is open to
// a chamber while any of it lies between the chamber's two apices; the apex seals run the whole
// width along X, so the edges' angles about the engine axis are all that times it.
struct PortOpening {
    double fromAngle, toAngle;  // degrees about the engine axis, from +Y towards +Z; from < to
    // The port's outline on the running surface, in the tube's ring order: where each wall line
    // crosses it, as its angle (from fromAngle to toAngle, not wrapped) and its X along the axis.
    struct Corner {
        double angle, x;
    };
    std::vector<Corner> outline;
};

// An angle about the engine axis as the parameter a of the point there on the running surface's
// epitrochoid R (cos a, sin a) + e (cos 3a, sin 3a), with R and e as measured (0 to 360). Apex k
// stands at a = 120 k - rho: a chamber spans a from 120 - c to 240 - c at chamber angle c.
double HousingParameter(const ChamberVolumes& chambers, double angle);

// Where a port tube's passage meets the running surface: every line of the tube's wall along its
// last stretch (from point i of ring `inner` to point i of the port ring `port`), continued either
// way, is followed from the inner ring until it leaves the housing's wall, that is, until it comes
// nearer the engine axis than the running surface (the section through the port's middle of the
// housing with the parts seated in its wall, as the chamber volumes take it). The opening spans
// the angles of those crossings. Fails when the section is open, the inner ring lies outside the
// wall, or a line never reaches the running surface.
Result<PortOpening> MeasurePortOpening(const FlowTube& tube, int port, int inner, const MeshDesc& housing,
                                       const std::vector<const MeshDesc*>& seated);

// Port events of one chamber, in shaft degrees of its cycle (0 to 1080, the shaft at 0 where the
// rotor angle is 0), each the moment an apex crosses a port's edge: the apices run towards smaller
// angles, so a port opens when the chamber's leading apex crosses the edge it reaches first (the
// port's larger angle), and closes when the trailing apex crosses the edge it reaches last (its
// smaller angle).
struct PortEvents {
    double intakeOpens, intakeCloses, exhaustOpens, exhaustCloses;
};

// How long each port is open to the chamber, and both at once (the overlap), in shaft degrees,
// taken round the cycle.
struct PortDurations {
    double intake, exhaust, overlap;
};
PortDurations DurationsOf(const PortEvents& events);

// What the ports leave a chamber doing at a shaft angle of its cycle: the exhaust port alone open,
// both open (the overlap), the intake alone, or both shut, the charge compressed before the firing
// dead centre and expanding after it. Spans of it from 0 to 1080 in order, each the next's start.
enum class PortPhase { Exhaust, Overlap, Intake, Compression, Expansion };
PortPhase PortPhaseAt(const PortEvents& events, double firing, double shaftAngle);
struct PortPhaseSpan {
    PortPhase phase;
    double from, to;
};
std::vector<PortPhaseSpan> PortPhaseSpans(const PortEvents& events, double firing);

// The shaft degrees from `from` round the cycle to `to` (0 to 1080), and how many of them two such
// spans share.
double SpanRoundCycle(double from, double to);
double SharedRoundCycle(double from1, double to1, double from2, double to2);

struct PortTiming {
    PortOpening intake, exhaust;
    PortEvents events;  // of the front rotor's first chamber (chamber 0)
};

// The shaft angle (0 to 1080) at which apex k of the front rotor passes the angle `angle` about the
// engine axis, moving towards smaller angles.
double ApexPassingShaftAngle(const ChamberVolumes& chambers, int apex, double angle);

// The events of front-rotor chamber j for two port openings.
PortEvents EventsOf(const ChamberVolumes& chambers, int chamber, const PortOpening& intake, const PortOpening& exhaust);

// The front bank's intake port (the end of the intake runner's flow tube) and exhaust port (the
// start of the front exhaust tube) on the built-in housing, with the first chamber's events.
// Fails as the openings do, or when an apex never passes an edge.
Result<PortTiming> MeasureBuiltinPortTiming(const ChamberVolumes& chambers);
