// The design report. Numbers are written by Qt's JSON writer, which is locale-free; the keys come
// out in alphabetical order. Every length and volume goes through PutFigure, so a scale adds its
// physical value beside it.
#include "tools/render/reports/design_report.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analysis/ring_gear.h"
#include "tools/render/reports/engine_report.h"
#include "tools/render/reports/engineering_json.h"
#include "tools/render/reports/scaled_json.h"

namespace {
constexpr int kProfileSamples = 120;  // points along a flank in the report, apex to apex
constexpr int kSurfaceSamples = 360;  // points along the running surface, one per degree of its parameter

QJsonArray Point(trochoid::Vec2 p) { return QJsonArray{p.y, p.z}; }

// Samples the profile at i / 120 for i from 0 to 120, so the list has 121 points and holds both
// apices. The cast keeps the division from being an integer one, which would give 0 for each point
// but the last.
QJsonArray ProfilePoints(const RotorDesign& design, Profile profile)
{
    QJsonArray points;
    for (int i = 0; i <= kProfileSamples; ++i)
        points.append(Point(design.FlankPoint(profile, static_cast<double>(i) / kProfileSamples)));
    return points;
}

// The factor is 1 to leave rotor angles as they are and 3 to give shaft angles, since the shaft
// turns three times for one turn of the rotor: a rotor angle of 50 comes out as 150.
QJsonArray Angles(const std::vector<double>& rotorAngles, double factor)
{
    QJsonArray out;
    for (double a : rotorAngles)
        out.append(a * factor);
    return out;
}
}  // namespace

// The index into the result is the shaft angle itself, and the code that reads the curve relies on
// that. Both ends of the cycle are sampled, so the last entry has the rotor back where it started.
std::vector<double> DesignVolumeCurve(const RotorDesign& design, int chamber, Profile profile)
{
    std::vector<double> curve;
    curve.reserve(kCycleShaftDegrees + 1);
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft)
        curve.push_back(design.Volume(chamber, RotorAngle(shaft), profile));
    return curve;
}

DeadCentres DesignDeadCentres(const RotorDesign& design, const std::vector<double>& curve)
{
    // The first half's top dead centre fires when its chamber, between the apices, faces -z.
    int top = 0;
    // Searching half the cycle is enough: once one top dead centre is placed on its side, the
    // other is known too. The strict comparison keeps the earliest angle when volumes are equal.
    for (int shaft = 1; shaft < kCycleShaftDegrees / 2; ++shaft)
        if (curve[shaft] < curve[top])
            top = shaft;
    // Chamber 0 lies between apices 1 and 2, which are 120 degrees of housing parameter apart, so
    // 60 past apex 1 is its middle, and the sign of z there gives the side. On the design sheet
    // firing is at shaft angle 810; the first half's top dead centre is then at 270, faces +z, and
    // FindDeadCentres is given 1, the second of the two.
    const double leading = trochoid::Trochoid::ApexParameter(1, RotorAngle(top));
    const double middle = design.Curve().At(leading + Radians(60)).z;
    return FindDeadCentres(curve, middle < 0 ? 0 : 1);
}

std::vector<std::pair<double, double>> SealLeanCurve(const RotorDesign& design)
{
    std::vector<std::pair<double, double>> curve;
    // Runs to 360 inclusive, which makes 361 pairs; the last is the same rotor position as the
    // first, so a plot of them covers the full turn without a gap.
    for (int rho = 0; rho <= 360; ++rho)
        curve.push_back({static_cast<double>(rho), design.Curve().SealLean(rho)});
    return curve;
}

// Works out the volume curve afresh for callers that have only the design. DesignReportJson
// already has the dead centres and passes the same three figures to DesignWarnings itself, so a
// change to the arguments belongs in both places, or the report and the sheet would warn
// differently.
std::vector<DesignWarning> WarningsOf(const RotorDesign& design)
{
    const std::vector<double> curve = DesignVolumeCurve(design, 0);
    return DesignWarnings(design.Curve().K(), design.Figures().sealLeanMax,
                          CompressionRatio(DesignDeadCentres(design, curve)));
}

