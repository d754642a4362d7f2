// One chamber's working cycle read from its volume curve: the curve at every shaft degree, its two
// top and two bottom dead centres (which top dead centre fires is where the spark plugs are), the
// four strokes a textbook names between them, and the compression ratios. No GL, no toolkit.
#pragma once

#include <vector>

#include "analysis/chamber_volumes.h"
#include "analysis/rotor_kinematics.h"
#include "assets/mesh.h"

// Front-rotor chamber j's volume at every shaft degree of one cycle, shaft 0 to 1080 at rotor
// angle shaft / 3: 1,081 values, model units cubed.
std::vector<double> ChamberVolumeCurve(const ChamberVolumes& chambers, int chamber);

// The textbook strokes, each from one dead centre to the next.
enum class EngineStroke { Intake, Compression, Expansion, Exhaust };
constexpr int kEngineStrokeCount = 4;
// "intake", "compression", "expansion", "exhaust".
const char* EngineStrokeName(EngineStroke stroke);

struct DeadCentre {
    int shaftAngle;  // the curve's degree, 0 to 1079
    double volume;
};

struct DeadCentres {
    DeadCentre overlapTop;       // at the ports: the exhaust stroke ends, intake begins
    DeadCentre intakeBottom;     // intake ends, compression begins
    DeadCentre firingTop;        // at the plugs: compression ends, the charge fires, expansion begins
    DeadCentre expansionBottom;  // expansion ends, exhaust begins
};

// The dead centres of a cycle curve (1,081 values, the last equal to the first): a top dead centre
// is the smallest volume of each half cycle, `firingHalf` (0: shaft 0 to 539, 1: 540 to 1079)
// holding the one that fires; each bottom dead centre is the largest volume between the two tops
// that follow round the cycle.
DeadCentres FindDeadCentres(const std::vector<double>& curve, int firingHalf);

// The half of front-rotor chamber j's cycle whose top dead centre fires: the one where the chamber,
// between its apices, holds the spark plugs (the mean of the plug electrodes' vertices).
int FiringHalf(const ChamberVolumes& chambers, int chamber, const std::vector<double>& curve,
               const MeshDesc& plugElectrodes);

// The stroke at a shaft angle of the cycle (0 to 1080; taken round the cycle), from the dead centre
// last passed: at a dead centre, the stroke it begins.
EngineStroke StrokeAt(const DeadCentres& d, double shaftAngle);

// The shaft angle at which each stroke begins and ends (the end may pass 1080, round the cycle).
struct StrokeSpan {
    EngineStroke stroke;
    double from, to;
};
std::vector<StrokeSpan> StrokeSpans(const DeadCentres& d);

// The compression ratio of the charge: the largest volume before the firing dead centre over the
// volume at it. The overlap dead centre's ratio (largest before it over the volume at it) compresses
// nothing; it is the ratio of the smallest volume anywhere.
double CompressionRatio(const DeadCentres& d);
double OverlapVolumeRatio(const DeadCentres& d);
