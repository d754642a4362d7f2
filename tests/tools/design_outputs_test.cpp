// velkor-render's design mode end to end: the report under the built-in report's names and against
// the meshes' figures, the design sheet read back where its own layout puts things, and designs
// that cannot exist refused with exit 2 and one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/angles.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tools/render/reports/design_sheet.h"

namespace fs = std::filesystem;
using trochoid::Vec2;

namespace {

class DesignOutputs : public ScratchFolderTest {
protected:
    DesignOutputs() : ScratchFolderTest("velkor-design") {}
    ProgramResult Run(const std::vector<std::string>& args)
    {
        return RunProgram(VELKOR_RENDER, args, {}, m_dir.string());
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
};

QJsonObject Report(const ProgramResult& r)
{
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Lines(r.out).size(), 1u);
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

double Num(const QJsonObject& o, const char* key)
{
    EXPECT_TRUE(o[key].isDouble()) << key;
    return o[key].toDouble();
}

double Percent(double a, double b) { return 100 * (a - b) / b; }
}  // namespace

// The built-in figures as a design: every name of the built-in report is there with the same kind of
// value, or the design says it is not computed; the dead centres and the strokes fall where the
// meshes' do, the displacement within 0.5 % of the meshes' and the smallest volume within 1 % of
// theirs at the overlap dead centre; the volume curve on the same shaft degrees with the same
// display bands and strokes; the design's own figures against their closed forms.
TEST_F(DesignOutputs, TheReportNamesWhatTheBuiltInReportNamesAndAgreesWithTheMeshes)
{
    const QJsonObject meshes = Report(Run({"--report"}));
    const QJsonObject design = Report(Run({"--design", "27.4,4,15", "--report"}));
    const QString notComputed = design["not_computed"].toString();
    for (const QString& key : meshes.keys()) {
        SCOPED_TRACE(key.toStdString());
        if (!design.contains(key)) {
            EXPECT_TRUE(notComputed.startsWith(key + ",") || notComputed.contains(" " + key + ",") ||
                        notComputed.contains(" " + key + ":"))
                << notComputed.toStdString();
            continue;
        }
        EXPECT_EQ(design[key].type(), meshes[key].type());
    }
    const double R = Num(design, "generating_radius"), e = Num(design, "eccentricity"), B = Num(design, "width");
    EXPECT_EQ(R, 27.4);
    EXPECT_EQ(e, 4.0);
    EXPECT_EQ(B, 15.0);
    EXPECT_NEAR(Num(design, "major_semi_axis"), R + e, 1e-12);
    EXPECT_NEAR(Num(design, "minor_semi_axis"), R - e, 1e-12);
    EXPECT_NEAR(Num(design, "chamber_displacement_formula"), 3 * std::sqrt(3.0) * e * R * B, 1e-9);
    EXPECT_NEAR(Num(design, "chamber_displacement_model"), Num(design, "chamber_displacement_formula"), 1e-6);
    EXPECT_NEAR(Num(design, "seal_lean_max"), std::asin(3 * e / R) * 180 / kPi, 0.01);
    EXPECT_EQ(Num(design, "flank_inset"), 0.405);
    EXPECT_EQ(Num(design, "recess_volume"), 127.6);
    const double lo = Num(design, "min_chamber_volume"), hi = Num(design, "max_chamber_volume");
    EXPECT_NEAR(Num(design, "compression_ratio"), hi / lo, 1e-9);
    EXPECT_NEAR(Num(design, "overlap_volume_ratio"), hi / lo, 1e-9);  // a design's top dead centres are alike
    EXPECT_GT(Num(design, "compression_ratio_envelope"), Num(design, "compression_ratio"));

    // The top dead centres fall where the meshes' do; the bottom ones within 3 degrees, since in the
    // meshes an apex then stands in a plug bore's mouth.
    const QJsonObject designDead = design["dead_centres"].toObject(), meshDead = meshes["dead_centres"].toObject();
    ASSERT_EQ(designDead.keys(), meshDead.keys());
    const auto off = [](double a, double b) { return std::fabs(std::remainder(a - b, 1080.0)); };
    for (const QString& key : meshDead.keys())
        EXPECT_LE(off(designDead[key].toObject()["shaft_angle"].toDouble(),
                      meshDead[key].toObject()["shaft_angle"].toDouble()),
                  key.startsWith("top") ? 0.0 : 3.0)
            << key.toStdString();
    const QJsonArray designStrokes = design["strokes"].toArray(), meshStrokes = meshes["strokes"].toArray();
    ASSERT_EQ(designStrokes.size(), meshStrokes.size());
    std::map<QString, QJsonObject> meshStroke;  // by name: the lists begin at different dead centres
    for (const QJsonValue m : meshStrokes)
        meshStroke[m.toObject()["stroke"].toString()] = m.toObject();
    for (const QJsonValue v : designStrokes) {
        const QJsonObject d = v.toObject(), m = meshStroke[d["stroke"].toString()];
        SCOPED_TRACE(d["stroke"].toString().toStdString());
        EXPECT_LE(off(d["from"].toDouble(), m["from"].toDouble()), 3.0);
        EXPECT_LE(off(d["to"].toDouble(), m["to"].toDouble()), 3.0);
    }

    const double displacement = Percent(Num(design, "chamber_displacement_model"),
                                        Num(meshes, "chamber_displacement_model"));
    const double smallest = Percent(designDead["top_overlap"].toObject()["volume"].toDouble(),
                                    meshDead["top_overlap"].toObject()["volume"].toDouble());
    std::printf("design against meshes: displacement %+.3f %%, smallest volume at the overlap dead centre %+.3f %%\n",
                displacement, smallest);
    EXPECT_LT(std::fabs(displacement), 0.5);
    EXPECT_LT(std::fabs(smallest), 1.0);
    EXPECT_NEAR(designDead["top_overlap"].toObject()["volume"].toDouble(), lo, 1e-6);

    // The curve: the built-in one's columns but the cycle's pressure, the ports' areas and the gas
    // torque, which a design has not.
    const QStringList unmeasured = {"pressure_bar", "intake_open_area", "exhaust_open_area", "gas_torque_chamber",
                                    "gas_torque"};
    QJsonArray columns;
    for (const QJsonValue c : meshes["volume_curve_columns"].toArray())
        if (!unmeasured.contains(c.toString()))
            columns.append(c);
    ASSERT_EQ(design["volume_curve_columns"].toArray(), columns);
    const QJsonArray designCurve = design["volume_curve"].toArray(), meshCurve = meshes["volume_curve"].toArray();
    ASSERT_EQ(designCurve.size(), meshCurve.size());
    for (int i = 0; i < designCurve.size(); ++i) {
        const QJsonArray d = designCurve[i].toArray(), m = meshCurve[i].toArray();
        ASSERT_EQ(d.size(), columns.size());
        ASSERT_EQ(d[0].toDouble(), m[0].toDouble());
        ASSERT_EQ(d[2].toString(), m[2].toString()) << "display band at shaft angle " << i;
        if (off(i, 540) > 3 && off(i, 0) > 3) {  // clear of the bottom dead centres
            ASSERT_EQ(d[3].toString(), m[3].toString()) << "stroke at shaft angle " << i;
        }
    }

    // The lean curve over a rotor turn, largest where the report says; the outlines from apex to apex.
    const QJsonArray lean = design["seal_lean_curve"].toArray();
    ASSERT_EQ(lean.size(), 361);
    for (const QJsonValue p : lean)
        EXPECT_LE(std::fabs(p.toArray()[1].toDouble()), Num(design, "seal_lean_max") + 1e-9);
    EXPECT_EQ(design["seal_lean_max_rotor_angles"].toArray().size(), 4);
    for (const char* profile : {"flank", "inner_envelope"}) {
        const QJsonArray points = design[profile].toArray();
        ASSERT_GT(points.size(), 2) << profile;
        EXPECT_NEAR(points.first().toArray()[0].toDouble(), R, 1e-9) << profile;
        const QJsonArray middle = points[points.size() / 2].toArray();
        EXPECT_NEAR(std::hypot(middle[0].toDouble(), middle[1].toDouble()),
                    std::string(profile) == "flank" ? R - 2 * e - 0.405 : R - 2 * e, 1e-9)
            << profile;
    }
    EXPECT_EQ(design["running_surface"].toArray().size(), 360);
}

// The sheet as the painter drew it: the running surface, the wall beyond it, the chamber at the
// firing dead centre filled between housing and flank, the lean curve and the volume curve where
// the layout puts the design's values. Two designs give two different sheets. Drawn in a folder
// without an atlas and without --atlas: a sheet reads none.
TEST_F(DesignOutputs, TheSheetShowsTheDesignWhereItsLayoutPutsIt)
{
    const DesignInput input{50, 5, 20, 0.6, 300};
    ASSERT_EQ(Run({"--design", "50,5,20", "--flank-inset", "0.6", "--recess-volume", "300", "--plot", Path("k10.png")})
                  .status,
              0);
    ASSERT_EQ(Run({"--design", "16,4,10", "--plot", Path("k4.png"), "--flank-inset", "0.3"}).status, 0);
    const QImage sheet = QImage(QString::fromStdString(Path("k10.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(kSheetWidth, kSheetHeight));
    EXPECT_NE(sheet, QImage(QString::fromStdString(Path("k4.png"))).convertToFormat(QImage::Format_RGB32));

    const auto d = RotorDesign::Make(input);
    ASSERT_TRUE(d) << d.Reason();
    const SheetLayout layout = DesignSheetLayout(*d);
    const auto pixel = [&sheet](QPointF p) {
        return QColor(sheet.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())));
    };
    const auto dark = [](QColor c) { return c.red() + c.green() + c.blue() < 3 * 100; };

    // The running surface near the top of the waist (off the axis drawn through it), and the wall
    // beyond it.
    const Vec2 surface = d->Curve().At(Radians(80));
    EXPECT_TRUE(dark(pixel(layout.housing.At(surface)))) << pixel(layout.housing.At(surface)).name().toStdString();
    const QColor wall = pixel(layout.housing.At(surface + 1.5 * d->Curve().Normal(Radians(80))));
    EXPECT_EQ(wall.name().toStdString(), QColor(214, 216, 224).name().toStdString());

    // The chamber between the housing and the flank, a third of the way from its leading apex: the
    // line between the two crosses the chamber's orange (translucent over white), clear of the
    // lines drawn over it.
    const double rho = kFiringDeadCentre, a0 = trochoid::Trochoid::ApexParameter(1, rho);
    const Vec2 onHousing = d->Curve().At(a0 + 2 * kPi / 3 * 0.3);
    const Vec2 onFlank = d->Curve().RotorToHousing(trochoid::Rotated(d->FlankPoint(Profile::Flank, 0.3), Radians(120)),
                                                   rho);
    int orange = 0;
    for (int i = 1; i < 40; ++i) {
        const QColor c = pixel(layout.chamber.At(onHousing + (i / 40.0) * (onFlank - onHousing)));
        orange += std::abs(c.red() - 246) <= 2 && std::abs(c.green() - 193) <= 2 && std::abs(c.blue() - 140) <= 2;
    }
    EXPECT_GE(orange, 10);
    // Beyond the flank lies the rotor, not the chamber.
    const Vec2 inRotor = d->Curve().RotorToHousing(0.8 * trochoid::Rotated(d->FlankPoint(Profile::Flank, 0.5),
                                                                           Radians(120)),
                                                   rho);
    EXPECT_EQ(pixel(layout.chamber.At(inRotor)).name().toStdString(), QColor(205, 212, 232).name().toStdString());

    // The darkest pixel of a column of the lean graph lies on the lean, the bluest of the volume
    // graph's on the volume.
    const auto extremeRow = [&sheet](const QRectF& frame, double x, auto score) {
        int best = -1;
        double bestScore = -1e9;
        for (int y = static_cast<int>(frame.top()) + 2; y < static_cast<int>(frame.bottom()) - 2; ++y) {
            const double s = score(QColor(sheet.pixel(static_cast<int>(x), y)));
            if (s > bestScore) {
                bestScore = s;
                best = y;
            }
        }
        return best;
    };
    for (double angle : {30.0, 100.0, 200.0, 330.0}) {
        SCOPED_TRACE(testing::Message() << "lean at rotor angle " << angle);
        const QPointF at = layout.lean.At(angle, d->Curve().SealLean(angle));
        const int row = extremeRow(layout.lean.frame, at.x(),
                                   [](QColor c) { return -(c.red() + c.green() + c.blue()); });
        EXPECT_NEAR(row, at.y(), 2.5);
    }
    for (double shaft : {45.0, 300.0, 600.0, 990.0}) {  // clear of the key and the marks
        SCOPED_TRACE(testing::Message() << "volume at shaft angle " << shaft);
        const QPointF at = layout.volume.At(shaft, d->Volume(0, shaft / 3, Profile::Flank));
        const int row = extremeRow(layout.volume.frame, at.x(),
                                   [](QColor c) { return c.blue() - c.red() - c.green() / 2.0; });
        EXPECT_NEAR(row, at.y(), 2.5);
    }
}

// With --scale the lengths and volumes come in mm and cm³ beside the model's, the curve gains its
// volume in cm³, and the sheet shows them: an engine drawn in millimetres reads the same in both.
TEST_F(DesignOutputs, AScaleGivesMillimetresAndCubicCentimetresBeside)
{
    const QJsonObject plain = Report(Run({"--design", "105,15,80", "--flank-inset", "1.5", "--report"}));
    const QJsonObject mm = Report(Run({"--design", "105,15,80", "--flank-inset", "1.5", "--scale", "1", "--report"}));
    const QJsonObject doubled = Report(
        Run({"--design", "105,15,80", "--flank-inset", "1.5", "--scale", "2", "--report"}));
    EXPECT_FALSE(plain.contains("generating_radius_mm"));
    const struct {
        const char* name;
        int power;  // of the scale: 1 a length, 3 a volume (in cm³, a thousandth of mm³)
    } figures[] = {{"generating_radius", 1},  {"eccentricity", 1},  {"width", 1},
                   {"major_semi_axis", 1},    {"flank_inset", 1},   {"chamber_displacement_model", 3},
                   {"min_chamber_volume", 3}, {"recess_volume", 3}, {"engine_displacement", 3}};
    for (const auto& f : figures) {
        SCOPED_TRACE(f.name);
        const std::string scaled = std::string(f.name) + (f.power == 1 ? "_mm" : "_cm3");
        const double model = Num(plain, f.name), unit = f.power == 1 ? 1.0 : 1e-3;
        EXPECT_EQ(Num(mm, f.name), model);
        EXPECT_NEAR(Num(mm, scaled.c_str()), model * unit, 1e-12 * model);
        EXPECT_NEAR(Num(doubled, scaled.c_str()), model * unit * std::pow(2.0, f.power), 1e-12 * model * 8);
    }
    EXPECT_EQ(Num(mm, "scale_mm_per_unit"), 1.0);
    EXPECT_EQ(Num(mm, "compression_ratio"), Num(plain, "compression_ratio"));
    const QJsonArray columns = mm["volume_curve_columns"].toArray();
    ASSERT_EQ(columns.last().toString(), "volume_cm3");
    const QJsonArray row = mm["volume_curve"].toArray()[100].toArray();
    EXPECT_NEAR(row.last().toDouble(), row[1].toDouble() / 1000, 1e-12 * row[1].toDouble());

    ASSERT_EQ(Run({"--design", "105,15,80", "--flank-inset", "1.5", "--plot", Path("plain.png")}).status, 0);
    ASSERT_EQ(Run({"--design", "105,15,80", "--flank-inset", "1.5", "--scale", "1", "--plot", Path("mm.png")}).status,
              0);
    EXPECT_NE(QImage(QString::fromStdString(Path("plain.png"))), QImage(QString::fromStdString(Path("mm.png"))));
}

// The report says whether the rotor holds its ring gear, with the figures the drawing refuses by: a
// design whose gear does not fit is still reported (and its sheet drawn), only not drawn in 3-D.
TEST_F(DesignOutputs, TheReportSaysWhetherTheRingGearFits)
{
    const struct {
        const char* design;
        bool fits;
        double pitch, reach;
    } cases[] = {
        {"27.4,4,15", true, 12.0, 13.2},
        {"27.4,5.48,15", false, 16.44, 18.084},
        {"54.8,8,30", true, 24.0, 26.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const QJsonObject report = Report(Run({"--design", c.design, "--report"}));
        const QJsonObject gear = report["ring_gear"].toObject();
        EXPECT_EQ(gear["fits"].toBool(), c.fits);
        EXPECT_EQ(gear["fits"].toBool(), Num(gear, "reach") <= Num(report, "flank_middle"));
        EXPECT_NEAR(Num(gear, "pitch_radius"), c.pitch, 1e-12);
        EXPECT_NEAR(Num(gear, "reach"), c.reach, 1e-12);
        const double R = Num(report, "generating_radius"), inset = Num(report, "flank_inset");
        EXPECT_NEAR(Num(gear, "smallest_k_that_fits"), 5.3 * R / (R - inset), 1e-12);
    }
}

// A design past the range the 3-D engine is drawn in is refused for a frame before anything is
// drawn, in one line naming the figure and the bound, and still reported and its sheet drawn.
TEST_F(DesignOutputs, ADesignPastTheDrawnRangeIsReportedAndPlottedButNotDrawn)
{
    const struct {
        const char* design;
        const char* line;  // the whole of stderr for a frame
    } cases[] = {
        {"27.4,1.7125,15",
         "velkor-render: --design 27.4,1.7125,15: K = R / e = 16 is above 15, the most the 3-D engine is built for: "
         "beyond it the rotor housing's faces about the plug bores do not mesh (--report and --plot answer for it)"},
        {"27.4,4.5667,5.48",
         "velkor-render: --design 27.4,4.5667,5.48: the width over the generating radius, B / R = 0.2, is below 0.25, "
         "the narrowest the 3-D engine is built for: narrower, the intake runners do not fit between the ports "
         "(--report and --plot answer for it)"},
        {"27.4,3,1000",
         "velkor-render: --design 27.4,3,1000: the width over the generating radius, B / R = 36.5, is above 2, the "
         "widest the 3-D engine is drawn: wider, its ends come nearer the closest camera than the view's near plane "
         "and it is seen from inside (--report and --plot answer for it)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const ProgramResult frame = Run({"--design", c.design, "--out", Path("frame.png")});
        EXPECT_EQ(frame.status, 2);
        EXPECT_EQ(frame.err, std::string(c.line) + "\n");
        EXPECT_FALSE(fs::exists(Path("frame.png")));
        const ProgramResult answered = Run({"--design", c.design, "--report", "--plot", Path("sheet.png")});
        EXPECT_EQ(answered.status, 0) << answered.err;
        EXPECT_TRUE(Report(answered).contains("compression_ratio"));
        EXPECT_TRUE(fs::exists(Path("sheet.png")));
        fs::remove(Path("sheet.png"));
    }
}

TEST_F(DesignOutputs, ADesignThatCannotExistExitsTwoWithOneLineAndWritesNothing)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* line;  // the whole of stderr
    } cases[] = {
        {"K exactly 3",
         {"--design", "12,4,15"},
         "velkor-render: --design 12,4,15: K = R / e = 3 is not above 3: the epitrochoid has a cusp (K = 3) or loops (below) and no rotor fits it"},
        {"K below 3",
         {"--design", "10,4,15"},
         "velkor-render: --design 10,4,15: K = R / e = 2.5 is not above 3: the epitrochoid has a cusp (K = 3) or loops (below) and no rotor fits it"},
        {"no width",
         {"--design", "27.4,4,0"},
         "velkor-render: --design 27.4,4,0: the generating radius, eccentricity and width must be positive: 27.4, 4, 0"},
        {"negative radius",
         {"--design", "-27.4,4,15"},
         "velkor-render: --design -27.4,4,15: the generating radius, eccentricity and width must be positive: -27.4, 4, 15"},
        {"flank outside the envelope",
         {"--design", "27.4,4,15", "--flank-inset", "-0.05"},
         "velkor-render: --flank-inset -0.05: a flank inset of -0.05 puts the flank's middle outside the rotor's inner envelope: it would cut the running surface"},
        {"flank behind the centre",
         {"--design", "27.4,4,15", "--flank-inset", "25"},
         "velkor-render: --flank-inset 25: a flank inset of 25 puts the flank's middle at or behind the rotor centre (the inner envelope's middle lies 19.4 from it)"},
        {"negative recess",
         {"--design", "27.4,4,15", "--recess-volume", "-3"},
         "velkor-render: --recess-volume -3: a recess cannot have a negative volume: -3"},
        // A figure is echoed as it was typed, every digit of it.
        {"a radius of many digits",
         {"--design", "-9.8570930038235,1,1"},
         "velkor-render: --design -9.8570930038235,1,1: the generating radius, eccentricity and width must be positive: "
         "-9.8570930038235, 1, 1"},
        {"a flank of many digits",
         {"--design", "27.4,4,15", "--flank-inset", "-9.8570930038235"},
         "velkor-render: --flank-inset -9.8570930038235: a flank inset of -9.8570930038235 puts the flank's middle "
         "outside the rotor's inner envelope: it would cut the running surface"},
        {"the least normal double as a width",
         {"--design", "27.4,4,2.2250738585072014e-308"},
         "velkor-render: --design 27.4,4,2.2250738585072014e-308: the generating radius, eccentricity and width must lie "
         "between 1e-30 and 1e+30 model units, where every volume stays a normal double: 2.2250738585072014e-308"},
        {"NaN", {"--design", "27.4,nan,15"}, "velkor-render: --design: not a finite number: nan"},
        {"infinity", {"--design", "inf,4,15"}, "velkor-render: --design: not a finite number: inf"},
        {"infinite recess",
         {"--design", "27.4,4,15", "--recess-volume", "1e999"},
         "velkor-render: --recess-volume: too large for a double: 1e999"},
        {"two figures",
         {"--design", "27.4,4"},
         "velkor-render: --design: needs three numbers R,E,B (generating radius, eccentricity, width), e.g. 27.4,4,15: 27.4,4"},
        {"a flank without a design",
         {"--flank-inset", "0.4"},
         "velkor-render: --flank-inset: applies only to --out, --out-pattern, --reference, --report, --plot, --export, --export-parts, --export-profile or --soak of a --design"},
        {"a frame of a rotor that cannot hold its ring gear",
         {"--design", "27.4,5.48,15", "--out", "frame.png"},
         "velkor-render: --design 27.4,5.48,15: the rotor cannot hold its ring gear: the gear (pitch radius 3e = 16.44) "
         "with its teeth and rim reaches 18.08 from the rotor centre, past the flank's middle at 16.03; K = R / e = 5 "
         "must be at least 5.38 for this flank"},
        {"a frame of a design that cannot exist",
         {"--design", "12,4,15", "--out", "frame.png"},
         "velkor-render: --design 12,4,15: K = R / e = 3 is not above 3: the epitrochoid has a cusp (K = 3) or loops (below) and no rotor fits it"},
        {"a width too thin for a double",
         {"--design", "27.4,4,1e-300"},
         "velkor-render: --design 27.4,4,1e-300: the generating radius, eccentricity and width must lie between 1e-30 "
         "and 1e+30 model units, where every volume stays a normal double: 1e-300"},
        {"sizes whose cubic centimetres pass a double",
         {"--design", "1e100,1e99,1e100", "--scale", "1e6"},
         "velkor-render: --design 1e+100,1e+99,1e+100: the generating radius, eccentricity and width must lie between "
         "1e-30 and 1e+30 model units, where every volume stays a normal double: 1e+100"},
        // The sizes are checked before the flank and recess that follow them: a default recess of
        // a size past a double's reach overflows, but the size is the cause.
        {"a size whose default recess overflows",
         {"--design", "1e300,1,1"},
         "velkor-render: --design 1e+300,1,1: the generating radius, eccentricity and width must lie between 1e-30 "
         "and 1e+30 model units, where every volume stays a normal double: 1e+300"},
        {"sizes past the bound at a K within it",
         {"--design", "1e200,1e-200,1"},
         "velkor-render: --design 1e+200,1e-200,1: the generating radius, eccentricity and width must lie between "
         "1e-30 and 1e+30 model units, where every volume stays a normal double: 1e+200"},
        {"K a hair above 3, named as given",
         {"--design", "3.0000000000001,1,1"},
         "velkor-render: --design 3.0000000000001,1,1: K = R / e = 3.0000000000001 lies outside 3.0001 to 1e+07, "
         "where the figures stop being right (the envelope's ends are too sharp near the cusp of K = 3)"},
        {"K too near 3",
         {"--design", "3.00001,1,1"},
         "velkor-render: --design 3.00001,1,1: K = R / e = 3.00001 lies outside 3.0001 to 1e+07, where the figures "
         "stop being right (the envelope's ends are too sharp near the cusp of K = 3)"},
        {"K too large",
         {"--design", "1e8,1,1"},
         "velkor-render: --design 1e+08,1,1: K = R / e = 1e+08 lies outside 3.0001 to 1e+07, where the figures "
         "stop being right (the chamber at its smallest is too thin beside the rotor for a double)"},
        {"a recess that swallows the rotor",
         {"--design", "27.4,4,15", "--recess-volume", "1e300"},
         "velkor-render: --recess-volume 1e+300: a recess of 1e+300 is no smaller than the rotor behind its flank "
         "(7414.090542): it would swallow the rotor"},
        {"the built-in flank scaled down to a K near 3",
         {"--design", "12.2,4,15"},
         "velkor-render: --design 12.2,4,15: the flank reaches 0.0138247238 outside the rotor's inner envelope, "
         "119.3340301 degrees from an apex: it would cut the running surface (a flank inset of 0.1803284672 is too "
         "small); that is the default flank inset at this design's size (the built-in rotor's): give --flank-inset D"},
        {"a design without an output",
         {"--design", "27.4,4,15"},
         "velkor-render: --out: no output given: use --out FILE.png|FILE.webp, --out-pattern PATTERN, --reference FILE.png, --report, --plot FILE.png, --plot-pv FILE.png, --plot-ports FILE.png, --plot-torque FILE.png, --export FILE, --export-parts FOLDER, --export-profile FILE or --soak N"},
        {"a design's ideal cycle",
         {"--design", "27.4,4,15", "--plot-pv", "pv.png"},
         "velkor-render: --plot-pv: not with --design: the ideal cycle runs between the built-in engine's ports, which a design does not have"},
        {"a design's cycle settings",
         {"--design", "27.4,4,15", "--pressure-rise", "3"},
         "velkor-render: --pressure-rise: applies only to --report, --plot-pv or --plot-torque of the built-in engine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        if (c.args.size() > 1 && std::string(c.name).rfind("a frame of", 0) != 0 &&
            std::string(c.name) != "a design without an output")
            args.insert(args.end(), {"--plot", Path("sheet.png"), "--report"});
        const ProgramResult r = Run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(c.line) + "\n");
    }
    EXPECT_TRUE(fs::is_empty(m_dir));
}

// The sheet marks each figure a warning names, tinting its row: K = 4 passes the lean's, K's and the
// compression ratio's limits; the built-in figures none; K = 10 only K's.
TEST_F(DesignOutputs, TheSheetMarksTheFiguresPastTheirUsualRange)
{
    const struct {
        const char* figures;
        std::vector<int> marked;  // rows of the figures' table
    } cases[] = {
        {"16,4,10", {1, 9, 10}},
        {"27.4,4,15", {}},
        {"40,4,15", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figures);
        // The built-in flank and recess as they stand, not at the design's size: K = 4 then compresses too much.
        ASSERT_EQ(Run({"--design", c.figures, "--flank-inset", "0.405", "--recess-volume", "127.6", "--plot",
                       Path("sheet.png")})
                      .status,
                  0);
        const QImage sheet = QImage(QString::fromStdString(Path("sheet.png"))).convertToFormat(QImage::Format_RGB32);
        DesignInput input = kBuiltinDesign;
        std::sscanf(c.figures, "%lf,%lf,%lf", &input.generatingRadius, &input.eccentricity, &input.width);
        const auto d = RotorDesign::Make(input);
        ASSERT_TRUE(d) << d.Reason();
        const SheetLayout layout = DesignSheetLayout(*d);
        for (int row = 0; row < 13; ++row) {
            // Left of the label, where only the row's background shows.
            const QRectF r = layout.FigureRow(row);
            const QColor c2 = sheet.pixel(static_cast<int>(r.left() + 2), static_cast<int>(r.center().y()));
            const bool tinted = c2.red() - c2.green() > 20;
            EXPECT_EQ(tinted, std::find(c.marked.begin(), c.marked.end(), row) != c.marked.end()) << "row " << row;
        }
    }
}

// A design that gives no flank takes the built-in rotor's at its own size (the inset by R / 27.4, the
// recess by R^2 B, a pocket as deep and as long round the flank as R and as long as the width): the
// compression ratio then depends on K alone, neither on the size nor on the width, so that the
// built-in rotor scaled, widened or narrowed is the built-in engine's ratio again.
TEST_F(DesignOutputs, TheDefaultFlankFollowsTheDesignsSize)
{
    const struct {
        const char* design;
        const char* sameRatioAs;  // a design of the same K; null: the first of its K
    } cases[] = {{"27.4,4,15", nullptr},       {"274,40,150", "27.4,4,15"}, {"27.4,4,0.1", "27.4,4,15"},
                 {"27.4,4,54.8", "27.4,4,15"}, {"105,15,80", nullptr},      {"105,15,8", "105,15,80"}};
    std::map<std::string, double> ratios;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const ProgramResult r = Run({"--design", c.design, "--report"});
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
        const double R = report["generating_radius"].toDouble(), B = report["width"].toDouble();
        EXPECT_NEAR(report["flank_inset"].toDouble(), kBuiltinDesign.flankInset * R / 27.4, 1e-12 * R);
        EXPECT_NEAR(report["recess_volume"].toDouble(), kBuiltinDesign.recessVolume * std::pow(R / 27.4, 2) * B / 15,
                    1e-9 * R * R * B);
        const double ratio = report["compression_ratio"].toDouble();
        ratios[c.design] = ratio;
        if (c.sameRatioAs) {
            EXPECT_NEAR(ratio, ratios.at(c.sameRatioAs), 1e-9 * ratio);
        }
    }
    EXPECT_NE(ratios.at("105,15,80"), ratios.at("27.4,4,15"));  // another K, another ratio
}

// K near the cusp keeps the digits that tell it from 3; elsewhere it keeps the decimals asked for.
TEST(DesignSheetFigures, KShowsHowNearThreeItLies)
{
    const struct {
        double k;
        int decimals;
        const char* text;
    } cases[] = {
        {6.85, 3, "6.850"},  {3.000197095613516, 3, "3.000197"},  {3.0002, 4, "3.000200"},
        {3.05, 3, "3.0500"}, {3.0000000001, 3, "3.000000000100"}, {3.5, 4, "3.5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(SheetKFigure(c.k, c.decimals).toStdString(), c.text);
    }
}
