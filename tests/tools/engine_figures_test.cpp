// velkor-render's figures an engine designer asks for, end to end: the figures at a speed against
// the independent check's and against closed forms worked out here, the displacement by each
// convention, the efficiencies by their definitions, the ratios the charge goes through, the
// figures as the meshes state them, the warnings, and --rpm's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/run_program.h"

namespace {
QJsonObject ReportOf(const std::vector<std::string>& args)
{
    const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, "");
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

// The mean of sqrt(R^2 + 9e^2 + 6eR cos 2a) over a turn by Simpson's rule: the apex's speed over
// the rotor's angular speed, averaged.
double MeanSpeedFactor(double R, double e)
{
    constexpr int n = 20000;
    const auto f = [&](double a) { return std::sqrt(R * R + 9 * e * e + 6 * e * R * std::cos(2 * a)); };
    const double h = 2 * std::numbers::pi / n;
    double sum = f(0) + f(2 * std::numbers::pi);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 ? 4 : 2) * f(i * h);
    return sum * h / 3 / (2 * std::numbers::pi);
}
}  // namespace

// At --scale 3.83 --heat 1600 --rpm 7000 the independent check found about 223 kW, 304 N m and apex
// speeds of 14.4 to 36.9 m/s (mean 26.9); the report agrees with those and with the closed forms
// from its own work and dimensions within 0.5 %.
TEST(EngineFigures, TheFiguresAtASpeedAreTheClosedFormsOfTheCyclesWork)
{
    const QJsonObject o = ReportOf({"--report", "--scale", "3.83", "--heat", "1600", "--rpm", "7000"});
    const QJsonObject at = o["at_speed"].toObject(), cycle = o["ideal_cycle"].toObject();
    const double R = Num(o, "generating_radius_mm") / 1000, e = Num(o, "eccentricity_mm") / 1000;  // m
    const double work = Num(cycle, "indicated_work_J"), shaft = 2 * std::numbers::pi * 7000 / 60;  // J, rad/s
    const struct {
        const char* name;
        double independent;  // the check's figure
        double closedForm;
    } cases[] = {
        {"indicated_power_kW", 223, work * 2 * 7000 / 60 / 1000},
        {"indicated_torque_N_m", 304, work * 2 / (2 * std::numbers::pi)},
        {"apex_sliding_speed_min_m_s", 14.4, (R - 3 * e) * shaft / 3},
        {"apex_sliding_speed_max_m_s", 36.9, (R + 3 * e) * shaft / 3},
        {"apex_sliding_speed_mean_m_s", 26.9, MeanSpeedFactor(R, e) * shaft / 3},
        {"rotor_tip_speed_m_s", R * shaft / 3, R * shaft / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double got = Num(at, c.name);
        std::printf("%s %.4f (independent check %.4g, closed form %.4f)\n", c.name, got, c.independent, c.closedForm);
        EXPECT_NEAR(got, c.independent, 0.005 * c.independent);
        EXPECT_NEAR(got, c.closedForm, 1e-6 * c.closedForm);
    }
    EXPECT_EQ(Num(at, "shaft_rpm"), 7000);
    EXPECT_NEAR(Num(at, "rotor_rpm"), 7000.0 / 3, 1e-9);
    EXPECT_NEAR(Num(at, "indicated_power_kW") * 1000, Num(at, "indicated_torque_N_m") * shaft, 1e-6);

    // The gas torque's mean, from the curve's column, is the indicated torque (rotors x W / 2 pi).
    const QJsonArray columns = o["volume_curve_columns"].toArray(), curve = o["volume_curve"].toArray();
    const int torqueColumn = static_cast<int>(columns.toVariantList().indexOf("gas_torque_N_m"));
    ASSERT_GT(torqueColumn, 0);
    double sum = 0;
    for (int d = 0; d < 1080; ++d)
        sum += curve[d].toArray()[torqueColumn].toDouble();
    std::printf("mean gas torque %.4f N m, indicated torque %.4f N m\n", sum / 1080, Num(at, "indicated_torque_N_m"));
    EXPECT_NEAR(sum / 1080, Num(at, "indicated_torque_N_m"), 0.005 * Num(at, "indicated_torque_N_m"));
    EXPECT_NEAR(Num(cycle, "gas_torque_mean_N_m"), sum / 1080, 1e-9 * sum / 1080);

    // Every point of a port is open for 360 shaft degrees; at 7,000 rpm a shaft degree lasts 1 / 42000 s.
    const QJsonObject breathing = o["breathing"].toObject();
    for (const char* port : {"intake", "exhaust"}) {
        SCOPED_TRACE(port);
        const std::string name = port;
        const double area = Num(breathing, (name + "_port_area_mm2").c_str());
        const double timeArea = Num(breathing, (name + "_time_area_mm2").c_str());
        EXPECT_NEAR(timeArea, 360 * area, 1e-5 * 360 * area);
        EXPECT_NEAR(Num(at, (name + "_time_area_s_mm2").c_str()), timeArea / 42000, 1e-9 * timeArea);
    }

    // The time-areas again from the curve's own columns, by the trapezoid rule over whole degrees: each
    // port's, and the overlap's as the smaller of the two while both are open.
    const int intakeColumn = static_cast<int>(columns.toVariantList().indexOf("intake_open_area_mm2"));
    const int exhaustColumn = static_cast<int>(columns.toVariantList().indexOf("exhaust_open_area_mm2"));
    double intake = 0, exhaust = 0, overlap = 0;
    for (int d = 0; d < 1080; ++d) {
        const QJsonArray row = curve[d].toArray();
        const double in = row[intakeColumn].toDouble(), ex = row[exhaustColumn].toDouble();
        intake += in;
        exhaust += ex;
        overlap += std::min(in, ex);
    }
    std::printf("time-areas from the curve: intake %.0f, exhaust %.0f, overlap %.0f mm2 x degrees\n", intake, exhaust,
                overlap);
    EXPECT_NEAR(intake, Num(breathing, "intake_time_area_mm2"), 0.002 * intake);
    EXPECT_NEAR(exhaust, Num(breathing, "exhaust_time_area_mm2"), 0.002 * exhaust);
    EXPECT_NEAR(overlap, Num(breathing, "overlap_time_area_mm2"), 0.002 * overlap);

    // Without a speed, no figures at one; without a scale, model units only.
    EXPECT_FALSE(ReportOf({"--report"}).contains("at_speed"));
    const QJsonObject plain = ReportOf({"--report", "--rpm", "7000"})["at_speed"].toObject();
    EXPECT_FALSE(plain.contains("indicated_power_kW"));
    EXPECT_NEAR(Num(plain, "apex_sliding_speed_max"), (27.4 + 12) * shaft / 3, 1e-9 * 40 * shaft);
}

// The figures as the meshes state them (27.4, not 27.399999618530273), and what follows from them;
// the displacement by each convention; both efficiencies by their definitions with the Otto figure
// at both ratios; the effective ratios as the cycle's pressures follow them; no warning for the
// built-in engine.
TEST(EngineFigures, EachFigureIsNamedByItsConvention)
{
    const QJsonObject o = ReportOf({"--report"});
    EXPECT_EQ(Num(o, "generating_radius"), 27.4);
    EXPECT_EQ(Num(o, "eccentricity"), 4);
    EXPECT_EQ(Num(o, "width"), 15);
    EXPECT_EQ(Num(o, "k"), 27.4 / 4);
    EXPECT_NEAR(Num(o, "seal_lean_max_formula"), std::asin(3 * 4 / 27.4) * 180 / std::numbers::pi, 1e-12);

    const double chamber = Num(o, "chamber_displacement_model");
    const struct {
        const char* name;
        double chambers;
        const char* says;
    } conventions[] = {
        {"engine_displacement", 2, "per shaft turn"},
        {"rotor_displacement_per_rotor_turn", 3, "three chambers"},
        {"piston_equivalent_displacement", 4, "taxation and racing"},
    };
    for (const auto& c : conventions) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Num(o, c.name), c.chambers * chamber, 1e-9 * chamber);
        EXPECT_NE(o[QString(c.name) + "_convention"].toString().indexOf(c.says), -1);
    }

    const QJsonObject cycle = o["ideal_cycle"].toObject(), breathing = o["breathing"].toObject();
    EXPECT_NEAR(Num(cycle, "fuel_conversion_efficiency"), Num(cycle, "indicated_work") / Num(cycle, "heat_at_firing"),
                1e-12);
    EXPECT_NEAR(Num(cycle, "efficiency"), Num(cycle, "indicated_work") / Num(cycle, "heat_added"), 1e-12);
    EXPECT_NE(cycle["efficiency_definition"].toString().indexOf("all the heat taken in"), -1);
    EXPECT_NE(cycle["fuel_conversion_efficiency_definition"].toString().indexOf("firing"), -1);
    std::printf("efficiency %.4f, fuel conversion %.4f\n", Num(cycle, "efficiency"),
                Num(cycle, "fuel_conversion_efficiency"));
    const double n = Num(cycle, "polytropic_exponent");
    const double compression = Num(breathing, "effective_compression_ratio");
    const double expansion = Num(breathing, "effective_expansion_ratio");
    EXPECT_NEAR(compression,
                std::pow(Num(cycle, "compression_pressure_bar") / Num(cycle, "intake_pressure_bar"), 1 / n),
                1e-9 * compression);
    EXPECT_NEAR(expansion, std::pow(Num(cycle, "peak_pressure_bar") / Num(cycle, "blowdown_pressure_bar"), 1 / n),
                1e-9 * expansion);
    EXPECT_NEAR(Num(cycle, "otto_efficiency"), 1 - std::pow(Num(o, "compression_ratio"), -0.4), 1e-12);
    EXPECT_NEAR(Num(cycle, "otto_efficiency_effective"), 1 - std::pow(compression, -0.4), 1e-12);
    EXPECT_NEAR(Num(breathing, "intake_open_duration"),
                Num(o["port_events"].toObject()["intake_closes"].toObject(), "shaft_angle") -
                    Num(o["port_events"].toObject()["intake_opens"].toObject(), "shaft_angle"),
                1e-9);
    EXPECT_NE(o["port_events"].toObject()["definition"].toString().indexOf("the edge it reaches first"), -1);
    EXPECT_EQ(o["warnings"].toArray().size(), 0);
}

