// The built-in engine's cycle read from its meshes: the ports where the passages meet the running
// surface and the apices' passing of their edges, how long the ports stay open, the dead centres and
// strokes of the volume curve, and the compression ratios, geometric and effective, with the figures
// printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "analysis/engine_measurement.h"
#include "analysis/engine_strokes.h"
#include "analysis/ideal_cycle.h"
#include "analysis/port_timing.h"
#include "analysis/rotor_kinematics.h"
#include "base/angles.h"

namespace {
class EngineCycle : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Result<ChamberVolumes> measured = ChamberVolumes::MeasureBuiltin();
        ASSERT_TRUE(measured) << measured.Reason();
        s_chambers = new ChamberVolumes(std::move(*measured));
    }
    static void TearDownTestSuite() { delete s_chambers; }
    static const ChamberVolumes& Chambers() { return *s_chambers; }
    static DeadCentres DeadCentresOf(int chamber)
    {
        const std::vector<double> curve = ChamberVolumeCurve(Chambers(), chamber);
        return FindDeadCentres(curve, FiringHalf(Chambers(), chamber, curve, Plugs()));
    }
    static const MeshDesc& Plugs() { return kBuiltinMeshes[static_cast<int>(PartId::PlugElectrode)]; }

private:
    static const ChamberVolumes* s_chambers;
};
const ChamberVolumes* EngineCycle::s_chambers = nullptr;

double Wrapped(double shaft) { return std::fmod(shaft + 2 * kCycleShaftDegrees, kCycleShaftDegrees); }
}  // namespace

