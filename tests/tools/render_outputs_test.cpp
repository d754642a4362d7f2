// velkor-render's report, plot and animation, end to end: the report against the formula and
// against itself, the plot's picture read back where its own frame puts things, and the WebP's
// frames and times decoded with libwebp's demuxer; bad values and unwritable names on the way.
#include <gtest/gtest.h>

#include <unistd.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tools/render/reports/plot_style.h"
#include "tools/render/reports/pv_plot.h"
#include "tools/render/reports/volume_plot.h"

namespace fs = std::filesystem;

namespace {
class RenderOutputs : public ScratchFolderTest {
protected:
    RenderOutputs() : ScratchFolderTest("velkor-out") {}

    // With the default atlas where the run reads one, unless the case names its own (an option is
    // given once, and only where it applies).
    ProgramResult Run(std::vector<std::string> args)
    {
        const auto has = [&args](const char* option) {
            return std::find(args.begin(), args.end(), option) != args.end();
        };
        const bool readsAtlas = has("--out") || has("--out-pattern") || has("--reference") || has("--plot");
        if (readsAtlas && !has("--atlas"))
            args.insert(args.begin(), {"--atlas", VELKOR_ATLAS});
        return RunProgram(VELKOR_RENDER, args, {}, m_dir.string());
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
};

// Durations and coding of every frame of an animated WebP, read with the demuxer.
struct Animation {
    int width = 0, height = 0, loops = -1;
    std::vector<int> durations;
    std::vector<int> formats;      // 1 lossy, 2 lossless, per frame
    QImage last;                   // the canvas after the last frame
    std::vector<QImage> canvases;  // after each frame
};
bool ReadAnimation(const std::string& bytes, Animation* a)
{
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux)
        return false;
    a->width = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH));
    a->height = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT));
    a->loops = static_cast<int>(WebPDemuxGetI(demux, WEBP_FF_LOOP_COUNT));
    WebPIterator it;
    if (WebPDemuxGetFrame(demux, 1, &it)) {
        do {
            a->durations.push_back(it.duration);
            WebPBitstreamFeatures features;
            a->formats.push_back(
                WebPGetFeatures(it.fragment.bytes, it.fragment.size, &features) == VP8_STATUS_OK ? features.format : 0);
        } while (WebPDemuxNextFrame(&it));
        WebPDemuxReleaseIterator(&it);
    }
    WebPDemuxDelete(demux);

    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder)
        return false;
    uint8_t* canvas = nullptr;
    int timestamp = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &canvas, &timestamp))
        a->canvases.push_back(QImage(canvas, a->width, a->height, a->width * 4, QImage::Format_RGBA8888).copy());
    if (canvas)
        a->last = QImage(canvas, a->width, a->height, a->width * 4, QImage::Format_RGBA8888).copy();
    WebPAnimDecoderDelete(decoder);
    return true;
}

double Num(const QJsonObject& o, const char* key)
{
    EXPECT_TRUE(o[key].isDouble()) << key;
    return o[key].toDouble();
}

QJsonObject Report(const std::string& out)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(out), &parseError);
    EXPECT_TRUE(doc.isObject()) << parseError.errorString().toStdString();
    return doc.object();
}
}  // namespace

