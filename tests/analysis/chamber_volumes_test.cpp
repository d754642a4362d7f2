// The chamber measurement: exact areas on small prisms (a round housing, a rotor whose flanks
// change along X), the swept volume of a rotor whose apices run on an epitrochoid, and the
// built-in engine against the displacement formula, with the difference printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "analysis/chamber_volumes.h"
#include "base/angles.h"

namespace {

struct Point {
    double y, z;
};
Point Polar(double r, double deg) { return {r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)}; }

// Side walls of prisms along X: two triangles per polygon edge. The measurement reads positions
// only; normals point anywhere.
class PrismMesh {
public:
    void Add(const std::vector<Point>& loop, double x0, double x1, bool closed = true)
    {
        const size_t edges = closed ? loop.size() : loop.size() - 1;
        for (size_t i = 0; i < edges; ++i) {
            const Point a = loop[i], b = loop[(i + 1) % loop.size()];
            const int first = static_cast<int>(m_positions.size() / 3);
            for (const auto& [x, p] : {std::pair{x0, a}, {x0, b}, {x1, b}, {x1, a}})
                m_positions.insert(m_positions.end(),
                                   {static_cast<float>(x), static_cast<float>(p.y), static_cast<float>(p.z)});
            m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    MeshDesc Desc() const
    {
        const auto* p = reinterpret_cast<const float(*)[3]>(m_positions.data());
        const auto* t = reinterpret_cast<const int32_t(*)[3]>(m_indices.data());
        return {p, t, p, t, static_cast<int32_t>(m_indices.size() / 3), static_cast<int32_t>(m_positions.size() / 3)};
    }

private:
    std::vector<float> m_positions;
    std::vector<int32_t> m_indices;
};

std::vector<Point> Circle(double r, int sides)
{
    std::vector<Point> loop;
    for (int i = 0; i < sides; ++i)
        loop.push_back(Polar(r, 360.0 * i / sides));
    return loop;
}

// The rotor's outline: apices at radius r, each flank through a middle point at radius m.
std::vector<Point> Rotor(double r, double m)
{
    std::vector<Point> loop;
    for (int k = 0; k < 3; ++k) {
        loop.push_back(Polar(r, 120.0 * k));
        loop.push_back(Polar(m, 120.0 * k + 60));
    }
    return loop;
}

std::vector<Point> Epitrochoid(double R, double e, int samples)
{
    std::vector<Point> loop;
    for (int i = 0; i < samples; ++i) {
        const double a = 2 * kPi * i / samples;
        loop.push_back({R * std::cos(a) + e * std::cos(3 * a), R * std::sin(a) + e * std::sin(3 * a)});
    }
    return loop;
}

double Displacement(const ChamberVolumes& v, int chamber)
{
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i <= 1440; ++i) {
        const double vol = v.Volume(chamber, i * 0.25);
        lo = std::min(lo, vol);
        hi = std::max(hi, vol);
    }
    return hi - lo;
}
}  // namespace

// A round housing of radius 10 (a 3,600-gon) from X = 0 to 2; the rotor's apices touch it, its
// flanks are straight from X = 0 to 1 and dip to radius 4 at their middles from X = 1 to 2. With
// no eccentricity every chamber keeps one volume: per unit of X the 120-degree sector of the
// housing minus the rotor's triangle between two apices (1/2 r^2 sin 120 = 43.30, or with the dip
// two triangles of 1/2 10 4 sin 60 = 17.32).
TEST(ChamberVolumes, ExactAreasOfPrismsWhoseFlanksChangeAlongX)
{
    PrismMesh housing, rotor;
    housing.Add(Circle(10, 3600), 0, 2);
    rotor.Add(Rotor(10, 5), 0, 1);  // middle at radius 5 on the straight chord: a plain triangle
    rotor.Add(Rotor(10, 4), 1, 2);
    const auto v = ChamberVolumes::Measure(housing.Desc(), {}, rotor.Desc());
    ASSERT_TRUE(v) << v.Reason();
    EXPECT_NEAR(v->GeneratingRadius(), 10, 1e-5);
    EXPECT_NEAR(v->Eccentricity(), 0, 1e-5);
    EXPECT_NEAR(v->Width(), 2, 1e-6);

    const double sector = 1200 * 0.5 * 100 * std::sin(0.1 * kPi / 180);  // 120 degrees of the 3,600-gon
    const double plain = 0.5 * 100 * std::sin(120 * kPi / 180);
    const double dipped = 2 * 0.5 * 10 * 4 * std::sin(60 * kPi / 180);
    const double want = (sector - plain) + (sector - dipped);
    for (int chamber = 0; chamber < 3; ++chamber)
        for (double rho : {0.0, 37.3, 120.0, 359.9}) {
            SCOPED_TRACE(testing::Message() << "chamber " << chamber << " at " << rho);
            EXPECT_NEAR(v->Volume(chamber, rho), want, 1e-4);
        }
}

