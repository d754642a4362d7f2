// The working-chamber outlines: the worked values, closure between neighbouring chambers, the
// rear rotor as the point reflection of the front one, a full turn giving the same points, the
// housing points on the epitrochoid and the flank ends near the apexes over a sweep of angles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "render/chamber_outlines.h"

namespace {
struct YZ {
    float y;
    float z;
};

// Sets the rotor angle before deriving the shaft angle from it; the outline calls need both, so
// they come after this.
std::unique_ptr<ViewState> AtRotorAngle(float rho)
{
    auto vs = NewViewState();
    vs->m_rotorAngle = rho;
    DeriveShaftAngle(*vs);
    return vs;
}

// The six calls in the order the stroke display makes them.
void ComputeAll(ViewState& vs)
{
    // The phase goes with the slot: 0, 120 and 240 for slots 1, 2 and 3 in both banks. Together
    // the calls fill entries 0 to 5, which the tests then index by chamber.
    ComputeFrontChamberOutline(vs, 0.0f, 1);
    ComputeFrontChamberOutline(vs, 120.0f, 2);
    ComputeFrontChamberOutline(vs, 240.0f, 3);
    ComputeRearChamberOutline(vs, 0.0f, 1);
    ComputeRearChamberOutline(vs, 120.0f, 2);
    ComputeRearChamberOutline(vs, 240.0f, 3);
}

YZ Housing(const ViewState& vs, int k, int j)
{
    return {vs.m_chamberHousingPts[k][j][0], vs.m_chamberHousingPts[k][j][1]};
}
YZ Flank(const ViewState& vs, int k, int j) { return {vs.m_chamberFlankPts[k][j][0], vs.m_chamberFlankPts[k][j][1]}; }

// P(alpha) = 27 u(alpha) + 4 u(3 alpha), in double precision.
void Epitrochoid(double alphaDeg, double* y, double* z)
{
    // At 120 degrees this gives y = 27 x -0.5 + 4 = -9.5 and z = 27 x 0.866 + 0 = 23.383, the
    // first housing point of chamber 0 at rho 0.
    const double a = alphaDeg * M_PI / 180.0;
    *y = 27.0 * std::cos(a) + 4.0 * std::cos(3.0 * a);
    *z = 27.0 * std::sin(a) + 4.0 * std::sin(3.0 * a);
}

::testing::AssertionResult Near(YZ got, double wantY, double wantZ, double tol)
{
    // Each coordinate is held to the tolerance by itself, not the distance between the points. A
    // NaN makes the comparison false and so counts as a failure.
    if (std::fabs(got.y - wantY) <= tol && std::fabs(got.z - wantZ) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.y << ", " << got.z << "), want (" << wantY << ", " << wantZ
                                         << ") within " << tol;
}
}  // namespace

TEST(ChamberOutlines, WorkedValues)
{
    // The table values are rounded to three decimals.
    constexpr float kTol = 0.0006f;
    const struct {
        const char* name;
        float rho;
        // The shaft turns three times as fast as the rotor, so rho 90 goes with 270.
        float sigma;
        int chamber;
        YZ h0, h6, h12, f0, f6, f12;
        // clang-format off
    } cases[] = {
        {"rho 0, chamber 0", 0, 0, 0, {-9.5f, 23.383f}, {-31, 0}, {-9.5f, -23.383f},
         {-9.329f, 22.483f}, {-14.312f, -0.241f}, {-9.123f, -22.920f}},
        {"rho 0, chamber 3", 0, 0, 3, {9.5f, -23.383f}, {31, 0}, {9.5f, 23.383f},
         {9.329f, -22.483f}, {14.312f, 0.241f}, {9.123f, 22.920f}},
        {"rho 90, chamber 0", 90, 270, 0, {23.383f, 17.5f}, {0, 23}, {-23.383f, 17.5f},
         {22.483f, 17.329f}, {-0.241f, 22.312f}, {-22.920f, 17.123f}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = AtRotorAngle(c.rho);
        // Checked first and as an assertion, because the outline values in the row hold for this
        // shaft angle only.
        ASSERT_EQ(vs->m_shaftAngle, c.sigma);
        ComputeAll(*vs);
        EXPECT_TRUE(Near(Housing(*vs, c.chamber, 0), c.h0.y, c.h0.z, kTol));
        EXPECT_TRUE(Near(Housing(*vs, c.chamber, 6), c.h6.y, c.h6.z, kTol));
        EXPECT_TRUE(Near(Housing(*vs, c.chamber, 12), c.h12.y, c.h12.z, kTol));
        EXPECT_TRUE(Near(Flank(*vs, c.chamber, 0), c.f0.y, c.f0.z, kTol));
        EXPECT_TRUE(Near(Flank(*vs, c.chamber, 6), c.f6.y, c.f6.z, kTol));
        EXPECT_TRUE(Near(Flank(*vs, c.chamber, 12), c.f12.y, c.f12.z, kTol));
    }
}

TEST(ChamberOutlines, OtherFrontChambersAtRhoZeroSpanTheirHousingArcs)
{
    constexpr float kTol = 0.0006f;
    auto vs = AtRotorAngle(0);
    ComputeAll(*vs);
    // Chamber 1 runs over housing parameters 240 to 360, chamber 2 over 0 to 120.
    EXPECT_TRUE(Near(Housing(*vs, 1, 0), -9.5f, -23.383f, kTol));
    EXPECT_TRUE(Near(Housing(*vs, 1, 6), 9.5f, -23.383f, kTol));
    EXPECT_TRUE(Near(Housing(*vs, 1, 12), 31.0f, 0.0f, kTol));
    // The same point as the end of chamber 1: neighbours share an apex. Chamber 2 in turn ends at
    // (-9.5, 23.383), where chamber 0 begins, which closes the ring.
    EXPECT_TRUE(Near(Housing(*vs, 2, 0), 31.0f, 0.0f, kTol));
    EXPECT_TRUE(Near(Housing(*vs, 2, 6), 9.5f, 23.383f, kTol));
    EXPECT_TRUE(Near(Housing(*vs, 2, 12), -9.5f, 23.383f, kTol));
}

TEST(ChamberOutlines, SweepHousingOnTheEpitrochoidClosedAndMirrored)
{
    // Single-precision error at radius 31 with angles up to 600 degrees: a few 1e-5.
    constexpr double kTol = 2e-4;
    const float phases[3] = {0.0f, 120.0f, 240.0f};
    // The step does not divide 360, so the last angle is 49 x 7.25 = 355.25. The full turn itself
    // has its own test below.
    for (float rho = 0.0f; rho <= 360.0f; rho += 7.25f) {
        SCOPED_TRACE(rho);
        auto vs = AtRotorAngle(rho);
        ComputeAll(*vs);
        for (int k = 0; k < 6; ++k) {
            const bool rear = k >= 3;
            const double x = phases[k % 3];
            for (int j = 0; j < 13; ++j) {
                // Front, rho 90, chamber 0, point 6: 0 + 60 - 90 + 120 = 90 degrees, which is (0,
                // 23). The rear angle is 180 less than the front one for the same phase and point.
                // Three times that is 540, again half a turn, so both terms change sign and the
                // point is reflected through the origin.
                const double alpha = rear ? x + 10.0 * j - (rho + 60.0) : x + 10.0 * j - rho + 120.0;
                double y, z;
                Epitrochoid(alpha, &y, &z);
                EXPECT_TRUE(Near(Housing(*vs, k, j), y, z, kTol)) << "chamber " << k << " point " << j;
            }
            // Closure: the trailing apex is the leading apex of the chamber that follows.
            const int follower = (k % 3 == 2) ? k - 2 : k + 1;
            // The order wraps within a bank: 0, 1, 2 and back to 0 at the front, 3, 4, 5 and back
            // to 3 at the rear.
            const YZ last = Housing(*vs, k, 12);
            EXPECT_TRUE(Near(Housing(*vs, follower, 0), last.y, last.z, kTol)) << "chamber " << k;
        }
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 13; ++j) {
                const YZ h = Housing(*vs, k, j), f = Flank(*vs, k, j);
                EXPECT_TRUE(Near(Housing(*vs, k + 3, j), -h.y, -h.z, kTol)) << "chamber " << k << " point " << j;
                // The flank has no formula of its own in this sweep, so the reflection is what
                // ties the rear flank to the front one here.
                EXPECT_TRUE(Near(Flank(*vs, k + 3, j), -f.y, -f.z, kTol)) << "chamber " << k << " point " << j;
            }
        }
    }
}

