// velkor-render's plots against the shaft angle, read back: the port plot's curves where its frame
// puts the ports' open areas and its overlap shaded only while both are open; the torque plot's
// engine curve where its frame puts the gas torque, and its mean line; with --scale, the same
// curves in mm² and N m.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <QImage>

#include "analysis/engine_measurement.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tools/render/reports/port_plot.h"
#include "tools/render/reports/torque_plot.h"
#include "tools/render/reports/volume_plot.h"

namespace {
class ShaftPlots : public ScratchFolderTest {
protected:
    ShaftPlots() : ScratchFolderTest("velkor-shaft-plots") {}
    static void SetUpTestSuite() { s_engine = new EngineMeasurement(*MeasureBuiltinEngine()); }
    static void TearDownTestSuite() { delete s_engine; }
    static const EngineMeasurement& Engine() { return *s_engine; }
    QImage Plot(const std::vector<std::string>& args, const char* name)
    {
        std::vector<std::string> all = args;
        all.push_back((m_dir / name).string());
        const ProgramResult r = RunProgram(VELKOR_RENDER, all, {}, m_dir.string());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return QImage(QString::fromStdString((m_dir / name).string())).convertToFormat(QImage::Format_RGB32);
    }

private:
    static const EngineMeasurement* s_engine;
};
const EngineMeasurement* ShaftPlots::s_engine = nullptr;

int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether a colour lies within `reach` pixels of a point up or down, and `across` pixels either side
// (a dashed line's gaps are 4 pixels long).
bool ShowsNear(const QImage& image, QPointF at, QColor colour, int reach, int across = 1)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -across; dx <= across; ++dx)
            if (Distance(image.pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy), colour) < 90)
                return true;
    return false;
}
}  // namespace

TEST_F(ShaftPlots, ThePortPlotDrawsTheOpenAreasAndShadesTheOverlap)
{
    const PortAreas a = MeasurePortAreas(*Engine().chambers, Engine().ports, 0);
    for (bool scaled : {false, true}) {
        SCOPED_TRACE(scaled ? "in mm2" : "in model units");
        const QImage plot = scaled ? Plot({"--scale", "3.83", "--plot-ports"}, "ports-mm.png")
                                   : Plot({"--plot-ports"}, "ports.png");
        ASSERT_EQ(plot.size(), QSize(kShaftPlotWidth, kShaftPlotHeight));
        const ShaftPlotFrame frame = PortPlotFrame(a);  // in model units, as both plots place their curves
        // Each curve where its area is, at degrees clear of the marks where the other curve (drawn over
        // the intake's) is not in the way.
        for (int d : {200, 380, 460, 560, 575})
            EXPECT_TRUE(ShowsNear(plot, frame.At(d, a.intake[d]), kIntakeAreaColour, 2)) << "intake at " << d;
        for (int d : {200, 340, 355, 700, 1060})
            EXPECT_TRUE(ShowsNear(plot, frame.At(d, a.exhaust[d]), kExhaustAreaColour, 2)) << "exhaust at " << d;
        // The overlap's shade under the smaller open area while both are open, and nowhere else.
        const QColor shade(255 + (kOverlapAreaColour.red() - 255) * kOverlapAreaColour.alpha() / 255,
                           255 + (kOverlapAreaColour.green() - 255) * kOverlapAreaColour.alpha() / 255,
                           255 + (kOverlapAreaColour.blue() - 255) * kOverlapAreaColour.alpha() / 255);
        for (int d : {240, 300, 450, 700, 1000}) {
            SCOPED_TRACE(d);
            const bool both = a.intake[d] > 1 && a.exhaust[d] > 1;
            const QColor got = plot.pixel(frame.At(d + 4, std::min(a.intake[d], a.exhaust[d]) * 0.37).toPoint());
            EXPECT_EQ(Distance(got, shade) < 12, both) << QColor(got).name().toStdString();
        }
    }
}