// Where the intake runner's and the exhaust pipe's tubes meet the running surface, in housing
// parameters (the epitrochoid's a): the tubes end in ovals at y = +-12.7 (6.2 deep), z = 22.9, so
// the ports lie about a = 46 to 60 and its mirror image 120 to 134, and a chamber at chamber angle
// c spans a = 120 - c to 240 - c. The chamber angles follow (shaft = 3 x chamber angle): intake
// opens about 60 and is covered about 194, exhaust opens about 346 and is covered at 120.
TEST_F(EngineCycle, PortsOpenAndCloseWhereTheTubesMeetTheRunningSurface)
{
    const auto timing = MeasureBuiltinPortTiming(Chambers());
    ASSERT_TRUE(timing) << timing.Reason();
    const double a[4] = {HousingParameter(Chambers(), timing->intake.fromAngle),
                         HousingParameter(Chambers(), timing->intake.toAngle),
                         HousingParameter(Chambers(), timing->exhaust.fromAngle),
                         HousingParameter(Chambers(), timing->exhaust.toAngle)};
    std::printf("ports in housing parameters: intake %.2f to %.2f, exhaust %.2f to %.2f\n", a[0], a[1], a[2], a[3]);
    for (auto [got, about] : {std::pair{a[0], 46.0}, {a[1], 60.0}, {a[2], 120.0}, {a[3], 134.0}})
        EXPECT_NEAR(got, about, 2.0);
    // The exhaust tube is the intake's mirror image in y: a goes to 180 - a.
    EXPECT_NEAR(a[2], 180 - a[1], 0.05);
    EXPECT_NEAR(a[3], 180 - a[0], 0.05);

    const PortEvents& e = timing->events;
    const struct {
        const char* name;
        double shaft;
        double aboutChamberAngle;
    } cases[] = {{"intake opens", e.intakeOpens, 60},
                 {"intake closes", e.intakeCloses, 194},
                 {"exhaust opens", e.exhaustOpens, 346},
                 {"exhaust closes", e.exhaustCloses, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::printf("%s at shaft %.2f (chamber angle %.2f, about %.0f)\n", c.name, c.shaft, c.shaft / 3,
                    c.aboutChamberAngle);
        EXPECT_NEAR(c.shaft / 3, c.aboutChamberAngle, 3.0);
    }
    // Each event is an apex standing on a port's edge.
    const int leading = ChamberVolumes::LeadingApex(0), trailing = ChamberVolumes::TrailingApex(0);
    const struct {
        double shaft;
        int apex;
        double edge;
    } onEdge[] = {{e.intakeOpens, leading, timing->intake.toAngle},
                  {e.intakeCloses, trailing, timing->intake.fromAngle},
                  {e.exhaustOpens, leading, timing->exhaust.toAngle},
                  {e.exhaustCloses, trailing, timing->exhaust.fromAngle}};
    for (const auto& c : onEdge) {
        double y, z;
        Chambers().ApexPosition(c.apex, c.shaft / 3, &y, &z);
        EXPECT_NEAR(std::remainder(Degrees(std::atan2(z, y)) - c.edge, 360.0), 0, 1e-6) << c.shaft;
    }
    // The other chambers follow a third of a rotor turn apart.
    for (int chamber = 1; chamber < 3; ++chamber) {
        const PortEvents later = EventsOf(Chambers(), chamber, timing->intake, timing->exhaust);
        for (auto [got, first] : {std::pair{later.intakeOpens, e.intakeOpens},
                                  {later.intakeCloses, e.intakeCloses},
                                  {later.exhaustOpens, e.exhaustOpens},
                                  {later.exhaustCloses, e.exhaustCloses}})
            EXPECT_NEAR(std::remainder(got - first - 360.0 * chamber, 1080.0), 0, 1e-6) << "chamber " << chamber;
    }
}

// An apex passes the angle it stands at: apex k at rotor angle rho is found again at shaft 3 rho.
TEST_F(EngineCycle, AnApexIsFoundWhereItStands)
{
    for (int apex = 0; apex < 3; ++apex)
        for (double rho : {0.5, 47.3, 120.0, 200.25, 359.0}) {
            double y, z;
            Chambers().ApexPosition(apex, rho, &y, &z);
            EXPECT_NEAR(ApexPassingShaftAngle(Chambers(), apex, Degrees(std::atan2(z, y))), 3 * rho, 1e-6)
                << "apex " << apex << " at " << rho;
        }
}

// The first chamber's top dead centres: at shaft 270 on the ports' side, where the curve is smallest,
// and at 810 at the plugs, where the bores' mouths add about 109 and the charge fires. The charge is
// compressed from the bottom dead centre before 810, so the compression ratio is about 8.70; the
// smallest volume's ratio, 9.65, compresses nothing.
TEST_F(EngineCycle, TheChargeIsCompressedToTheFiringDeadCentre)
{
    const std::vector<double> curve = ChamberVolumeCurve(Chambers(), 0);
    const DeadCentres d = DeadCentresOf(0);
    std::printf("dead centres: overlap %d (%.2f), bottom %d (%.2f), firing %d (%.2f), bottom %d (%.2f); "
                "compression ratio %.4f, overlap %.4f\n",
                d.overlapTop.shaftAngle, d.overlapTop.volume, d.intakeBottom.shaftAngle, d.intakeBottom.volume,
                d.firingTop.shaftAngle, d.firingTop.volume, d.expansionBottom.shaftAngle, d.expansionBottom.volume,
                CompressionRatio(d), OverlapVolumeRatio(d));
    EXPECT_EQ(d.overlapTop.shaftAngle, 270);
    EXPECT_EQ(d.firingTop.shaftAngle, 810);
    EXPECT_NEAR(d.intakeBottom.shaftAngle, 540, 9);  // an apex stands in a plug bore's mouth there
    EXPECT_NEAR(Wrapped(d.expansionBottom.shaftAngle + 540), 540, 9);
    const double lo = *std::min_element(curve.begin(), curve.end()), hi = *std::max_element(curve.begin(), curve.end());
    EXPECT_EQ(d.overlapTop.volume, lo);
    EXPECT_EQ(d.firingTop.volume, curve[810]);
    EXPECT_NEAR(d.firingTop.volume - lo, 109, 3);
    EXPECT_EQ(d.intakeBottom.volume, *std::max_element(curve.begin() + 270, curve.begin() + 811));
    EXPECT_NEAR(CompressionRatio(d), 8.70, 0.01);
    EXPECT_NEAR(OverlapVolumeRatio(d), hi / lo, 1e-12);

    // The other chambers run the same cycle a third of a rotor turn later.
    for (int chamber = 1; chamber < 3; ++chamber) {
        const DeadCentres later = DeadCentresOf(chamber);
        EXPECT_EQ(later.firingTop.shaftAngle, (810 + 360 * chamber) % 1080) << "chamber " << chamber;
        EXPECT_EQ(later.overlapTop.shaftAngle, (270 + 360 * chamber) % 1080) << "chamber " << chamber;
        EXPECT_NEAR(CompressionRatio(later), CompressionRatio(d), 1e-6);
    }
}

// The textbook strokes run from dead centre to dead centre: exhaust up to 270, intake to the bottom
// near 540, compression to 810, expansion to the bottom near 1080; each begins at its dead centre.
TEST_F(EngineCycle, TheFourStrokesRunBetweenTheDeadCentres)
{
    const DeadCentres d = DeadCentresOf(0);
    const double bottom = d.intakeBottom.shaftAngle, last = d.expansionBottom.shaftAngle;
    const struct {
        double shaft;
        EngineStroke stroke;
    } cases[] = {{0, EngineStroke::Exhaust},          {269, EngineStroke::Exhaust},
                 {270, EngineStroke::Intake},         {bottom - 1.0, EngineStroke::Intake},
                 {bottom, EngineStroke::Compression}, {809, EngineStroke::Compression},
                 {810, EngineStroke::Expansion},      {last - 0.5, EngineStroke::Expansion},
                 {last, EngineStroke::Exhaust},       {1080, EngineStroke::Exhaust}};
    for (const auto& c : cases)
        EXPECT_STREQ(EngineStrokeName(StrokeAt(d, c.shaft)), EngineStrokeName(c.stroke)) << "shaft " << c.shaft;

    const std::vector<StrokeSpan> spans = StrokeSpans(d);
    ASSERT_EQ(spans.size(), 4u);
    double total = 0;
    for (const StrokeSpan& s : spans) {
        EXPECT_NEAR(s.to - s.from, 270, 5) << EngineStrokeName(s.stroke);
        EXPECT_EQ(StrokeAt(d, s.from), s.stroke);
        EXPECT_EQ(StrokeAt(d, s.to - 0.5), s.stroke);
        total += s.to - s.from;
    }
    EXPECT_EQ(total, kCycleShaftDegrees);
}

// How long the ports stay open, against the trochoid's closed form: apex k stands at housing
// parameter 120 k - rho, so the leading apex reaches a port's larger edge 120 rotor degrees before the
// trailing apex leaves its smaller one, and a port of parameters a0 to a1 is open for
// 3 (120 + a1 - a0) shaft degrees; both ports together while the leading apex has passed the intake's
// larger edge and the trailing apex has not yet passed the exhaust's smaller one. The meshes' apices
// run on the running surface: the events agree with it to a few millionths of a degree.
TEST_F(EngineCycle, PortsStayOpenAsTheTrochoidTimesThem)
{
    const auto timing = MeasureBuiltinPortTiming(Chambers());
    ASSERT_TRUE(timing) << timing.Reason();
    const auto a = [&](double angle) { return HousingParameter(Chambers(), angle); };
    const PortDurations d = DurationsOf(timing->events);
    std::printf("open: intake %.3f, exhaust %.3f, overlap %.3f shaft degrees\n", d.intake, d.exhaust, d.overlap);
    EXPECT_NEAR(d.intake, 3 * (120 + a(timing->intake.toAngle) - a(timing->intake.fromAngle)), 1e-4);
    EXPECT_NEAR(d.exhaust, 3 * (120 + a(timing->exhaust.toAngle) - a(timing->exhaust.fromAngle)), 1e-4);
    EXPECT_NEAR(d.overlap, 3 * (120 - (a(timing->exhaust.fromAngle) - a(timing->intake.toAngle))), 1e-4);

    // The phases the ports make, from the start of the cycle: the exhaust open alone until the intake
    // opens, both until the exhaust closes, the intake alone until it closes, then the charge shut in,
    // compressed to the firing dead centre and expanding until the exhaust opens.
    const PortEvents& e = timing->events;
    const std::vector<PortPhaseSpan> phases = PortPhaseSpans(e, 810);
    const struct {
        PortPhase phase;
        double from, to;
    } expected[] = {{PortPhase::Exhaust, 0, e.intakeOpens},
                    {PortPhase::Overlap, e.intakeOpens, e.exhaustCloses},
                    {PortPhase::Intake, e.exhaustCloses, e.intakeCloses},
                    {PortPhase::Compression, e.intakeCloses, 810},
                    {PortPhase::Expansion, 810, e.exhaustOpens},
                    {PortPhase::Exhaust, e.exhaustOpens, 1080}};
    ASSERT_EQ(phases.size(), std::size(expected));
    for (size_t i = 0; i < phases.size(); ++i) {
        EXPECT_EQ(phases[i].phase, expected[i].phase) << i;
        EXPECT_DOUBLE_EQ(phases[i].from, expected[i].from) << i;
        EXPECT_DOUBLE_EQ(phases[i].to, expected[i].to) << i;
    }

    // Spans taken round the cycle, shared or not.
    const struct {
        double from1, to1, from2, to2, span1, shared;
    } cases[] = {
        {100, 300, 200, 400, 200, 100}, {1000, 100, 50, 200, 180, 50},  // the first runs round the end
        {100, 300, 1000, 150, 200, 50},                                 // the second does
        {100, 300, 400, 500, 200, 0},   {1000, 200, 900, 1070, 280, 70},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SpanRoundCycle(c.from1, c.to1), c.span1);
        EXPECT_DOUBLE_EQ(SharedRoundCycle(c.from1, c.to1, c.from2, c.to2), c.shared) << c.from1 << " " << c.from2;
        EXPECT_DOUBLE_EQ(SharedRoundCycle(c.from2, c.to2, c.from1, c.to1), c.shared) << c.from1 << " " << c.from2;
    }
}