// A design gives the speeds its trochoid fixes, the same as the built-in engine's for the same
// figures, but no power (it has no ideal cycle); and it is warned of, not refused, where a figure
// passes its limit.
TEST(EngineFigures, ADesignHasTheSpeedsAndTheWarningsOfItsFigures)
{
    const QJsonObject builtIn = ReportOf({"--report", "--rpm", "6000", "--scale", "2"})["at_speed"].toObject();
    const QJsonObject design =
        ReportOf({"--design", "27.4,4,15", "--report", "--rpm", "6000", "--scale", "2"})["at_speed"].toObject();
    for (const char* key : {"apex_sliding_speed_min_m_s", "apex_sliding_speed_max_m_s", "apex_sliding_speed_mean_m_s",
                            "rotor_tip_speed_m_s", "rotor_rpm"})
        EXPECT_NEAR(Num(design, key), Num(builtIn, key), 1e-12 * Num(builtIn, key)) << key;
    EXPECT_FALSE(design.contains("indicated_power"));
    EXPECT_TRUE(builtIn.contains("indicated_power"));

    const struct {
        std::vector<std::string> args;
        std::vector<std::string> warned;
    } cases[] = {
        {{"--design", "27.4,4,15"}, {}},
        {{"--design", "16,4,10"}, {"seal_lean_max", "k"}},  // its flank the built-in one's, scaled to it: ratio 7.9
        {{"--design", "16,4,10", "--recess-volume", "127.6"}, {"seal_lean_max", "k", "compression_ratio"}},
        {{"--design", "23.9,4,15"}, {"seal_lean_max", "k"}},  // K 5.975: the lean just past 30
        {{"--design", "40,4,15"}, {"k"}},
        {{"--design", "27.4,4,15", "--recess-volume", "1000"}, {"compression_ratio"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + (c.args.size() > 2 ? " " + c.args[3] : ""));
        std::vector<std::string> args = c.args;
        args.push_back("--report");
        const QJsonObject o = ReportOf(args);
        const QJsonArray warnings = o["warnings"].toArray();
        ASSERT_EQ(warnings.size(), static_cast<int>(c.warned.size()));
        for (int i = 0; i < warnings.size(); ++i) {
            const QJsonObject w = warnings[i].toObject();
            EXPECT_EQ(w["figure"].toString().toStdString(), c.warned[i]);
            EXPECT_EQ(w["value"].toDouble(), Num(o, c.warned[i].c_str()));
        }
    }
}

TEST(EngineFigures, ASpeedIsForTheReportAndWithinItsRange)
{
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"--rpm", "7000", "--plot", "v.png"}, "velkor-render: --rpm: applies only to --report"},
        {{"--rpm", "0", "--report"}, "velkor-render: --rpm: must lie between 1 and 100000: 0"},
        {{"--rpm", "1e6", "--report"}, "velkor-render: --rpm: must lie between 1 and 100000: 1e6"},
        {{"--rpm", "fast", "--report"}, "velkor-render: --rpm: not a number: fast"},
    };
    for (const auto& c : cases) {
        const ProgramResult r = RunProgram(VELKOR_RENDER, c.args, {}, "");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(c.line) + "\n");
    }
}
