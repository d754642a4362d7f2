// The design report. Numbers are written by Qt's JSON writer, which is locale-free; the keys come
// out in alphabetical order.
#include "tools/render/design_report.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "render/chamber_gas.h"

namespace {
// Multiplies one chamber's displacement in DesignReportJson. The convention text written beside
// that figure spells out "2 rotors", so a change here must be made there too.
constexpr int kRotors = 2;            // a twin-rotor engine like the built-in one
// Counts steps, not points: both apices are included, so each profile has 121 points.
constexpr int kProfileSamples = 120;  // points along a flank in the report, apex to apex
constexpr int kSurfaceSamples = 360;  // points along the running surface, one per degree of its parameter

// The order y, then z is what the report's "geometry_frame" text promises its readers; swapping it
// would silently turn every outline.
QJsonArray Point(trochoid::Vec2 p) { return QJsonArray{p.y, p.z}; }

// Both profiles are sampled at the same fractions, so entry i of the flank and entry i of the
// inner envelope can be compared directly. Entry 60 is at fraction 0.5.
QJsonArray ProfilePoints(const RotorDesign& design, Profile profile)
{
    QJsonArray points;
    for (int i = 0; i <= kProfileSamples; ++i)
        points.append(Point(design.FlankPoint(profile, static_cast<double>(i) / kProfileSamples)));
    return points;
}

// Scales without wrapping into one turn: with factor 3 a rotor angle of 200 becomes shaft angle
// 600, which still tells the three shaft turns of a cycle apart.
QJsonArray Angles(const std::vector<double>& rotorAngles, double factor)
{
    QJsonArray out;
    for (double a : rotorAngles)
        out.append(a * factor);
    return out;
}
}  // namespace

std::vector<CyclePoint> DesignCycle(const RotorDesign& design, int chamber)
{
    std::vector<CyclePoint> cycle;
    cycle.reserve(kCycleShaftDegrees + 1);
    // The end is included, hence the one extra place reserved. The rotor turns a third as fast as
    // the shaft, so shaft 270 is rotor angle 90 and the last point, shaft 1080, is back at the
    // first position.
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft) {
        // The rotor angle as the view holds it, so that the strokes fall as in the built-in report.
        const float rho = static_cast<float>(shaft) / 3.0f;
        // Volume and stroke are taken from the same rounded angle, so a point's stroke belongs to
        // the position its volume was computed for.
        cycle.push_back({static_cast<double>(shaft), design.Volume(chamber, rho, Profile::Flank),
                         StrokeOfChamberAngle(ChamberAngleOf(chamber, rho))});
    }
    return cycle;
}

std::vector<std::pair<double, double>> SealLeanCurve(const RotorDesign& design)
{
    std::vector<std::pair<double, double>> curve;
    // Gives 361 pairs; 0 and 360 are the same rotor position, so a plotted curve reaches its right
    // edge.
    for (int rho = 0; rho <= 360; ++rho)
        curve.push_back({static_cast<double>(rho), design.Curve().SealLean(rho)});
    return curve;
}

std::string DesignReportJson(const RotorDesign& design)
{
    const DesignInput& in = design.Input();
    const DesignFigures& f = design.Figures();

    QJsonArray curve;
    // The chamber must stay 0, since "volume_curve_chamber" below describes the first chamber.
    for (const CyclePoint& p : DesignCycle(design, 0))
        curve.append(QJsonArray{p.shaftAngle, p.volume, StrokeName(p.stroke)});
    QJsonArray lean;
    for (const auto& [rho, angle] : SealLeanCurve(design))
        lean.append(QJsonArray{rho, angle});
    QJsonArray surface;
    // Stops before 360 degrees, so the closed outline does not repeat its first point and a reader
    // must join the last to the first. The floating 360.0 keeps the division from truncating if
    // the sample count changes.
    for (int i = 0; i < kSurfaceSamples; ++i)
        surface.append(Point(design.Curve().At(trochoid::Radians(360.0 * i / kSurfaceSamples))));

    QJsonObject report;
    report["units"] = "model units: lengths in model units, areas and volumes in their squares and cubes, angles in degrees";
    report["source"] = "design: computed from the trochoid of the generating radius, eccentricity and width given, with "
                       "a circular flank through the apices inside the rotor's inner envelope; not from the built-in meshes";
    report["generating_radius"] = in.generatingRadius;
    report["eccentricity"] = in.eccentricity;
    report["k"] = design.Curve().K();
    report["width"] = in.width;
    report["major_semi_axis"] = design.MajorSemiAxis();
    report["minor_semi_axis"] = design.MinorSemiAxis();
    report["inner_envelope_middle"] = design.EnvelopeMiddle();
    report["flank_inset"] = in.flankInset;
    report["flank_middle"] = design.FlankMiddle();
    report["recess_volume"] = in.recessVolume;

    report["chamber_displacement_formula"] = f.formulaDisplacement;
    report["chamber_displacement_model"] = f.displacement;
    report["min_chamber_volume"] = f.minVolume;
    report["max_chamber_volume"] = f.maxVolume;
    report["compression_ratio"] = f.compressionRatio;
    report["min_chamber_volume_envelope"] = f.minVolumeEnvelope;
    report["compression_ratio_envelope"] = f.compressionRatioEnvelope;
    // Built on the displacement from the modelled volumes, not on the formula's figure, as the
    // convention text states.
    report["engine_displacement"] = kRotors * f.displacement;
    report["engine_displacement_convention"] =
        "one chamber per rotor per shaft turn: 2 rotors x chamber_displacement_model";

    report["seal_lean_max"] = f.sealLeanMax;
    report["seal_lean_max_formula"] = f.sealLeanFormula;
    report["seal_lean_max_rotor_angles"] = Angles(f.sealLeanMaxAt, 1);
    report["seal_lean_max_shaft_angles"] = Angles(f.sealLeanMaxAt, 3);
    // The parameter runs against the rotor angle: 30 gives 330. The remainder matters at rotor
    // angle 0, where it turns 360 into 0.
    QJsonArray where;  // the apex's housing parameter, where cos 2a = -3e/R
    for (double rho : f.sealLeanMaxAt)
        where.append(std::fmod(360.0 - rho, 360.0));
    report["seal_lean_max_housing_parameters"] = where;
    report["seal_lean_convention"] = "the angle from the apex seal's line (rotor centre to apex) to the running "
                                     "surface's normal at the apex, positive towards the apex's travel; apex 0 (on +y "
                                     "at rotor angle 0) over one rotor turn";
    report["seal_lean_curve"] = lean;

    report["geometry_frame"] = "(y, z): the running surface about the shaft axis, y along the major axis; the flanks "
                               "about the rotor centre, from the apex on +y to the apex at 120 degrees";
    report["running_surface"] = surface;
    report["inner_envelope"] = ProfilePoints(design, Profile::InnerEnvelope);
    report["flank"] = ProfilePoints(design, Profile::Flank);

    report["volume_curve_chamber"] = "front rotor, first chamber (largest at shaft angle 0)";
    report["volume_curve"] = curve;
    // Compact output holds no line breaks of its own, so the one added here ends the single line.
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
