// How far the ports open: a footprint's area between two apex lines against the closed form of a
// rectangle and a triangle, the built-in ports' open area against a count of points on a fine grid
// inside the outline and the chamber, and the time-area against its closed form: every point of a
// port is open to a chamber for exactly a third of a rotor turn (from the leading apex's passing to
// the trailing apex's), so the time-area is 360 shaft degrees times the port's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/engine_measurement.h"
#include "analysis/port_area.h"

TEST(PortArea, AFootprintsAreaBetweenTwoLinesIsTheClosedForms)
{
    // A rectangle 2 long in s and 3 wide in x, from s = 10 to 12; a right triangle with its legs
    // on s = 0 (x from 0 to 4) and x = 0 (s from 0 to 2): its width at s is 4 (1 - s / 2).
    const PortFootprint rectangle({{10, 0}, {12, 0}, {12, 3}, {10, 3}});
    const PortFootprint triangle({{0, 0}, {2, 0}, {0, 4}});
    const auto strip = [](double from, double to) {
        const auto f = [](double s) { return 4 * (s - s * s / 4); };  // the triangle's area from 0 to s
        from = std::clamp(from, 0.0, 2.0);
        to = std::clamp(to, 0.0, 2.0);
        return to > from ? f(to) - f(from) : 0.0;
    };
    const struct {
        const char* name;
        double from, to, rectangle;
    } cases[] = {
        {"covering", 0, 20, 6},
        {"inside", 10.5, 11, 1.5},
        {"over its start", 9, 10.25, 0.75},
        {"over its end", 11.5, 13, 1.5},
        {"before it", 0, 10, 0},
        {"after it", 12, 30, 0},
        {"backwards", 11, 10.5, 0},
        {"the triangle's middle", 0.5, 1.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(rectangle.AreaBetween(c.from, c.to), c.rectangle, 1e-12);
        EXPECT_NEAR(triangle.AreaBetween(c.from, c.to), strip(c.from, c.to), 1e-12);
    }
    EXPECT_DOUBLE_EQ(rectangle.Area(), 6);
    EXPECT_DOUBLE_EQ(triangle.Area(), 4);
}

namespace {
// Whether (s, x) lies inside a polygon, by counting the crossings of a ray towards larger x.
bool Inside(const std::vector<std::pair<double, double>>& c, double s, double x)
{
    bool in = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i].first > s) != (c[j].first > s) &&
            x < c[j].second + (s - c[j].first) * (c[i].second - c[j].second) / (c[i].first - c[j].first))
            in = !in;
    return in;
}
}  // namespace

class BuiltinPorts : public testing::Test {
protected:
    static void SetUpTestSuite() { s_engine = new EngineMeasurement(*MeasureBuiltinEngine()); }
    static void TearDownTestSuite() { delete s_engine; }
    static const EngineMeasurement& Engine() { return *s_engine; }

private:
    static const EngineMeasurement* s_engine;
};
const EngineMeasurement* BuiltinPorts::s_engine = nullptr;