TEST_F(RenderOutputs, TheReportAgreesWithTheFormulaAndWithItself)
{
    const ProgramResult r = Run({"--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(Lines(r.out).size(), 1u);
    const QJsonObject o = Report(r.out);

    const double R = Num(o, "generating_radius"), e = Num(o, "eccentricity"), B = Num(o, "width");
    EXPECT_NEAR(R, 27.4, 1e-4);
    EXPECT_NEAR(e, 4.0, 1e-4);
    EXPECT_NEAR(B, 15.0, 1e-6);
    EXPECT_NEAR(Num(o, "k"), R / e, 1e-9);
    const double formula = Num(o, "chamber_displacement_formula");
    EXPECT_NEAR(formula, 3 * std::sqrt(3.0) * e * R * B, 1e-6);
    const double model = Num(o, "chamber_displacement_model");
    const double difference = (model - formula) / formula;
    std::printf("report: chamber displacement model %.3f, formula %.3f, difference %+.4f %%; compression ratio %.3f\n",
                model, formula, 100 * difference, Num(o, "compression_ratio"));
    EXPECT_LT(std::fabs(difference), 0.01);

    const double lo = Num(o, "min_chamber_volume"), hi = Num(o, "max_chamber_volume");
    EXPECT_GT(lo, 0);
    EXPECT_NEAR(hi - lo, model, 1e-9 * model);
    EXPECT_NEAR(Num(o, "engine_displacement"), 2 * model, 1e-9 * model);
    EXPECT_NE(o["engine_displacement_convention"].toString().indexOf("one chamber per rotor per shaft turn"), -1);
    EXPECT_NE(o["units"].toString().indexOf("model units"), -1);

    // Both top dead centres by name: the charge is compressed to the one at the plugs; the smallest
    // volume anywhere is the other's.
    const QJsonObject dead = o["dead_centres"].toObject();
    const QJsonObject firing = dead["top_firing"].toObject(), overlap = dead["top_overlap"].toObject();
    const QJsonObject bottom = dead["bottom_intake"].toObject();
    EXPECT_EQ(Num(firing, "shaft_angle"), 810);
    EXPECT_EQ(Num(overlap, "shaft_angle"), 270);
    EXPECT_EQ(Num(overlap, "volume"), lo);
    EXPECT_NEAR(Num(firing, "volume"), 1098.47, 0.01);
    EXPECT_NEAR(Num(o, "compression_ratio"), 8.70, 0.01);
    EXPECT_NEAR(Num(o, "compression_ratio"), Num(bottom, "volume") / Num(firing, "volume"), 1e-12);
    EXPECT_NEAR(Num(o, "overlap_volume_ratio"), hi / lo, 1e-12);
    EXPECT_NE(o["compression_ratio_definition"].toString().indexOf("firing"), -1);

    // The port events in shaft degrees, three times the chamber angle, near where the ports' tubes meet
    // the housing puts them; the spark window around the firing dead centre.
    const QJsonObject events = o["port_events"].toObject();
    const struct {
        const char* name;
        double aboutChamberAngle;
    } ports[] = {{"intake_opens", 60}, {"intake_closes", 194}, {"exhaust_opens", 346}, {"exhaust_closes", 120}};
    std::map<std::string, double> shaftOf;
    for (const auto& c : ports) {
        const QJsonObject event = events[c.name].toObject();
        shaftOf[c.name] = Num(event, "shaft_angle");
        EXPECT_NEAR(Num(event, "shaft_angle"), 3 * Num(event, "chamber_angle"), 1e-9) << c.name;
        EXPECT_NEAR(Num(event, "chamber_angle"), c.aboutChamberAngle, 3) << c.name;
    }
    const QJsonArray spark = o["spark_window"].toArray();
    EXPECT_EQ(spark[0].toDouble(), 790);
    EXPECT_EQ(spark[1].toDouble(), 825);

    // The ideal cycle's figures agree with one another.
    const QJsonObject cycle = o["ideal_cycle"].toObject();
    EXPECT_EQ(Num(cycle, "intake_pressure_bar"), 1.0);
    EXPECT_EQ(Num(cycle, "polytropic_exponent"), 1.35);
    EXPECT_NEAR(Num(cycle, "pressure_rise_ratio"), 3.0, 1e-12);
    EXPECT_NEAR(Num(cycle, "peak_pressure_bar"), 3 * Num(cycle, "compression_pressure_bar"), 1e-9);
    EXPECT_NEAR(Num(cycle, "imep_bar"), Num(cycle, "indicated_work") / model, 1e-12);
    EXPECT_NEAR(Num(cycle, "efficiency"), Num(cycle, "indicated_work") / Num(cycle, "heat_added"), 1e-12);
    EXPECT_EQ(Num(cycle, "intake_closes"), shaftOf["intake_closes"]);
    EXPECT_EQ(Num(cycle, "exhaust_opens"), shaftOf["exhaust_opens"]);
    EXPECT_EQ(Num(cycle, "fires"), 810);

    // The curve: one working cycle, its swing the displacement; at every degree the stroke display's
    // band at the first chamber's angle (the shaft angle over three), the textbook stroke from dead
    // centre to dead centre, and the cycle's pressure.
    const QJsonArray columns = o["volume_curve_columns"].toArray();
    ASSERT_EQ(columns.size(), 9);
    EXPECT_EQ(columns[2].toString(), "display_band");
    EXPECT_EQ(columns[3].toString(), "stroke");
    EXPECT_EQ(columns[4].toString(), "pressure_bar");
    EXPECT_EQ(columns[5].toString(), "intake_open_area");
    EXPECT_EQ(columns[8].toString(), "gas_torque");
    const QJsonArray curve = o["volume_curve"].toArray();
    ASSERT_EQ(curve.size(), 1081);
    double curveLo = 1e300, curveHi = -1e300, previous = -1;
    for (const QJsonValue v : curve) {
        const QJsonArray entry = v.toArray();
        ASSERT_EQ(entry.size(), 9);
        const double angle = entry[0].toDouble(), volume = entry[1].toDouble();
        EXPECT_EQ(angle, previous + 1);
        previous = angle;
        curveLo = std::min(curveLo, volume);
        curveHi = std::max(curveHi, volume);
    }
    EXPECT_EQ(curveLo, lo);
    EXPECT_EQ(curveHi, hi);
    EXPECT_EQ(curve[810].toArray()[1].toDouble(), Num(firing, "volume"));
    const struct {
        int shaft;
        const char* band;
        const char* stroke;
    } cases[] = {{0, "Exhaust", "exhaust"},           {209, "Exhaust", "exhaust"},
                 {210, "Overlap", "exhaust"},         {270, "Overlap", "intake"},
                 {360, "Overlap", "intake"},          {363, "FreshCharge", "intake"},
                 {600, "FreshCharge", "compression"}, {809, "FreshCharge", "compression"},
                 {810, "Combustion", "expansion"},    {989, "Combustion", "expansion"},
                 {990, "Expansion", "expansion"},     {1079, "Expansion", "exhaust"},
                 {1080, "Exhaust", "exhaust"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shaft angle " << c.shaft);
        const QJsonArray entry = curve[c.shaft].toArray();
        EXPECT_EQ(entry[2].toString().toStdString(), c.band);
        EXPECT_EQ(entry[3].toString().toStdString(), c.stroke);
    }
    // At intake pressure from the exhaust's opening round to the intake's closing; the peak after the
    // heat at 810.
    EXPECT_EQ(curve[100].toArray()[4].toDouble(), 1.0);
    EXPECT_EQ(curve[1060].toArray()[4].toDouble(), 1.0);
    EXPECT_EQ(curve[810].toArray()[4].toDouble(), Num(cycle, "peak_pressure_bar"));
    EXPECT_GT(curve[700].toArray()[4].toDouble(), 1.0);
}

// A scale of s millimetres per model unit multiplies every length by s, every volume by s³/1000 (in
// cm³) and every energy by s³ 1e-4 (in J), each beside the model's figure; the rest stays as it
// was without the scale. Heat in joules needs the scale and lands in the report as given.
TEST_F(RenderOutputs, AScaleGivesMillimetresCubicCentimetresAndJoulesBesideTheModelUnits)
{
    const ProgramResult plain = Run({"--report"});
    const ProgramResult scaled = Run({"--report", "--scale", "2.5"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(scaled.status, 0) << scaled.err;
    const QJsonObject a = Report(plain.out), b = Report(scaled.out);
    const double s = 2.5;
    EXPECT_EQ(Num(b, "scale_mm_per_unit"), s);

    // Every scaled figure, wherever it is, beside its model figure; and nothing else changed.
    int scaledFigures = 0;
    const std::function<void(const QJsonObject&, const QJsonObject&, const std::string&)> compare =
        [&](const QJsonObject& model, const QJsonObject& withScale, const std::string& where) {
            for (auto it = withScale.begin(); it != withScale.end(); ++it) {
                const std::string key = it.key().toStdString(), path = where + key;
                const struct {
                    const char* suffix;
                    double factor;
                } units[] = {{"_mm", s},
                             {"_mm2", s * s},
                             {"_cm3", s * s * s / 1000},
                             {"_J", s * s * s * 1e-4},
                             {"_N_m", s * s * s * 1e-4}};
                bool isScaled = false;
                for (const auto& u : units) {
                    const std::string suffix = u.suffix;
                    if (key.size() > suffix.size() &&
                        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
                        const QString base = QString::fromStdString(key.substr(0, key.size() - suffix.size()));
                        ASSERT_TRUE(withScale[base].isDouble()) << path;
                        EXPECT_NEAR(it.value().toDouble(), withScale[base].toDouble() * u.factor,
                                    1e-12 * std::fabs(withScale[base].toDouble() * u.factor))
                            << path;
                        EXPECT_FALSE(model.contains(it.key())) << path;
                        isScaled = true;
                        ++scaledFigures;
                    }
                }
                if (isScaled || key == "units" || key == "scale_mm_per_unit" || key == "volume_curve_columns" ||
                    key == "volume_curve")
                    continue;
                if (it.value().isObject())
                    compare(model[it.key()].toObject(), it.value().toObject(), path + ".");
                else
                    EXPECT_EQ(model[it.key()], it.value()) << path;
            }
        };
    compare(a, b, "");
    // Lengths, volumes, dead centres' volumes, energies, the ports' areas and time-areas, the mean torque.
    EXPECT_EQ(scaledFigures, 3 + 7 + 4 + 5 + 8 + 1);
    for (const char* key : {"generating_radius_mm", "min_chamber_volume_cm3", "chamber_displacement_model_cm3"})
        EXPECT_TRUE(b.contains(key)) << key;

    // The curve gains its volume in cm³, its areas in mm² and its torques in N m as its last columns,
    // after the model's, which stay as they were.
    const QJsonArray plainColumns = a["volume_curve_columns"].toArray(), columns = b["volume_curve_columns"].toArray();
    const struct {
        const char* name;
        double factor;
    } converted[] = {{"volume", s * s * s / 1000},
                     {"intake_open_area", s * s},
                     {"exhaust_open_area", s * s},
                     {"gas_torque_chamber", s * s * s * 1e-4},
                     {"gas_torque", s * s * s * 1e-4}};
    const int first = static_cast<int>(plainColumns.size()), added = static_cast<int>(std::size(converted));
    ASSERT_EQ(columns.size(), first + added);
    const QJsonArray plainCurve = a["volume_curve"].toArray(), scaledCurve = b["volume_curve"].toArray();
    ASSERT_EQ(plainCurve.size(), scaledCurve.size());
    for (int c = 0; c < added; ++c) {
        SCOPED_TRACE(converted[c].name);
        const int model = static_cast<int>(plainColumns.toVariantList().indexOf(converted[c].name));
        ASSERT_GE(model, 0);
        EXPECT_EQ(columns[first + c].toString(), QString(converted[c].name) + (c == 0  ? "_cm3"
                                                                               : c < 3 ? "_mm2"
                                                                                       : "_N_m"));
        for (int i = 0; i < plainCurve.size(); i += 97) {
            const QJsonArray row = scaledCurve[i].toArray();
            EXPECT_NEAR(row[first + c].toDouble(), row[model].toDouble() * converted[c].factor,
                        1e-12 * std::fabs(row[model].toDouble() * converted[c].factor))
                << i;
        }
    }
    for (int i = 0; i < plainCurve.size(); i += 97) {
        QJsonArray row = scaledCurve[i].toArray();
        while (row.size() > first)
            row.removeLast();
        EXPECT_EQ(row, plainCurve[i].toArray()) << i;
    }

    const ProgramResult heat = Run({"--report", "--scale", "3.83", "--heat", "1600"});
    ASSERT_EQ(heat.status, 0) << heat.err;
    const QJsonObject cycle = Report(heat.out)["ideal_cycle"].toObject();
    EXPECT_NEAR(Num(cycle, "heat_at_firing_J"), 1600, 1e-9);
    EXPECT_GT(Num(cycle, "pressure_rise_ratio"), 3);
}

// An atlas whose stroke bands are each one pure colour on grey: the plot's ribbons and legend must
// show exactly those colours (any texel outside a band would move the mean), the shading behind
// the curves the first chamber's phases between its port events and dead centres, and the curves
// the volumes where its frame puts them. --width and --height do not change the plot's size.
TEST_F(RenderOutputs, ThePlotShowsTheVolumesAndTheStrokesInTheAtlasColours)
{
    const std::map<ChamberStroke, QColor> colours = {
        {ChamberStroke::Exhaust, QColor(200, 40, 40)},     {ChamberStroke::Overlap, QColor(40, 200, 40)},
        {ChamberStroke::FreshCharge, QColor(40, 40, 200)}, {ChamberStroke::Combustion, QColor(220, 180, 30)},
        {ChamberStroke::Expansion, QColor(30, 180, 220)},
    };
    std::string atlas(56, '\0');
    for (int row = 0; row < kAtlasSize; ++row)
        for (int col = 0; col < kAtlasSize; ++col) {
            QColor c(128, 128, 128);
            const float s = (col + 0.5f) / kAtlasSize, t = (row + 0.5f) / kAtlasSize;
            for (const auto& [stroke, colour] : colours) {
                const AtlasBand b = StrokeBand(stroke);
                if (s >= b.s0 && s <= b.s1 && t >= b.t0 && t <= b.t1)
                    c = colour;
            }
            atlas += {static_cast<char>(c.red()), static_cast<char>(c.blue()), static_cast<char>(c.green())};
        }
    std::ofstream(Path("bands.dat"), std::ios::binary) << atlas;

    const ProgramResult r = RunProgram(VELKOR_RENDER, {"--atlas", Path("bands.dat"), "--plot", Path("plot.png")}, {},
                                       m_dir.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage plot = QImage(QString::fromStdString(Path("plot.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plot.size(), QSize(kPlotWidth, kPlotHeight));

    const auto m = MeasureBuiltinEngine();
    ASSERT_TRUE(m) << m.Reason();
    const PlotFrame frame = VolumePlotFrame(*m);
    const auto pixel = [&plot](QPointF p) {
        return QColor(plot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())));
    };

    const struct {
        int chamber;
        double shaft;
        ChamberStroke stroke;
    } ribbons[] = {
        {0, 100, ChamberStroke::Exhaust},    {0, 300, ChamberStroke::Overlap},    {0, 500, ChamberStroke::FreshCharge},
        {0, 900, ChamberStroke::Combustion}, {0, 1030, ChamberStroke::Expansion}, {1, 150, ChamberStroke::Combustion},
        {1, 450, ChamberStroke::Exhaust},    {2, 30, ChamberStroke::FreshCharge}, {2, 700, ChamberStroke::Expansion},
    };
    for (const auto& c : ribbons) {
        SCOPED_TRACE(testing::Message() << "chamber " << c.chamber + 1 << " at " << c.shaft);
        const QPointF at(frame.At(c.shaft, 0).x(), frame.Ribbon(c.chamber).center().y());
        EXPECT_EQ(pixel(at).name().toStdString(), colours.at(c.stroke).name().toStdString());
    }

    // The shading: the first chamber's phases as its ports make them, each colour lightened over white,
    // away from grid lines, curves and marks (below the smallest volume); the atlas's bands only in
    // the ribbons.
    const struct {
        double shaft;
        PortPhase phase;
    } shades[] = {{45, PortPhase::Exhaust},    {200, PortPhase::Overlap},    {350, PortPhase::Overlap},
                  {430, PortPhase::Intake},    {570, PortPhase::Intake},     {600, PortPhase::Compression},
                  {860, PortPhase::Expansion}, {1030, PortPhase::Expansion}, {1060, PortPhase::Exhaust}};
    for (const auto& c : shades) {
        SCOPED_TRACE(testing::Message() << "shading at " << c.shaft);
        const QColor got = pixel(frame.At(c.shaft, frame.topVolume * 0.03)), full = PhaseColour(c.phase);
        for (auto [g, f] : {std::pair{got.red(), full.red()}, {got.green(), full.green()}, {got.blue(), full.blue()}})
            EXPECT_NEAR(g, 255 + (f - 255) * kPhaseShadeAlpha / 255.0, 2);
    }

    // The first chamber's curve (near black) is near its largest volume at shaft angle 3, smallest
    // at 270 and largest again at 540: the darkest pixel of those columns lies on the volume.
    for (const double shaft : {3.0, 270.0, 540.0}) {
        SCOPED_TRACE(testing::Message() << "curve at " << shaft);
        const int x = static_cast<int>(frame.At(shaft, 0).x());
        int darkest = -1, best = 1000;
        for (int y = static_cast<int>(frame.area.top()) + 45; y < static_cast<int>(frame.area.bottom()) - 2; ++y) {
            const QColor c = plot.pixel(x, y);
            if (c.red() + c.green() + c.blue() < best) {
                best = c.red() + c.green() + c.blue();
                darkest = y;
            }
        }
        EXPECT_LT(best, 3 * 80);
        const double volume = m->chambers->Volume(0, shaft / 3);
        EXPECT_NEAR(darkest, frame.At(shaft, volume).y(), 3.0);
    }

    // The marks cross the area where the first chamber's cycle has them: dead centres, port events and
    // the hatched spark window, each in its colour somewhere along its column (the dashes and dots
    // leave gaps), in the middle of the area, where no label lies. A line between two pixel columns
    // covers each 0.8, so a pixel may hold a fifth of the shading.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 100;
    };
    const auto columnShows = [&](double shaft, QColor colour) {
        const int x = static_cast<int>(std::lround(frame.At(shaft, 0).x()));
        for (int dx = -1; dx <= 1; ++dx)
            for (double v = 0.35; v < 0.45; v += 0.004)
                if (near(pixel(QPointF(x + dx, frame.At(shaft, frame.topVolume * v).y())), colour))
                    return true;
        return false;
    };
    const DeadCentres& d = m->deadCentres;
    const PortEvents& e = m->ports.events;
    const struct {
        const char* name;
        double shaft;
        QColor colour;
    } marks[] = {
        {"overlap TDC", double(d.overlapTop.shaftAngle), kDeadCentreMarkColour},
        {"firing TDC", double(d.firingTop.shaftAngle), kDeadCentreMarkColour},
        {"BDC", double(d.intakeBottom.shaftAngle), kDeadCentreMarkColour},
        {"intake opens", e.intakeOpens, kPortMarkColour},
        {"intake closes", e.intakeCloses, kPortMarkColour},
        {"exhaust opens", e.exhaustOpens, kPortMarkColour},
        {"exhaust closes", e.exhaustCloses, kPortMarkColour},
        {"spark", 800, kSparkMarkColour},
        {"spark", 820, kSparkMarkColour},
    };
    for (const auto& c : marks)
        EXPECT_TRUE(columnShows(c.shaft, c.colour)) << c.name << " at " << c.shaft;
    for (double shaft : {45.0, 450.0, 700.0}) {  // and no mark where the cycle has none
        EXPECT_FALSE(columnShows(shaft, kDeadCentreMarkColour)) << shaft;
        EXPECT_FALSE(columnShows(shaft, kPortMarkColour)) << shaft;
        EXPECT_FALSE(columnShows(shaft, kSparkMarkColour)) << shaft;
    }
}

// The p-V plot: the loop's line where the panels put the cycle's points, on linear and logarithmic
// axes, and its inside tinted between the compression and the expansion.
TEST_F(RenderOutputs, ThePvPlotDrawsTheCycleLoopOnBothAxes)
{
    const ProgramResult r = Run({"--plot-pv", Path("pv.png"), "--pressure-rise", "3.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage plot = QImage(QString::fromStdString(Path("pv.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plot.size(), QSize(kPvPlotWidth, kPvPlotHeight));

    const auto m = MeasureBuiltinEngine();
    ASSERT_TRUE(m) << m.Reason();
    CycleSettings settings;
    settings.pressureRise = 3.5;
    const auto cycle = RunIdealCycle([&m](double shaft) { return m->VolumeAt(shaft); }, m->IdealCycleEvents(), settings,
                                     m->displacement);
    ASSERT_TRUE(cycle) << cycle.Reason();
    const auto near = [](QColor a, QColor b, int within) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < within;
    };
    const auto lineNear = [&](QPointF at) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (near(plot.pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy), kLoopColour, 60))
                    return true;
        return false;
    };
    for (int panel = 0; panel < 2; ++panel) {
        SCOPED_TRACE(panel == 0 ? "linear" : "log-log");
        const PvPanel frame = PvPlotPanel(*cycle, panel);
        for (int shaft : {600, 700, 780, 850, 900, 1000}) {
            const double v = m->VolumeAt(shaft);
            EXPECT_TRUE(lineNear(frame.At(v, cycle->pressure[shaft]))) << "shaft " << shaft;
        }
        // Between the compression and the expansion at the same volume the loop is tinted; above the
        // expansion it is not.
        const double v = m->VolumeAt(700), compressed = cycle->pressure[700];
        const double expanded = cycle->peakPressure * std::pow(m->VolumeAt(810) / v, 1.35);
        const QColor inside = plot.pixel(frame.At(v, std::sqrt(compressed * expanded)).toPoint());
        const QColor above = plot.pixel(frame.At(v, expanded * 1.6).toPoint());
        EXPECT_TRUE(near(inside,
                         QColor(255 + (170 - 255) * 40 / 255, 255 + (30 - 255) * 40 / 255, 255 + (40 - 255) * 40 / 255),
                         12))
            << inside.name().toStdString();
        EXPECT_TRUE(near(above, Qt::white, 12) || near(above, QColor(215, 215, 215), 40)) << above.name().toStdString();
    }
}

// The p-V plot's text stays on the page and off the axes' numbers over the cycle's whole reach: the
// figures' lines end before the right margin, and no event's label sits among the volume ticks.
TEST_F(RenderOutputs, ThePvPlotsTextStaysOnThePageAndOffTheTicks)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"the defaults", {}},
        {"a thousandfold rise at a large scale", {"--scale", "1000", "--pressure-rise", "1000"}},
        {"the largest pressures",
         {"--pressure-rise", "1000", "--polytropic-exponent", "1", "--intake-pressure", "100", "--scale", "1e6"}},
    };
    // The panels' frames, which no figure of the cycle moves.
    const auto m = MeasureBuiltinEngine();
    ASSERT_TRUE(m) << m.Reason();
    const auto cycle = RunIdealCycle([&m](double shaft) { return m->VolumeAt(shaft); }, m->IdealCycleEvents(), {},
                                     m->displacement);
    ASSERT_TRUE(cycle) << cycle.Reason();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--plot-pv", Path("pv.png")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const QImage plot = QImage(QString::fromStdString(Path("pv.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(plot.size(), QSize(kPvPlotWidth, kPvPlotHeight));
        int inkInMargin = 0, labelOnTicks = 0;
        for (int y = 620; y < kPvPlotHeight; ++y)
            for (int x = kPvPlotWidth - 38; x < kPvPlotWidth; ++x)
                inkInMargin += qGray(plot.pixel(x, y)) < 160;
        for (int panel = 0; panel < 2; ++panel) {
            const QRectF area = PvPlotPanel(*cycle, panel).area;
            for (int y = static_cast<int>(area.bottom()) + 6; y < area.bottom() + 24; ++y)
                for (int x = static_cast<int>(area.left()) - 40; x < area.right() + 40; ++x) {
                    const QColor got = plot.pixel(x, y);
                    labelOnTicks += std::abs(got.red() - kEventColour.red()) +
                                        std::abs(got.green() - kEventColour.green()) +
                                        std::abs(got.blue() - kEventColour.blue()) <
                                    90;
                }
        }
        EXPECT_EQ(inkInMargin, 0);
        EXPECT_EQ(labelOnTicks, 0);
    }
}