std::string DesignReportJson(const RotorDesign& design, const OptionalScale& scale, const std::optional<double>& rpm)
{
    const DesignInput& in = design.Input();
    const DesignFigures& f = design.Figures();
    const std::vector<double> curve = DesignVolumeCurve(design, 0);
    const DeadCentres d = DesignDeadCentres(design, curve);
    // The envelope gets dead centres from its own curve, so that its compression ratio divides two
    // volumes of the same profile.
    const DeadCentres envelope = DesignDeadCentres(design, DesignVolumeCurve(design, 0, Profile::InnerEnvelope));

    QJsonObject report;
    report["units"] = scale ? "model units, and beside each length and volume its value at the scale: _mm, _cm3; "
                              "angles in degrees"
                            : "model units: lengths in model units, volumes in their cubes, angles in degrees";
    if (scale)
        report["scale_mm_per_unit"] = scale->MillimetresPerUnit();
    report["source"] =
        "design: computed from the trochoid of the generating radius, eccentricity and width given, with "
        "a circular flank through the apices inside the rotor's inner envelope; not from the built-in meshes";
    report["not_computed"] = "ports, port_events, breathing, spark_window, ideal_cycle, and at_speed's indicated power "
                             "and torque: they come from the built-in engine's port tubes and spark plugs, which a "
                             "design does not have";
    PutFigure(report, "generating_radius", in.generatingRadius, Dimension::Length, scale);
    PutFigure(report, "eccentricity", in.eccentricity, Dimension::Length, scale);
    // A ratio of two lengths has no physical value to put beside it, so it is written directly and
    // not through PutFigure; the compression ratios and the angles below are treated alike.
    report["k"] = design.Curve().K();
    PutFigure(report, "width", in.width, Dimension::Length, scale);
    PutFigure(report, "major_semi_axis", design.MajorSemiAxis(), Dimension::Length, scale);
    PutFigure(report, "minor_semi_axis", design.MinorSemiAxis(), Dimension::Length, scale);
    PutFigure(report, "inner_envelope_middle", design.EnvelopeMiddle(), Dimension::Length, scale);
    PutFigure(report, "flank_inset", in.flankInset, Dimension::Length, scale);
    PutFigure(report, "flank_middle", design.FlankMiddle(), Dimension::Length, scale);
    PutFigure(report, "recess_volume", in.recessVolume, Dimension::Volume, scale);
    // With an eccentricity of 4 the pitch radius is 12 and the reach 13.2, so a flank middle of 20
    // holds the gear and one of 13 does not. The smallest K depends on the generating radius and
    // inset but not on the eccentricity, so it also tells how large the eccentricity may be at
    // this radius.
    const RingGearFit gear = RingGearOf(design);
    QJsonObject ringGear;
    PutFigure(ringGear, "pitch_radius", gear.pitchRadius, Dimension::Length, scale);
    PutFigure(ringGear, "reach", gear.reach, Dimension::Length, scale);
    ringGear["fits"] = gear.Fits();
    ringGear["smallest_k_that_fits"] = SmallestKHoldingRingGear(in.generatingRadius, in.flankInset);
    ringGear["definition"] = "the rotor's ring gear: pitch radius 3e, reaching 3.3e from the rotor centre with its "
                             "teeth and a rim as thick; it fits when that stays inside flank_middle, and only then is "
                             "the design drawn";
    report["ring_gear"] = ringGear;

    PutFigure(report, "chamber_displacement_formula", f.formulaDisplacement, Dimension::Volume, scale);
    PutFigure(report, "chamber_displacement_model", f.displacement, Dimension::Volume, scale);
    PutFigure(report, "min_chamber_volume", f.minVolume, Dimension::Volume, scale);
    PutFigure(report, "max_chamber_volume", f.maxVolume, Dimension::Volume, scale);
    report["compression_ratio"] = CompressionRatio(d);
    report["compression_ratio_definition"] =
        "at the firing top dead centre (on the -z side, where the built-in engine's plugs are): the largest volume "
        "before it over the volume at it";
    report["overlap_volume_ratio"] = OverlapVolumeRatio(d);
    report["overlap_volume_ratio_definition"] =
        "at the overlap top dead centre, where nothing is compressed: the largest volume before it over the volume at "
        "it; a design's two top dead centres hold the same volume";
    PutFigure(report, "min_chamber_volume_envelope", f.minVolumeEnvelope, Dimension::Volume, scale);
    report["compression_ratio_envelope"] = CompressionRatio(envelope);
    report["compression_ratio_envelope_definition"] =
        "compression_ratio with the inner envelope for flank and no recess: the highest any rotor of this housing reaches";
    PutDisplacements(report, f.displacement, scale);
    report["warnings"] = WarningsJson(DesignWarnings(design.Curve().K(), f.sealLeanMax, CompressionRatio(d)));
    report["warning_limits"] = WarningLimitsJson();
    // Without a speed the key is left out altogether, not written as null.
    if (rpm)
        report["at_speed"] = AtSpeedJson(in.generatingRadius, in.eccentricity, *rpm, std::nullopt, scale);

    QJsonObject dead;
    dead["top_firing"] = DeadCentreJson(d.firingTop, "on the -z side (the built-in engine's plugs): compression ends",
                                        scale);
    dead["top_overlap"] = DeadCentreJson(d.overlapTop,
                                         "on the +z side (the built-in engine's ports): exhaust ends, "
                                         "intake begins",
                                         scale);
    dead["bottom_intake"] = DeadCentreJson(d.intakeBottom, "intake ends, compression begins", scale);
    dead["bottom_expansion"] = DeadCentreJson(d.expansionBottom, "expansion ends, exhaust begins", scale);
    report["dead_centres"] = dead;
    QJsonArray strokes;
    for (const StrokeSpan& s : StrokeSpans(d))
        strokes.append(QJsonObject{{"stroke", EngineStrokeName(s.stroke)}, {"from", s.from}, {"to", s.to}});
    report["strokes"] = strokes;

    report["seal_lean_max"] = f.sealLeanMax;
    report["seal_lean_max_formula"] = f.sealLeanFormula;
    report["seal_lean_max_rotor_angles"] = Angles(f.sealLeanMaxAt, 1);
    report["seal_lean_max_shaft_angles"] = Angles(f.sealLeanMaxAt, 3);
    QJsonArray where;  // the apex's housing parameter, where cos 2a = -3e/R
    // The apex runs through the housing parameter against the rotor angle, hence 360 - rho: 50
    // gives 310. The fmod turns the 360 that comes from rho = 0 into 0.
    for (double rho : f.sealLeanMaxAt)
        where.append(std::fmod(360.0 - rho, 360.0));
    report["seal_lean_max_housing_parameters"] = where;
    report["seal_lean_convention"] = kSealLeanConvention;
    QJsonArray lean;
    for (const auto& [rho, angle] : SealLeanCurve(design))
        lean.append(QJsonArray{rho, angle});
    report["seal_lean_curve"] = lean;

    QJsonArray surface;
    // Stops short of 360 degrees, which would repeat the first point. Unlike the flank lists, this
    // one is a closed curve whose last point joins its first.
    for (int i = 0; i < kSurfaceSamples; ++i)
        surface.append(Point(design.Curve().At(Radians(360.0 * i / kSurfaceSamples))));
    report["geometry_frame"] =
        "(y, z) in model units: the running surface about the shaft axis, y along the major "
        "axis; the flanks about the rotor centre, from the apex on +y to the apex at 120 degrees";
    report["running_surface"] = surface;
    report["inner_envelope"] = ProfilePoints(design, Profile::InnerEnvelope);
    report["flank"] = ProfilePoints(design, Profile::Flank);

    QJsonArray columns{"shaft_angle", "volume", "display_band", "stroke"};
    // The extra column goes last because each row below appends its converted volume last; names
    // and values are matched by position alone.
    if (scale)
        columns.append(QString("volume") + ScaledSuffix(Dimension::Volume));
    QJsonArray rows;
    // Each row reads the same angle twice: the display band depends on the chamber and shaft angle
    // alone, while the stroke comes from this design's dead centres, so the two need not change at
    // the same degree.
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft) {
        QJsonArray row{shaft, curve[shaft], StrokeName(DisplayBandAt(0, shaft)), EngineStrokeName(StrokeAt(d, shaft))};
        if (scale)
            row.append(scale->Convert(Dimension::Volume, curve[shaft]));
        rows.append(row);
    }
    report["volume_curve_chamber"] = "front rotor, first chamber (its flank facing -Y at shaft angle 0)";
    report["volume_curve_columns"] = columns;
    report["volume_curve"] = rows;
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
