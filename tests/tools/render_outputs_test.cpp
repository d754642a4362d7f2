// velkor-render's report, plot and animation, end to end: the report against the formula and
// against itself, the plot's picture read back where its own frame puts things, and the WebP's
// frames and times decoded with libwebp's demuxer; bad values and unwritable names on the way.
#include <gtest/gtest.h>

#include <unistd.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/reliability/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tools/render/volume_plot.h"

namespace fs = std::filesystem;

namespace {
class RenderOutputs : public ScratchFolderTest {
protected:
    RenderOutputs() : ScratchFolderTest("velkor-out") {}

    // With the default atlas unless the case names its own (an option is given once).
    ProgramResult Run(std::vector<std::string> args)
    {
        if (std::find(args.begin(), args.end(), "--atlas") == args.end())
            args.insert(args.begin(), {"--atlas", VELKOR_ATLAS});
        return RunProgram(VELKOR_RENDER, args, {}, m_dir.string());
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
};

// Durations and coding of every frame of an animated WebP, read with the demuxer.
struct Animation {
    int width = 0, height = 0, loops = -1;
    std::vector<int> durations;
    std::vector<int> formats;  // 1 lossy, 2 lossless, per frame
    QImage last;               // the canvas after the last frame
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
            a->formats.push_back(WebPGetFeatures(it.fragment.bytes, it.fragment.size, &features) == VP8_STATUS_OK
                                     ? features.format
                                     : 0);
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
    while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &canvas, &timestamp)) {
    }
    if (canvas)
        a->last = QImage(canvas, a->width, a->height, a->width * 4, QImage::Format_RGBA8888).copy();
    WebPAnimDecoderDelete(decoder);
    return true;
}

void ExpectOneLine(const ProgramResult& r, const std::string& start)
{
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind(start, 0), 0u) << lines[0];
}

double Num(const QJsonObject& o, const char* key)
{
    EXPECT_TRUE(o[key].isDouble()) << key;
    return o[key].toDouble();
}
}  // namespace