TEST(ChamberOutlines, SweepFlankEndsLieJustInsideTheApexes)
{
    // The first flank point is 26.14 from the rotor centre, the last 26.41; about 0.92 and 0.60
    // from the apex points, and the flank's middle 18.31 from the centre.
    for (float rho = 0.0f; rho <= 360.0f; rho += 11.5f) {
        SCOPED_TRACE(rho);
        auto vs = AtRotorAngle(rho);
        ComputeAll(*vs);
        // The rotor centre circles at radius 4, against the sign of the shaft angle. At rho 0 the
        // front centre is (4, 0) and the rear one (-4, 0), so distances must be taken from the
        // centre of the chamber's own rotor.
        const double a = -vs->m_shaftAngle * M_PI / 180.0;
        for (int k = 0; k < 6; ++k) {
            const double sign = k < 3 ? 1.0 : -1.0;
            const double cy = sign * 4.0 * std::cos(a), cz = sign * 4.0 * std::sin(a);
            auto dist = [&](YZ p) { return std::hypot(p.y - cy, p.z - cz); };
            auto gap = [](YZ p, YZ q) { return std::hypot(p.y - q.y, p.z - q.z); };
            EXPECT_NEAR(dist(Flank(*vs, k, 0)), 26.14, 0.01) << "chamber " << k;
            EXPECT_NEAR(dist(Flank(*vs, k, 12)), 26.41, 0.01) << "chamber " << k;
            EXPECT_NEAR(dist(Flank(*vs, k, 6)), 18.313, 0.01) << "chamber " << k;
            // Only points 0 and 12 are apexes at radius 27. Between them the housing lies further
            // out: at rho 0 point 6 of chamber 0 is (-31, 0), 35 from the centre (4, 0).
            EXPECT_NEAR(dist(Housing(*vs, k, 0)), 27.0, 0.001) << "chamber " << k;
            EXPECT_NEAR(dist(Housing(*vs, k, 12)), 27.0, 0.001) << "chamber " << k;
            EXPECT_NEAR(gap(Flank(*vs, k, 0), Housing(*vs, k, 0)), 0.92, 0.01) << "chamber " << k;
            EXPECT_NEAR(gap(Flank(*vs, k, 12), Housing(*vs, k, 12)), 0.60, 0.01) << "chamber " << k;
        }
    }
}