TEST_F(RenderOutputs, AnAnimationHoldsEveryFrameFiftyMillisecondsAndLoops)
{
    const std::vector<std::string> scene = {"--speed",  "5",  "--strokes", "--width", "96",
                                            "--height", "72", "--frames",  "7"};
    auto with = [&scene](std::vector<std::string> more) {
        more.insert(more.begin(), scene.begin(), scene.end());
        return more;
    };
    ASSERT_EQ(Run(with({"--out", Path("lossless.webp")})).status, 0);
    ASSERT_EQ(Run(with({"--out", Path("lossy.webp"), "--quality", "30"})).status, 0);
    ASSERT_EQ(Run(with({"--out", Path("last.png")})).status, 0);

    Animation lossless, lossy;
    ASSERT_TRUE(ReadAnimation(ReadBytes(Path("lossless.webp")), &lossless));
    ASSERT_TRUE(ReadAnimation(ReadBytes(Path("lossy.webp")), &lossy));
    for (const Animation* a : {&lossless, &lossy}) {
        EXPECT_EQ(a->width, 96);
        EXPECT_EQ(a->height, 72);
        EXPECT_EQ(a->loops, 0);  // for ever
        EXPECT_EQ(a->durations, std::vector<int>(7, 50));
    }
    EXPECT_EQ(lossless.formats, std::vector<int>(7, 2));
    EXPECT_EQ(lossy.formats.front(), 1);
    // The PNG of --out is the animation's last frame, pixel for pixel when lossless.
    const QImage png = QImage(QString::fromStdString(Path("last.png"))).convertToFormat(QImage::Format_RGBA8888);
    EXPECT_EQ(lossless.last, png);

    // A still engine gives frames alike, which the encoder joins: 4 x 50 ms in fewer frames, and
    // when a single one is left the file is that picture as a still WebP (the container holds no
    // animation of one frame).
    ASSERT_EQ(
        Run({"--speed", "0", "--width", "32", "--height", "24", "--frames", "4", "--out", Path("still.webp")}).status,
        0);
    const std::string still = ReadBytes(Path("still.webp"));
    WebPBitstreamFeatures features;
    ASSERT_EQ(WebPGetFeatures(reinterpret_cast<const uint8_t*>(still.data()), still.size(), &features), VP8_STATUS_OK);
    EXPECT_FALSE(features.has_animation);
    EXPECT_EQ(features.width, 32);
    EXPECT_EQ(features.height, 24);
}