TEST_F(RenderOutputs, TheReportAgreesWithTheFormulaAndWithItself)
{
    const ProgramResult r = Run({"--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(Lines(r.out).size(), 1u);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &parseError);
    ASSERT_TRUE(doc.isObject()) << parseError.errorString().toStdString();
    const QJsonObject o = doc.object();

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
    EXPECT_NEAR(Num(o, "compression_ratio"), (lo + model) / lo, 1e-12);
    EXPECT_NEAR(Num(o, "engine_displacement"), 2 * model, 1e-9 * model);
    EXPECT_NE(o["engine_displacement_convention"].toString().indexOf("one chamber per rotor per shaft turn"), -1);
    EXPECT_NE(o["units"].toString().indexOf("model units"), -1);

    // The curve: one working cycle, its swing the displacement, its strokes those of the stroke
    // display at the first chamber's angle (the shaft angle over three).
    const QJsonArray curve = o["volume_curve"].toArray();
    ASSERT_GE(curve.size(), 360);
    double curveLo = 1e300, curveHi = -1e300, previous = -1;
    std::map<int, std::string> strokes;
    for (const QJsonValue& v : curve) {
        const QJsonArray entry = v.toArray();
        ASSERT_EQ(entry.size(), 3);
        const double angle = entry[0].toDouble(), volume = entry[1].toDouble();
        EXPECT_GT(angle, previous);
        previous = angle;
        curveLo = std::min(curveLo, volume);
        curveHi = std::max(curveHi, volume);
        strokes[static_cast<int>(angle)] = entry[2].toString().toStdString();
    }
    EXPECT_EQ(curve.first().toArray()[0].toDouble(), 0.0);
    EXPECT_EQ(curve.last().toArray()[0].toDouble(), 1080.0);
    EXPECT_EQ(curveLo, lo);
    EXPECT_EQ(curveHi, hi);
    EXPECT_NEAR(curveHi - curveLo, model, 1e-9 * model);
    const struct {
        int shaft;
        const char* stroke;
    } cases[] = {{0, "Exhaust"},        {209, "Exhaust"},     {210, "Overlap"},    {360, "Overlap"},
                 {363, "FreshCharge"},  {809, "FreshCharge"}, {810, "Combustion"}, {989, "Combustion"},
                 {990, "Expansion"},    {1079, "Expansion"},  {1080, "Exhaust"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(strokes.count(c.shaft)) << c.shaft;
        EXPECT_EQ(strokes[c.shaft], c.stroke) << "shaft angle " << c.shaft;
    }
}

// An atlas whose stroke bands are each one pure colour on grey: the plot's ribbons and legend must
// show exactly those colours (any texel outside a band would move the mean), the shading behind
// the curves the first chamber's colour lightened, and the curves the volumes where its frame
// puts them. --width and --height do not change the plot's size.
TEST_F(RenderOutputs, ThePlotShowsTheVolumesAndTheStrokesInTheAtlasColours)
{
    const std::map<ChamberStroke, QColor> colours = {
        {ChamberStroke::Exhaust, QColor(200, 40, 40)},    {ChamberStroke::Overlap, QColor(40, 200, 40)},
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

    const ProgramResult r = RunProgram(VELKOR_RENDER, {"--atlas", Path("bands.dat"), "--plot", Path("plot.png"),
                                                       "--width", "64", "--height", "48"}, {}, m_dir.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage plot = QImage(QString::fromStdString(Path("plot.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plot.size(), QSize(kPlotWidth, kPlotHeight));

    std::string error;
    const auto chambers = ChamberVolumes::MeasureBuiltin(&error);
    ASSERT_TRUE(chambers) << error;
    const PlotFrame frame = VolumePlotFrame(*chambers);
    const auto pixel = [&plot](QPointF p) { return QColor(plot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()))); };

    const struct {
        int chamber;
        double shaft;
        ChamberStroke stroke;
    } ribbons[] = {
        {0, 100, ChamberStroke::Exhaust},     {0, 300, ChamberStroke::Overlap},    {0, 500, ChamberStroke::FreshCharge},
        {0, 900, ChamberStroke::Combustion},  {0, 1030, ChamberStroke::Expansion}, {1, 150, ChamberStroke::Combustion},
        {1, 450, ChamberStroke::Exhaust},     {2, 30, ChamberStroke::FreshCharge}, {2, 700, ChamberStroke::Expansion},
    };
    for (const auto& c : ribbons) {
        SCOPED_TRACE(testing::Message() << "chamber " << c.chamber + 1 << " at " << c.shaft);
        const QPointF at(frame.At(c.shaft, 0).x(), frame.Ribbon(c.chamber).center().y());
        EXPECT_EQ(pixel(at).name().toStdString(), colours.at(c.stroke).name().toStdString());
    }

    // The shading: a third of the colour over white, away from grid lines, curves and legend.
    const struct {
        double shaft;
        ChamberStroke stroke;
    } shades[] = {{45, ChamberStroke::Exhaust}, {1060, ChamberStroke::Expansion}};
    for (const auto& c : shades) {
        SCOPED_TRACE(testing::Message() << "shading at " << c.shaft);
        const QColor got = pixel(frame.At(c.shaft, frame.topVolume * 0.97)), full = colours.at(c.stroke);
        for (auto [g, f] : {std::pair{got.red(), full.red()}, {got.green(), full.green()}, {got.blue(), full.blue()}})
            EXPECT_NEAR(g, 255 + (f - 255) * 85 / 255.0, 2);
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
        const double volume = chambers->Volume(0, shaft / 3);
        EXPECT_NEAR(darkest, frame.At(shaft, volume).y(), 3.0);
    }
}

TEST_F(RenderOutputs, AnAnimationHoldsEveryFrameFiftyMillisecondsAndLoops)
{
    const std::vector<std::string> scene = {"--speed", "5", "--strokes", "--width", "96", "--height", "72", "--frames", "7"};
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
    ASSERT_EQ(Run({"--speed", "0", "--width", "32", "--height", "24", "--frames", "4", "--out", Path("still.webp")}).status, 0);
    const std::string still = ReadBytes(Path("still.webp"));
    WebPBitstreamFeatures features;
    ASSERT_EQ(WebPGetFeatures(reinterpret_cast<const uint8_t*>(still.data()), still.size(), &features), VP8_STATUS_OK);
    EXPECT_FALSE(features.has_animation);
    EXPECT_EQ(features.width, 32);
    EXPECT_EQ(features.height, 24);
}

TEST_F(RenderOutputs, BadValuesExitTwoAndUnwritableNamesExitOneWithOneLine)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string start;
        const char* file;  // must not exist afterwards
    } cases[] = {
        {"quality above 100", {"--quality", "101", "--out", "a.webp"}, 2, "velkor-render: --quality:", "a.webp"},
        {"quality for a still", {"--quality", "20", "--out", "a.png"}, 2, "velkor-render: --quality:", "a.png"},
        {"plot without a name", {"--plot"}, 2, "velkor-render: --plot:", nullptr},
        {"plot into a missing folder", {"--plot", "missing/p.png"}, 1, "velkor-render: missing/p.png:", "missing"},
        {"animation into a missing folder", {"--frames", "2", "--width", "16", "--height", "16", "--out", "missing/a.webp"},
         1, "velkor-render: missing/a.webp:", "missing"},
        {"plot with a missing atlas", {"--plot", "p.png", "--atlas", "none.dat"}, 1, "velkor-render: none.dat:", "p.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status);
        ExpectOneLine(r, c.start);
        if (c.file) {
            EXPECT_FALSE(fs::exists(m_dir / c.file));
        }
    }
    EXPECT_TRUE(fs::is_empty(m_dir));  // no temporary file left behind
}