TEST(ChamberOutlines, FullTurnGivesTheSamePoints)
{
    auto zero = AtRotorAngle(0.0f);
    auto full = AtRotorAngle(360.0f);
    // The shaft angle stays 360 here and is not reduced to 0. The two states therefore start from
    // different inputs, and equal points are a real result.
    ASSERT_EQ(full->m_shaftAngle, 360.0f);
    ComputeAll(*zero);
    ComputeAll(*full);
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 13; ++j) {
            SCOPED_TRACE(testing::Message() << "chamber " << k << " point " << j);
            const YZ h = Housing(*zero, k, j), f = Flank(*zero, k, j);
            // A tolerance is needed because sines and cosines of angles a full turn apart do not
            // come out bit for bit equal in single precision.
            EXPECT_TRUE(Near(Housing(*full, k, j), h.y, h.z, 2e-4f));
            EXPECT_TRUE(Near(Flank(*full, k, j), f.y, f.z, 2e-4f));
        }
}

TEST(ChamberOutlines, EachCallWritesOnlyItsChamberAndBadSlotsNothing)
{
    const struct {
        const char* name;
        bool rear;
        float phase;
        int slot;
        // Index of the one chamber that may change: a front slot writes slot - 1, a rear slot
        // writes slot + 2. With -1 the test k != written holds for all six, so none may change.
        int written;  // -1: none
    } cases[] = {
        {"front slot 0", false, 0, 0, -1}, {"front slot 4", false, 0, 4, -1},  {"rear slot 0", true, 0, 0, -1},
        {"rear slot 4", true, 240, 4, -1}, {"front slot 2", false, 120, 2, 1}, {"rear slot 1", true, 0, 1, 3},
        {"rear slot 3", true, 240, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = AtRotorAngle(30.0f);
        // Fills the floats with a huge finite value, about 3.4e38, that no outline point comes
        // near, so a write shows up as changed bytes.
        std::memset(vs->m_chamberHousingPts, 0x7f, sizeof vs->m_chamberHousingPts);
        std::memset(vs->m_chamberFlankPts, 0x7f, sizeof vs->m_chamberFlankPts);
        // Has to be copied after the fill and before the call, or the comparison below would
        // report the fill itself as a change.
        auto before = std::make_unique<ViewState>(*vs);
        if (c.rear)
            ComputeRearChamberOutline(*vs, c.phase, c.slot);
        else
            ComputeFrontChamberOutline(*vs, c.phase, c.slot);
        for (int k = 0; k < 6; ++k) {
            // Untouched means the same bits, so the floats are compared as bytes.
            // NOLINTBEGIN(bugprone-suspicious-memory-comparison)
            const bool same = std::memcmp(vs->m_chamberHousingPts[k], before->m_chamberHousingPts[k],
                                          sizeof vs->m_chamberHousingPts[k]) == 0 &&
                              std::memcmp(vs->m_chamberFlankPts[k], before->m_chamberFlankPts[k],
                                          sizeof vs->m_chamberFlankPts[k]) == 0;
            // NOLINTEND(bugprone-suspicious-memory-comparison)
            EXPECT_EQ(same, k != c.written) << "chamber " << k;
        }
    }
}