TEST_F(ShaftPlots, TheTorquePlotDrawsTheGasTorqueAndItsMean)
{
    CycleSettings s;
    const auto volume = [](double shaft) { return Engine().VolumeAt(shaft); };
    const auto cycle = RunIdealCycle(volume, Engine().IdealCycleEvents(), s, Engine().displacement);
    ASSERT_TRUE(cycle) << cycle.Reason();
    const GasTorque t = ComputeGasTorque(cycle->degreeWork);
    for (bool scaled : {false, true}) {
        SCOPED_TRACE(scaled ? "in N m" : "in model units");
        const QImage plot = scaled ? Plot({"--scale", "2", "--plot-torque"}, "torque-nm.png")
                                   : Plot({"--plot-torque"}, "torque.png");
        ASSERT_EQ(plot.size(), QSize(kShaftPlotWidth, kShaftPlotHeight));
        const ShaftPlotFrame frame = TorquePlotFrame(t);
        for (int d : {40, 100, 230, 420, 620, 700, 890, 1000}) {
            SCOPED_TRACE(d);
            EXPECT_TRUE(ShowsNear(plot, frame.At(d, t.engine[d]), kEngineTorqueColour, 2));
            EXPECT_TRUE(ShowsNear(plot, frame.At(d, t.chamber[d]), kChamberTorqueColour, 3, 3));
        }
        bool meanShown = false;
        for (int d = 600; d < 660 && !meanShown; ++d)
            meanShown = ShowsNear(plot, frame.At(d, t.mean), kMeanTorqueColour, 1);
        EXPECT_TRUE(meanShown);
    }
}

// With --scale the volume plot's axis is in cm³: its grid lines lie at round numbers of cm³ (every
// 100 at 3.83 mm a unit, where the largest volume is 537 cm³), without it at round model units.
TEST_F(ShaftPlots, TheVolumeAxisIsInCubicCentimetresWithAScale)
{
    const struct {
        std::vector<std::string> args;
        double unit;  // of the axis, per model unit cubed
    } cases[] = {{{"--atlas", VELKOR_ATLAS}, 1.0},
                 {{"--atlas", VELKOR_ATLAS, "--scale", "3.83"}, 3.83 * 3.83 * 3.83 / 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        std::vector<std::string> args = c.args;
        args.push_back("--plot");
        const QImage plot = Plot(args, "volumes.png");
        const PlotFrame frame = VolumePlotFrame(Engine());
        const std::vector<double> ticks = RoundTicks(0, frame.topVolume * c.unit, 6);
        ASSERT_GE(ticks.size(), 4u);
        const double step = ticks[1] - ticks[0];
        // Down a column of the exhaust's shading at shaft 60, the grid lines are the rows darker than
        // the shade; the chambers' curves cross it too, and are left out.
        const double shaft = 60;
        const int x = static_cast<int>(frame.At(shaft, 0).x());
        const QColor shade = plot.pixel(x, static_cast<int>(frame.At(shaft, frame.topVolume * 0.03).y()));
        std::vector<int> lines;
        for (int y = static_cast<int>(frame.At(shaft, frame.topVolume * 0.7).y());
             y < static_cast<int>(frame.area.bottom()) - 2; ++y) {
            const QColor p = plot.pixel(x, y);
            bool onCurve = false;
            for (int j = 0; j < 3; ++j)
                onCurve = onCurve || std::fabs(frame.At(shaft, Engine().curves[j][60]).y() - y) < 6;
            if (!onCurve && Distance(p, shade) > 15 && (lines.empty() || y > lines.back() + 2))
                lines.push_back(y);
        }
        ASSERT_GE(lines.size(), 2u);
        for (int y : lines) {
            const double shown = (frame.area.bottom() - y) / frame.area.height() * frame.topVolume * c.unit;
            const double pixel = frame.topVolume * c.unit / frame.area.height();
            EXPECT_NEAR(shown, step * std::round(shown / step), 1.5 * pixel) << "grid line at row " << y;
        }
    }
}