TEST_F(BuiltinPorts, TheOpenAreaIsThePortsOutlineInsideTheChamber)
{
    const ChamberVolumes& chambers = *Engine().chambers;
    const PortOpening& opening = Engine().ports.intake;
    const PortFootprint port(chambers, opening);
    // The outline in (s, x) as the test unrolls it: each corner's housing parameter, the running
    // surface's length to it by summed chords.
    const double R = chambers.GeneratingRadius(), e = chambers.Eccentricity();
    const auto length = [&](double toDegrees) {
        constexpr int n = 100000;
        double s = 0;
        for (int i = 0; i < n; ++i) {
            const auto p = [&](double deg) { return TrochoidPoint(R, e, Radians(deg)); };
            const PlanePoint a = p(toDegrees * i / n), b = p(toDegrees * (i + 1) / n);
            s += std::hypot(b.y - a.y, b.z - a.z);
        }
        return s;
    };
    std::vector<std::pair<double, double>> outline;
    for (const PortOpening::Corner& c : opening.outline)
        outline.push_back({length(HousingParameter(chambers, c.angle)), c.x});
    for (double shaft : {150.0, 176.5, 180.0, 250.0, 400.0, 560.0, 578.0}) {
        SCOPED_TRACE(shaft);
        const ChamberWindow w = ChamberWindowAt(chambers, 0, shaft);
        // A grid of points over the outline's box, counted where inside both.
        double s0 = 1e300, s1 = -1e300, x0 = 1e300, x1 = -1e300;
        for (const auto& [s, x] : outline) {
            s0 = std::min(s0, s), s1 = std::max(s1, s), x0 = std::min(x0, x), x1 = std::max(x1, x);
        }
        constexpr int n = 1000;
        const double ds = (s1 - s0) / n, dx = (x1 - x0) / n;
        long count = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double s = s0 + (i + 0.5) * ds, x = x0 + (j + 0.5) * dx;
                const bool inChamber = (s > w.from && s < w.to) || (s + w.turn > w.from && s + w.turn < w.to);
                count += inChamber && Inside(outline, s, x);
            }
        const double counted = count * ds * dx;
        std::printf("shaft %.1f: open %.5f, counted %.5f\n", shaft, OpenArea(port, w), counted);
        EXPECT_NEAR(OpenArea(port, w), counted, 5e-4 * port.Area());
    }
}

TEST_F(BuiltinPorts, EachPortIsOpenFor360ShaftDegreesAtEveryPoint)
{
    const PortAreas a = MeasurePortAreas(*Engine().chambers, Engine().ports, 0);
    const PortDurations open = DurationsOf(Engine().ports.events);
    std::printf("ports: intake %.4f (peak %.4f, time-area %.3f), exhaust %.4f (peak %.4f, time-area %.3f), "
                "overlap time-area %.3f (peak %.4f)\n",
                a.intakeArea, a.intakePeak, a.intakeTimeArea, a.exhaustArea, a.exhaustPeak, a.exhaustTimeArea,
                a.overlapTimeArea, a.overlapPeak);
    const struct {
        const char* name;
        double area, peak, timeArea;
        const std::vector<double>& curve;
        double opens, closes;
    } ports[] = {
        {"intake", a.intakeArea, a.intakePeak, a.intakeTimeArea, a.intake, Engine().ports.events.intakeOpens,
         Engine().ports.events.intakeCloses},
        {"exhaust", a.exhaustArea, a.exhaustPeak, a.exhaustTimeArea, a.exhaust, Engine().ports.events.exhaustOpens,
         Engine().ports.events.exhaustCloses},
    };
    for (const auto& p : ports) {
        SCOPED_TRACE(p.name);
        EXPECT_GT(p.area, 10);
        EXPECT_NEAR(p.timeArea, 360 * p.area, 1e-5 * 360 * p.area);
        EXPECT_NEAR(p.peak, p.area, 1e-9 * p.area);  // the whole port lies inside the chamber at some time
        // Open between its events, shut outside them (a degree's margin at each).
        ASSERT_EQ(p.curve.size(), 1081u);
        for (int d = 0; d <= 1080; ++d) {
            const double into = SpanRoundCycle(p.opens, d), before = SpanRoundCycle(d, p.opens);
            const double span = SpanRoundCycle(p.opens, p.closes);
            if (into > 1 && into < span - 1) {
                EXPECT_GT(p.curve[d], 0) << d;
            } else if (into > span + 1 && before > 1) {
                EXPECT_EQ(p.curve[d], 0) << d;
            }
        }
    }
    // The overlap's way through the chamber is the smaller port's, while both are open.
    EXPECT_GT(a.overlapTimeArea, 0);
    EXPECT_LT(a.overlapTimeArea, std::min(a.intakeTimeArea, a.exhaustTimeArea) * open.overlap / open.intake);
    EXPECT_LE(a.overlapPeak, std::min(a.intakePeak, a.exhaustPeak));
}