TEST_F(RenderOutputs, EveryFrameOfAnAnimationIsTheFrameDrawn)
{
    // The frames of one run as PNGs beside its animation: lossless, each canvas is its frame pixel
    // for pixel at every effort; lossy, each is as close to its frame as the first, which is coded
    // whole (a changed block left out, or one misplaced, adds its whole difference).
    const struct {
        const char* name;
        std::vector<std::string> coding;
        bool lossless;
    } cases[] = {
        {"lossless, the default effort", {}, true},
        {"lossless, the fastest", {"--effort", "0"}, true},
        {"lossless, the smallest", {"--effort", "6"}, true},
        {"lossy", {"--quality", "60"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {
            "--speed", "7",      "--strokes", "--width",       "120",           "--height", "90",          "--frames",
            "9",       "--keys", "Up",        "--out-pattern", Path("f%d.png"), "--out",    Path("a.webp")};
        args.insert(args.end(), c.coding.begin(), c.coding.end());
        ASSERT_EQ(Run(args).status, 0);
        Animation a;
        ASSERT_TRUE(ReadAnimation(ReadBytes(Path("a.webp")), &a));
        ASSERT_EQ(a.canvases.size(), 9u);
        double first = 0;  // the first frame's mean channel difference
        for (size_t f = 0; f < a.canvases.size(); ++f) {
            SCOPED_TRACE(f);
            const QImage png = QImage(QString::fromStdString(Path(("f" + std::to_string(f) + ".png").c_str())))
                                   .convertToFormat(QImage::Format_RGBA8888);
            ASSERT_EQ(png.size(), a.canvases[f].size());
            long long sum = 0;
            for (int y = 0; y < png.height(); ++y)
                for (int x = 0; x < png.width() * 4; ++x)
                    sum += std::abs(png.constScanLine(y)[x] - a.canvases[f].constScanLine(y)[x]);
            const double mean = static_cast<double>(sum) / (png.width() * png.height() * 4.0);
            if (f == 0)
                first = mean;
            if (c.lossless)
                EXPECT_EQ(sum, 0);
            else
                EXPECT_LE(mean, first * 1.2);
        }
    }
}

TEST_F(RenderOutputs, BadValuesExitTwoAndUnwritableNamesExitOneWithOneLine)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string line;  // the whole of stderr's one line
        const char* file;  // must not exist afterwards
        // clang-format off
    } cases[] = {
        {"quality above 100", {"--quality", "101", "--out", "a.webp"}, 2,
         "velkor-render: --quality: must be a whole number from 0 to 100: 101", "a.webp"},
        {"quality for a still", {"--quality", "20", "--out", "a.png"}, 2,
         "velkor-render: --quality: applies to an animation only: use --out NAME.webp", "a.png"},
        {"plot without a name", {"--plot"}, 2, "velkor-render: --plot: needs a file name", nullptr},
        {"plot into a missing folder", {"--plot", "missing/p.png"}, 1,
         "velkor-render: missing/p.png: No such file or directory", "missing"},
        {"animation into a missing folder", {"--frames", "2", "--width", "16", "--height", "16", "--out", "missing/a.webp"},
         1, "velkor-render: missing/a.webp: No such file or directory", "missing"},
        {"plot with a missing atlas", {"--plot", "p.png", "--atlas", "none.dat"}, 1,
         "velkor-render: none.dat: No such file or directory", "p.png"},
        {"p-V plot into a missing folder", {"--plot-pv", "missing/pv.png"}, 1,
         "velkor-render: missing/pv.png: No such file or directory", "missing"},
        {"p-V plot not a PNG", {"--plot-pv", "pv.jpg"}, 2,
         "velkor-render: --plot-pv: the name must end in .png (in any letter case): pv.jpg", "pv.jpg"},
        {"scale 0", {"--report", "--scale", "0"}, 2, "velkor-render: --scale: must lie between 1e-06 and 1000000: 0",
         nullptr},
        {"scale NaN", {"--plot-pv", "pv.png", "--scale", "nan"}, 2, "velkor-render: --scale: not a finite number: nan",
         "pv.png"},
        {"negative scale", {"--report", "--scale", "-2"}, 2,
         "velkor-render: --scale: must lie between 1e-06 and 1000000: -2", nullptr},
        {"scale without a measurement", {"--scale", "2", "--out", "a.png"}, 2,
         "velkor-render: --scale: applies only to --report, --plot, --plot-pv, --plot-ports, --plot-torque, --export, --export-parts or --export-profile", "a.png"},
        {"negative exponent", {"--plot-pv", "pv.png", "--polytropic-exponent", "-1.35"}, 2,
         "velkor-render: --polytropic-exponent: must lie between 1 and 2: -1.35", "pv.png"},
        {"intake pressure 0", {"--report", "--intake-pressure", "0"}, 2,
         "velkor-render: --intake-pressure: must lie between 0.01 and 100: 0", nullptr},
        {"pressure rise of 1", {"--report", "--pressure-rise", "1"}, 2,
         "velkor-render: --pressure-rise: must be above 1 and at most 1000: 1", nullptr},
        {"a pressure rise past the cycle's reach", {"--plot-pv", "pv.png", "--report", "--pressure-rise", "1e308"}, 2,
         "velkor-render: --pressure-rise: must be above 1 and at most 1000: 1e308", "pv.png"},
        {"a heat past the cycle's reach", {"--plot-pv", "pv.png", "--scale", "1e-3", "--heat", "1e4"}, 2,
         "velkor-render: --heat: the heat raises the pressure at firing 2.09446e+12-fold, past the 1000-fold the cycle "
         "is worked out for",
         "pv.png"},
        // A heat the ports' own loss outweighs does no work: refused, not given a negative efficiency.
        {"a heat too small for the engine's size", {"--report", "--scale", "1e6", "--heat", "1600", "--polytropic-exponent",
         "1.4"}, 2,
         "velkor-render: --heat: the heat is too small: the cycle's work, less what the ports lose, is resolved only "
         "above 2.8519e-06 bar x model units cubed a charge (here 1.6e-11)",
         nullptr},
        {"a heat of 1e-300 J", {"--report", "--scale", "1", "--heat", "1e-300"}, 2,
         "velkor-render: --heat: the heat is too small: the cycle's work, less what the ports lose, is resolved only "
         "above 2.63195e-06 bar x model units cubed a charge (here 1e-296)",
         nullptr},
        {"the least pressure rise above 1", {"--plot-pv", "pv.png", "--pressure-rise", "1.0000000000000002"}, 2,
         "velkor-render: --pressure-rise: the rise is too small: the cycle's work, less what the ports lose, is resolved "
         "only above a rise of 1.0000000000551252 (here 1.0000000000000002)",
         "pv.png"},
        {"a heat below a normal double in the model's units",
         {"--report", "--heat", "1e-300", "--intake-pressure", "100", "--scale", "1e6", "--polytropic-exponent", "1.4"}, 2,
         "velkor-render: --heat: the heat comes to 1e-314 bar x model units cubed, below the smallest normal double "
         "(2.22507e-308): too small to work with",
         nullptr},
        {"a heat past a double", {"--plot-pv", "pv.png", "--scale", "1e-6", "--heat", "1e300"}, 2,
         "velkor-render: --heat: the heat drives the pressure past what a double holds", "pv.png"},
        {"a heat beyond a double", {"--report", "--scale", "1", "--heat", "1e309"}, 2,
         "velkor-render: --heat: too large for a double: 1e309", nullptr},
        // The measurement reads joules only with a size: without this refusal it would have none.
        {"heat without a scale", {"--report", "--heat", "1600"}, 2,
         "velkor-render: --heat: needs --scale MM too: joules need the engine's size (or give the heat as "
         "--pressure-rise R)",
         nullptr},
        {"heat given twice over", {"--report", "--scale", "4", "--heat", "1600", "--pressure-rise", "3"}, 2,
         "velkor-render: --heat: not with --pressure-rise: both give the heat added", nullptr},
        // Names are printed escaped: a newline in one does not break the line.
        {"a newline in an output's name", {"--out", "a\nb.jpg"}, 2,
         "velkor-render: --out: the name must end in .png or .webp (in any letter case): a\\nb.jpg", nullptr},
        {"a newline in an unknown option", {"--re\nport"}, 2, "velkor-render: --re\\nport: unknown option (see --help)",
         nullptr},
        {"a newline in a missing atlas", {"--out", "a.png", "--atlas", "no\nne.dat"}, 1,
         "velkor-render: no\\nne.dat: No such file or directory", "a.png"},
        {"a newline in a missing reference", {"--reference", "r\n.png"}, 1,
         "velkor-render: r\\n.png: No such file or directory", nullptr},
        {"a newline in a part", {"--hide", "hou\nsing", "--out", "a.png"}, 2,
         "velkor-render: --hide: unknown part (housing, center, intake, exhaust): hou\\nsing", "a.png"},
        {"a newline in a design", {"--design", "27.4,4\n,15", "--report"}, 2, "velkor-render: --design: a number is written without spaces around it: \"4\\n\"",
         nullptr},
        {"an escape in a plot's folder", {"--plot", "mi\x1bssing/p.png"}, 1,
         "velkor-render: mi\\x1bssing/p.png: No such file or directory", nullptr},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.line + "\n");
        EXPECT_EQ(r.out, "");  // a report is not printed when its cycle is refused
        if (c.file) {
            EXPECT_FALSE(fs::exists(m_dir / c.file));
        }
    }
    EXPECT_TRUE(fs::is_empty(m_dir));  // no temporary file left behind
}

