// Sections and radial envelopes. A segment is seen from the origin over the rays its angular span
// covers; each such ray's crossing with it is exact (a line against a line).
#include "analysis/mesh_section.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/angles.h"

namespace {
// Zero when a and b are parallel, which is how RadialEnvelope finds where a ray meets a segment's
// line.
double Cross(SectionPoint a, SectionPoint b) { return a.y * b.z - a.z * b.y; }

struct Rays {
    SectionPoint dir[kSectionRays];
    Rays()
    {
        for (int i = 0; i < kSectionRays; ++i)
            dir[i] = {std::cos(Radians(i * kSectionRayStep)), std::sin(Radians(i * kSectionRayStep))};
    }
};
const Rays kRayDirs;
}  // namespace

std::vector<SectionSegment> MeshSection(const MeshDesc& mesh, double x)
{
    std::vector<SectionSegment> out;
    for (int t = 0; t < mesh.triangleCount; ++t) {
        const float* p[3];
        double d[3];
        for (int c = 0; c < 3; ++c) {
            p[c] = mesh.positions[mesh.positionIndices[t][c]];
            d[c] = p[c][0] - x;
        }
        SectionPoint hits[2];
        int n = 0;
        for (int c = 0; c < 3 && n < 2; ++c) {
            const int e = (c + 1) % 3;
            // Zero counts as positive, so a triangle has either no edge changing sides or exactly
            // two. Distances 0, 0, -1 give a segment between the two corners on the plane; 0, 0, 1
            // give none.
            if ((d[c] < 0) == (d[e] < 0))
                continue;
            // One distance is negative and the other is not, so the divisor is never zero.
            const double f = d[c] / (d[c] - d[e]);
            hits[n++] = {p[c][1] + f * (p[e][1] - p[c][1]), p[c][2] + f * (p[e][2] - p[c][2])};
        }
        if (n == 2)
            out.push_back({hits[0], hits[1]});
    }
    return out;
}

std::vector<double> RadialEnvelope(const std::vector<SectionSegment>& segments, bool farthest)
{
    std::vector<double> r(kSectionRays, std::numeric_limits<double>::quiet_NaN());
    for (const SectionSegment& s : segments) {
        const double a0 = Degrees(std::atan2(s.a.z, s.a.y));
        // The remainder takes the short way round: from 170 to -170 degrees is 20, not -340.
        const double span = std::remainder(Degrees(std::atan2(s.b.z, s.b.y)) - a0, 360.0);
        if (std::fabs(span) < 1e-12)
            continue;  // seen edge-on
        const double lo = span > 0 ? a0 : a0 + span;
        const SectionPoint e{s.b.y - s.a.y, s.b.z - s.a.z};
        // Rounding inwards keeps only rays within the span. From 0.06 to 0.09 degrees, first is 2
        // and last is 1, so the loop does not run.
        const long first = static_cast<long>(std::ceil(lo / kSectionRayStep));
        const long last = static_cast<long>(std::floor((lo + std::fabs(span)) / kSectionRayStep));
        for (long i = first; i <= last; ++i) {
            // The index can be negative, and % keeps its sign: -1 becomes ray 7199.
            const int ray = static_cast<int>(((i % kSectionRays) + kSectionRays) % kSectionRays);
            const SectionPoint dir = kRayDirs.dir[ray];
            const double denom = Cross(dir, e);
            if (denom == 0)
                continue;
            // Solves Cross(dir, s.a + f e) = 0; the clamp holds a ray let in by rounding to the
            // segment's ends.
            const double f = std::clamp(-Cross(dir, s.a) / denom, 0.0, 1.0);
            const double dist = (s.a.y + f * e.y) * dir.y + (s.a.z + f * e.z) * dir.z;
            if (dist <= 0)
                continue;
            double& best = r[ray];
            // Comparisons with NaN are false, so a ray's first hit needs the isnan test to be
            // stored.
            if (std::isnan(best) || (farthest ? dist > best : dist < best))
                best = dist;
        }
    }
    return r;
}