// Whatever the flanks, a rotor whose apices run on the epitrochoid sweeps 3 sqrt(3) e R B per
// chamber; the rotor must turn by -rho about a centre at e (cos 3 rho, -sin 3 rho) for its apices to
// stay on the curve, so a wrong turn or offset shows here at once.
TEST(ChamberVolumes, ApicesOnTheEpitrochoidSweepTheFormulasVolume)
{
    PrismMesh housing, rotor;
    housing.Add(Epitrochoid(10, 1.5, 7200), 0, 3);
    rotor.Add(Rotor(10, 3.5), 0, 3);
    const auto v = ChamberVolumes::Measure(housing.Desc(), {}, rotor.Desc());
    ASSERT_TRUE(v) << v.Reason();
    EXPECT_NEAR(v->GeneratingRadius(), 10, 1e-5);
    EXPECT_NEAR(v->Eccentricity(), 1.5, 1e-5);
    const double formula = 3 * std::sqrt(3.0) * 1.5 * 10 * 3;
    EXPECT_NEAR(v->FormulaDisplacement(), formula, 1e-3);
    for (int chamber = 0; chamber < 3; ++chamber)
        EXPECT_NEAR(Displacement(*v, chamber), formula, formula * 1e-4) << "chamber " << chamber;
}

// The engine's own housing (with the plugs in its bores) and rotor: the running surface gives R
// 27.4 and e 4, the housing is 15 wide, and the swept volume agrees with 3 sqrt(3) e R B within
// 1 %. Chamber j is largest when its flank faces -Y (rotor angle 120 j) and smallest a quarter
// turn later, at the waist away from the plugs; at the plugs' waist the bores' mouths add to it.
TEST(ChamberVolumes, TheBuiltInEngineAgreesWithTheFormula)
{
    const auto v = ChamberVolumes::MeasureBuiltin();
    ASSERT_TRUE(v) << v.Reason();
    EXPECT_NEAR(v->GeneratingRadius(), 27.4, 1e-4);
    EXPECT_NEAR(v->Eccentricity(), 4.0, 1e-4);
    EXPECT_NEAR(v->Width(), 15.0, 1e-6);

    const double formula = v->FormulaDisplacement();
    const double model = Displacement(*v, 0);
    const double difference = (model - formula) / formula;
    std::printf("chamber displacement: model %.3f, formula %.3f, difference %+.4f %%\n", model, formula,
                100 * difference);
    testing::Test::RecordProperty("displacement_difference_percent", std::to_string(100 * difference));
    EXPECT_LT(std::fabs(difference), 0.01);

    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(testing::Message() << "chamber " << j);
        double lo = 1e300, hi = -1e300, largestAt = -1;
        for (int i = 0; i < 1440; ++i) {
            const double vol = v->Volume(j, i * 0.25);
            lo = std::min(lo, vol);
            if (vol > hi) {
                hi = vol;
                largestAt = i * 0.25;
            }
        }
        // The largest lies at, or a little off, the flank's bottom positions on the -Y and the +Y
        // side: there an apex stands in a plug bore's mouth, and the part of the mouth on the
        // chamber's side belongs to it.
        EXPECT_LT(std::fabs(std::remainder(largestAt - 120.0 * j, 180.0)), 3.0) << largestAt;
        EXPECT_NEAR(v->Volume(j, 120.0 * j + 90), lo, 1e-9 * model);
        EXPECT_NEAR(hi - lo, model, 1e-6 * model);          // the three flanks are alike
        EXPECT_GT(v->Volume(j, 120.0 * j + 270), lo + 50);  // two mouths of radius 4.5, 0.73 deep
    }
}

TEST(ChamberVolumes, AnOpenSectionIsRefused)
{
    const struct {
        const char* name;
        bool housingOpen;
        const char* reason;
    } cases[] = {{"housing with a gap", true, "the housing's section at X = 0.211325 is open at 349.000000 degrees"},
                 {"rotor with a gap", false, "the rotor's section at X = 0.211325 is open at 349.000000 degrees"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> gap = Circle(10, 360);
        gap.resize(350);  // points 0 to 349 degrees, no closing edge: the rays from 349 on meet nothing
        PrismMesh housing, rotor;
        if (c.housingOpen) {
            housing.Add(gap, 0, 1, false);
            rotor.Add(Rotor(9, 4), 0, 1);
        } else {
            housing.Add(Circle(12, 360), 0, 1);
            rotor.Add(gap, 0, 1, false);
        }
        const auto v = ChamberVolumes::Measure(housing.Desc(), {}, rotor.Desc());
        ASSERT_FALSE(v);
        EXPECT_EQ(v.Reason(), c.reason);
    }
}

TEST(ChamberVolumes, MeshesWithoutVerticesOrWidthAreRefused)
{
    PrismMesh none, flat, housing, rotor;
    flat.Add(Circle(12, 360), 1, 1);
    housing.Add(Circle(12, 360), 0, 1);
    rotor.Add(Rotor(9, 4), 0, 1);
    const struct {
        const char* name;
        const PrismMesh& housing;
        const PrismMesh& rotor;
        const char* reason;
    } cases[] = {{"no housing", none, rotor, "a mesh without vertices"},
                 {"no rotor", housing, none, "a mesh without vertices"},
                 {"a housing without width", flat, rotor, "a housing without width along X"}};
    for (const auto& c : cases) {
        const auto v = ChamberVolumes::Measure(c.housing.Desc(), {}, c.rotor.Desc());
        ASSERT_FALSE(v) << c.name;
        EXPECT_EQ(v.Reason(), c.reason) << c.name;
    }
}