// Mesa warns on stderr when it cannot make its shader cache's folder: the program's stderr stays its
// own, empty on success, wherever the cache would go.
TEST_F(RenderOutputs, ACacheFolderThatCannotBeWrittenLeavesStderrEmpty)
{
    for (const char* env : {"XDG_CACHE_HOME=/proc/self/cache", "XDG_CACHE_HOME=/proc/self/a/b",
                            "XDG_CACHE_HOME=", "XDG_CACHE_HOME=/proc/x", "MESA_SHADER_CACHE_DIR=/proc/x",
                            "MESA_SHADER_CACHE_DIR=/proc/self/a"}) {
        SCOPED_TRACE(env);
        const ProgramResult r = RunProgram(VELKOR_RENDER,
                                           {"--atlas", VELKOR_ATLAS, "--width", "32", "--height", "24", "--out",
                                            "a.png"},
                                           {env}, m_dir.string());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(fs::exists(m_dir / "a.png"));
    }
}

// The plots' numbers stay short and keep their digits over every accepted size and scale: a volume
// of 1e18 cm³ (a kilometre a model unit) or 1e-20 cm³ (a micrometre) is written with its power of ten,
// never as a line of digits or as 0; a tick keeps the decimals its step needs.
TEST(PlotNumbers, FiguresAndTicksStayShortAndKeepTheirDigits)
{
    const struct {
        double value;
        int decimals;
        double step;  // 0: a figure, else a tick this far from the next
        const char* text;
        // clang-format off
    } cases[] = {
        {989.6153591816666, 1, 0, "989.6"},    {9.896153591816666e17, 1, 0, "9.8962e+17"},
        {0.0079169, 1, 0, "0.0079169"},        {7.9169e-21, 1, 0, "7.9169e-21"},
        {0.5384, 3, 0, "0.538"},               {0, 2, 0, "0.00"},
        {4e18, 0, 2e18, "4e+18"},               {0.04, 0, 0.02, "0.04"},
        {0.5, 0, 0.5, "0.5"},                   {2000, 0, 2000, "2000"},
        {6e-21, 0, 2e-21, "6e-21"},             {0, 0, 2e-21, "0"},
        // Below 100 a figure keeps three significant digits whatever its decimals.
        {0.0654, 1, 0, "0.0654"},               {1.74, 0, 0, "1.74"},
        {0.0247, 1, 0, "0.0247"},               {-0.0247, 1, 0, "-0.0247"},
        {42.37, 0, 0, "42.4"},                  {123.4, 0, 0, "123"},
        {0.002, 0, 0.002, "0.002"},             {0.3, 0, 0.1, "0.3"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString text = c.step != 0 ? PlotTick(c.value, c.step) : PlotFigure(c.value, c.decimals);
        EXPECT_EQ(text.toStdString(), c.text);
    }
}