// The effective ratios are the ones the cycle's pressures follow: compressed on p V^n = const from the
// intake's closing, p rises by the effective compression ratio to the n; expanded to the exhaust's
// opening, it falls by the effective expansion ratio to the n. Both lie below the geometric ratio,
// since the intake closes after the bottom dead centre and the exhaust opens before the next.
TEST(EngineMeasurement, TheEffectiveRatiosAreTheOnesThePressuresFollow)
{
    const auto m = MeasureBuiltinEngine();
    ASSERT_TRUE(m) << m.Reason();
    CycleSettings s;
    s.exponent = 1.3;
    const auto c = RunIdealCycle([&](double shaft) { return m->VolumeAt(shaft); }, m->IdealCycleEvents(), s,
                                 m->displacement);
    ASSERT_TRUE(c) << c.Reason();
    const double compression = m->EffectiveCompressionRatio(), expansion = m->EffectiveExpansionRatio();
    std::printf("effective compression ratio %.4f, expansion ratio %.4f, geometric %.4f\n", compression, expansion,
                CompressionRatio(m->deadCentres));
    EXPECT_NEAR(std::pow(c->compressionPressure / s.intakePressure, 1 / s.exponent), compression, 1e-9 * compression);
    EXPECT_NEAR(std::pow(c->peakPressure / c->blowdownPressure, 1 / s.exponent), expansion, 1e-9 * expansion);
    EXPECT_LT(compression, CompressionRatio(m->deadCentres));
    EXPECT_LT(expansion, CompressionRatio(m->deadCentres));
    EXPECT_GT(compression, 8);
}

// The volume at a shaft angle, from the curve at whole degrees and computed between them, is the
// chamber's own volume there, bit for bit, at the curve's ends and past them.
TEST(EngineMeasurement, TheVolumeAtAnAngleIsTheChambersOwn)
{
    const auto m = MeasureBuiltinEngine();
    ASSERT_TRUE(m) << m.Reason();
    for (double shaft : {0.0, 1.0, 2.0, 539.0, 540.0, 1079.0, 1080.0, 0.5, 717.25, 1079.999, 1081.0, -1.0, 2160.0})
        EXPECT_EQ(m->VolumeAt(shaft), m->chambers->Volume(0, RotorAngle(shaft))) << shaft;
}
