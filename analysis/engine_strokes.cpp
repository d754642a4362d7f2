// The cycle's dead centres and strokes. Everything is read from the sampled curve at whole shaft
// degrees, so the dead centres are the curve's own degrees and volumes.
#include "analysis/engine_strokes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/angles.h"

namespace {

// The degree of the largest volume from `from` round the cycle to `to` (both 0 to 1079).
int LargestBetween(const std::vector<double>& curve, int from, int to)
{
    // Steps modulo 1080, so a range may cross the end of the cycle: from 810 to 270 it visits 810
    // to 1079, then 0 to 269. The end is left out, equal volumes keep the first degree met, and
    // equal ends return that degree.
    int best = from;
    for (int i = from; i != to; i = (i + 1) % kCycleShaftDegrees)
        if (curve[i] > curve[best])
            best = i;
    return best;
}

int SmallestBetween(const std::vector<double>& curve, int from, int to)
{
    // No wrapping here: the range must ascend. Its end is excluded, so a search up to 1080 never
    // picks the last sample, which repeats degree 0.
    int best = from;
    for (int i = from; i < to; ++i)
        if (curve[i] < curve[best])
            best = i;
    return best;
}

// The four dead centres in cycle order, each with the stroke it begins.
std::array<std::pair<DeadCentre, EngineStroke>, 4> InOrder(const DeadCentres& d)
{
    std::array<std::pair<DeadCentre, EngineStroke>, 4> order = {{{d.overlapTop, EngineStroke::Intake},
                                                                 {d.intakeBottom, EngineStroke::Compression},
                                                                 {d.firingTop, EngineStroke::Expansion},
                                                                 {d.expansionBottom, EngineStroke::Exhaust}}};
    // StrokeAt and StrokeSpans both rely on ascending angles. Each centre carries its stroke
    // along, since the first by angle need not be the overlap one.
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first.shaftAngle < b.first.shaftAngle; });
    return order;
}
}  // namespace

std::vector<double> ChamberVolumeCurve(const ChamberVolumes& chambers, int chamber)
{
    std::vector<double> curve;
    curve.reserve(kCycleShaftDegrees + 1);
    // The bound is inclusive, so the cycle's closing sample at 1080 is stored as well.
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft)
        curve.push_back(chambers.Volume(chamber, RotorAngle(shaft)));
    return curve;
}

const char* EngineStrokeName(EngineStroke stroke)
{
    switch (stroke) {
    case EngineStroke::Intake: return "intake";
    case EngineStroke::Compression: return "compression";
    case EngineStroke::Expansion: return "expansion";
    case EngineStroke::Exhaust: return "exhaust";
    }
    // Reached only by a value cast from outside the four enumerators.
    return "";
}

DeadCentres FindDeadCentres(const std::vector<double>& curve, int firingHalf)
{
    constexpr int kHalf = kCycleShaftDegrees / 2;
    const int first = SmallestBetween(curve, 0, kHalf), second = SmallestBetween(curve, kHalf, kCycleShaftDegrees);
    // Any firingHalf other than 0 counts as 1. With smallest volumes at 90 and 630, a 1 makes 630
    // firing and 90 overlap; the intake bottom is then sought from 90 to 629 and the expansion
    // bottom from 630 round to 89.
    const int firing = firingHalf == 0 ? first : second, overlap = firingHalf == 0 ? second : first;
    const auto at = [&curve](int i) { return DeadCentre{i, curve[i]}; };
    return {at(overlap), at(LargestBetween(curve, overlap, firing)), at(firing),
            at(LargestBetween(curve, firing, overlap))};
}

int FiringHalf(const ChamberVolumes& chambers, int chamber, const std::vector<double>& curve,
               const MeshDesc& plugElectrodes)
{
    double y = 0, z = 0;
    for (int i = 0; i < plugElectrodes.positionCount; ++i) {
        y += plugElectrodes.positions[i][1];
        z += plugElectrodes.positions[i][2];
    }
    // The sums are not divided by the vertex count, because atan2 depends only on the ratio and
    // signs of its arguments.
    const double plugs = Degrees(std::atan2(z, y));
    constexpr int kHalf = kCycleShaftDegrees / 2;
    // Only the first half's top is tested; when the chamber does not hold the plugs there, the
    // second half is taken to fire.
    const int top = SmallestBetween(curve, 0, kHalf);
    // The chamber runs from its leading apex round to its trailing apex, towards larger angles.
    double ly, lz, ty, tz;
    chambers.ApexPosition(ChamberVolumes::LeadingApex(chamber), RotorAngle(top), &ly, &lz);
    chambers.ApexPosition(ChamberVolumes::TrailingApex(chamber), RotorAngle(top), &ty, &tz);
    const double leading = Degrees(std::atan2(lz, ly));
    // A difference of two atan2 angles lies between -360 and 360, and adding 720 keeps fmod's
    // argument positive. Leading 170 and trailing -70 give -240 + 720 = 480, so a span of 120
    // across the 180 degree seam.
    const double span = std::fmod(Degrees(std::atan2(tz, ty)) - leading + 720.0, 360.0);
    const double plugsFromLeading = std::fmod(plugs - leading + 720.0, 360.0);
    // Both angles are counted from the leading apex, so one comparison suffices. With that span of
    // 120, plugs at -170 stand 20 past the apex and are inside; plugs at 100 stand 290 past it and
    // are outside.
    return plugsFromLeading < span ? 0 : 1;
}

EngineStroke StrokeAt(const DeadCentres& d, double shaftAngle)
{
    // fmod keeps the sign of its argument, hence the added cycle and the second fmod: -30 becomes
    // 1050, and 1080 becomes 0.
    const double angle = std::fmod(std::fmod(shaftAngle, kCycleShaftDegrees) + kCycleShaftDegrees, kCycleShaftDegrees);
    const auto order = InOrder(d);
    EngineStroke stroke = order.back().second;  // before the first dead centre: the last one's, round the cycle
    // The angles ascend, so the last centre not beyond the angle wins, and an angle exactly on a
    // centre gets the stroke that begins there.
    for (const auto& [centre, begins] : order)
        if (angle >= centre.shaftAngle)
            stroke = begins;
    return stroke;
}

std::vector<StrokeSpan> StrokeSpans(const DeadCentres& d)
{
    const auto order = InOrder(d);
    std::vector<StrokeSpan> spans;
    for (size_t i = 0; i < order.size(); ++i) {
        const double from = order[i].first.shaftAngle;
        double to = order[(i + 1) % order.size()].first.shaftAngle;
        // The last stroke ends at the first centre of the next cycle: with centres at 90, 360, 630
        // and 900 it runs from 900 to 1170, which keeps to - from positive.
        if (to <= from)
            to += kCycleShaftDegrees;
        spans.push_back({order[i].second, from, to});
    }
    return spans;
}

double CompressionRatio(const DeadCentres& d) { return d.intakeBottom.volume / d.firingTop.volume; }
double OverlapVolumeRatio(const DeadCentres& d) { return d.expansionBottom.volume / d.overlapTop.volume; }
