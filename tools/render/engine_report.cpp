// The engine report. Numbers are written by Qt's JSON writer, which is locale-free; the keys come
// out in alphabetical order. Every dimensional figure goes through PutFigure, so a scale adds its
// physical value beside it.
#include "tools/render/engine_report.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analysis/design_warnings.h"
#include "analysis/trochoid.h"
#include "render/spark_flash.h"
#include "tools/render/engineering_json.h"
#include "tools/render/scaled_json.h"

namespace {
// An edge is given twice because a point's angle about the engine axis and its curve parameter a
// agree only on the trochoid's two axes; elsewhere the eccentric term pulls the point aside.
// m.chambers must be set, since the step from one to the other needs the geometry.
QJsonObject PortJson(const EngineMeasurement& m, const PortOpening& port)
{
    QJsonObject o;
    o["from_angle"] = port.fromAngle;
    o["to_angle"] = port.toAngle;
    o["from_housing_parameter"] = HousingParameter(*m.chambers, port.fromAngle);
    o["to_housing_parameter"] = HousingParameter(*m.chambers, port.toAngle);
    return o;
}

// The chamber angle runs at a third of the shaft's, as three shaft turns make one rotor turn: an
// event at shaft angle 540 is at chamber angle 180. The argument is a double, so the division
// keeps the fraction.
QJsonObject EventJson(double shaftAngle)
{
    QJsonObject o;
    o["shaft_angle"] = shaftAngle;
    o["chamber_angle"] = shaftAngle / 3;
    return o;
}

// What the ports give the charge: the ratios it really goes through, and how long each port is open.
QJsonObject BreathingJson(const EngineMeasurement& m)
{
    QJsonObject o;
    o["effective_compression_ratio"] = m.EffectiveCompressionRatio();
    o["effective_compression_ratio_definition"] =
        "from the intake's closing to the firing dead centre: the volume when the intake port closes over the volume "
        "at the firing dead centre (beside the geometric compression_ratio)";
    o["effective_expansion_ratio"] = m.EffectiveExpansionRatio();
    o["effective_expansion_ratio_definition"] =
        "from the firing dead centre to the exhaust's opening: the volume when the exhaust port opens over the volume "
        "at the firing dead centre";
    // Taken from the same four events that port_events lists, so the durations and the opening and
    // closing angles of one report agree.
    const PortDurations open = DurationsOf(m.ports.events);
    o["intake_open_duration"] = open.intake;
    o["exhaust_open_duration"] = open.exhaust;
    o["overlap_duration"] = open.overlap;
    o["duration_definition"] = "shaft degrees from a port's opening to its closing, round the cycle; the overlap, "
                               "those in which both ports are open to the chamber";
    return o;
}

// Puts the results in c beside the settings in s that led to them. Pressures, ratios and
// efficiencies are written directly because no length scale changes them; the energies contain
// model units cubed, so they go through PutFigure.
QJsonObject CycleJson(const EngineMeasurement& m, const IdealCycle& c, const CycleSettings& s, const OptionalScale& scale)
{
    const CycleEvents events = m.IdealCycleEvents();
    QJsonObject o;
    // Gamma's value is typed into this text while the next key takes it from kAirGamma, so a
    // change of the constant needs the sentence changed too.
    o["gas"] = "cold air, gamma 1.4; compression and expansion on p V^n = const";
    o["gamma"] = kAirGamma;
    o["intake_pressure_bar"] = s.intakePressure;
    o["polytropic_exponent"] = s.exponent;
    // Worked out from the resulting pressures, not copied from the settings, so it also holds when
    // the heat was given per charge: 20 bar before firing and 60 bar after it give 3.
    o["pressure_rise_ratio"] = c.peakPressure / c.compressionPressure;
    o["heat_given_as"] = s.heat ? "heat per charge (--heat)" : "pressure-rise ratio at the firing dead centre";
    o["intake_closes"] = events.intakeCloses;
    o["fires"] = events.firing;
    o["exhaust_opens"] = events.exhaustOpens;
    o["compression_pressure_bar"] = c.compressionPressure;
    o["peak_pressure_bar"] = c.peakPressure;
    o["blowdown_pressure_bar"] = c.blowdownPressure;
    o["energy_unit"] = "bar x model units cubed (1 bar on 1 model unit cubed)";
    PutFigure(o, "heat_at_firing", c.heatAtFiring, Dimension::Energy, scale);
    PutFigure(o, "wall_heat_compression", c.wallHeatCompression, Dimension::Energy, scale);
    PutFigure(o, "wall_heat_expansion", c.wallHeatExpansion, Dimension::Energy, scale);
    PutFigure(o, "heat_added", c.heatAdded, Dimension::Energy, scale);
    PutFigure(o, "indicated_work", c.work, Dimension::Energy, scale);
    o["imep_bar"] = c.meanEffectivePressure;
    o["efficiency"] = c.efficiency;
    o["efficiency_definition"] =
        "indicated work over all the heat taken in: the heat at firing and the walls' heat wherever it flows in "
        "(with n below gamma, during the expansion)";
    o["fuel_conversion_efficiency"] = c.fuelConversionEfficiency;
    o["fuel_conversion_efficiency_definition"] =
        "indicated work over the heat added at the firing dead centre (the fuel's heat): the usual indicated "
        "fuel-conversion efficiency";
    // With gamma 1.4, a ratio of 9 gives 1 - 9^-0.4, about 0.585. The effective figure further
    // down is the one that allows for compression starting only when the intake has closed.
    o["otto_efficiency"] = OttoEfficiency(CompressionRatio(m.deadCentres), kAirGamma);
    o["otto_efficiency_definition"] = "1 - epsilon^(1 - gamma) at the geometric compression_ratio";
    o["otto_efficiency_effective"] = OttoEfficiency(m.EffectiveCompressionRatio(), kAirGamma);
    o["otto_efficiency_effective_definition"] = "1 - epsilon^(1 - gamma) at the effective_compression_ratio";
    return o;
}
}  // namespace

// Follows the view's own chain from shaft angle to rotor angle, to the chamber's angle, to its
// stroke. The division is done in float because a double could round a degree at a band's edge
// into the neighbouring band.
ChamberStroke DisplayBandAt(int chamber, int shaftAngle)
{
    const float rho = static_cast<float>(shaftAngle) / 3.0f;  // the rotor angle as the view holds it
    return StrokeOfChamberAngle(ChamberAngleOf(chamber, rho));
}

// Picks the last window opening at or before the firing dead centre, in degrees of the whole
// cycle. If the window opened at 150 and the charge fired at 540, floor((540 - 150) / 360) would
// be 1, the turn 360 and the opening 510. floor, unlike truncation, also holds when the firing
// angle is smaller than the opening: the quotient goes down to -1, not to 0.
IgnitionWindow IgnitionWindowOf(const EngineMeasurement& m)
{
    // The shaft turn whose window holds the firing dead centre.
    const double turn = 360.0 * std::floor((m.deadCentres.firingTop.shaftAngle - kSparkWindowOpen) / 360.0);
    return {turn + kSparkWindowOpen, turn + kSparkWindowClose};
}

// m.chambers must be set, and m.curves[0] and cycle.pressure must hold an entry for each degree
// from 0 to 1080, as the curve loop indexes both by shaft degree. scale and rpm may be empty:
// without rpm the at_speed key is absent.
std::string EngineReportJson(const EngineMeasurement& m, const IdealCycle& cycle, const CycleSettings& settings,
                             const OptionalScale& scale, const std::optional<double>& rpm)
{
    const ChamberVolumes& chambers = *m.chambers;
    const DeadCentres& d = m.deadCentres;
    QJsonObject report;
    report["units"] = scale ? "model units, and beside each length, volume and energy its value at the scale: "
                              "_mm, _cm3, _J; pressures in bar; angles in degrees"
                            : "model units: lengths in model units, areas and volumes in their squares and cubes, "
                              "energies in bar x model units cubed, pressures in bar, angles in degrees";
    if (scale)
        report["scale_mm_per_unit"] = scale->MillimetresPerUnit();
    const double R = chambers.GeneratingRadius(), e = chambers.Eccentricity();
    // Built from the R and e reported here, so K and the largest seal lean belong to the same
    // geometry. Neither goes through PutFigure: a ratio and an angle are the same at every scale.
    const trochoid::Trochoid trochoid(R, e);
    PutFigure(report, "generating_radius", R, Dimension::Length, scale);
    PutFigure(report, "eccentricity", e, Dimension::Length, scale);
    report["k"] = trochoid.K();
    PutFigure(report, "width", chambers.Width(), Dimension::Length, scale);
    report["seal_lean_max_formula"] = trochoid.LargestSealLean();
    report["seal_lean_convention"] = kSealLeanConvention;
    PutFigure(report, "chamber_displacement_formula", chambers.FormulaDisplacement(), Dimension::Volume, scale);
    PutFigure(report, "chamber_displacement_model", m.displacement, Dimension::Volume, scale);
    PutFigure(report, "min_chamber_volume", m.minVolume, Dimension::Volume, scale);
    PutFigure(report, "max_chamber_volume", m.maxVolume, Dimension::Volume, scale);
    report["compression_ratio"] = CompressionRatio(d);
    report["compression_ratio_definition"] =
        "at the firing top dead centre: the largest volume before it over the volume at it";
    report["overlap_volume_ratio"] = OverlapVolumeRatio(d);
    report["overlap_volume_ratio_definition"] =
        "at the overlap top dead centre (the smallest volume anywhere), where nothing is compressed: "
        "the largest volume before it over the volume at it";
    PutDisplacements(report, m.displacement, scale);
    // Judged on the same K, seal lean and firing-side compression ratio as the report gives. The
    // limits are written whether or not there is a warning.
    report["warnings"] = WarningsJson(DesignWarnings(trochoid.K(), trochoid.LargestSealLean(), CompressionRatio(d)));
    report["warning_limits"] = WarningLimitsJson();
    if (rpm)
        report["at_speed"] = AtSpeedJson(R, e, *rpm, cycle.work, scale);

    QJsonObject dead;
    dead["top_firing"] = DeadCentreJson(d.firingTop, "at the spark plugs: compression ends, the charge fires", scale);
    dead["top_overlap"] = DeadCentreJson(d.overlapTop, "at the ports: exhaust ends, intake begins", scale);
    dead["bottom_intake"] = DeadCentreJson(d.intakeBottom, "intake ends, compression begins", scale);
    dead["bottom_expansion"] = DeadCentreJson(d.expansionBottom, "expansion ends, exhaust begins", scale);
    report["dead_centres"] = dead;

    QJsonObject ports;
    ports["intake"] = PortJson(m, m.ports.intake);
    ports["exhaust"] = PortJson(m, m.ports.exhaust);
    ports["definition"] =
        "where each port tube's wall lines, continued from the tube's last stretch, leave the housing's wall "
        "and pass inside the running surface; angles about the engine axis from +Y towards +Z, and as "
        "parameters a of the running surface's epitrochoid";
    report["ports"] = ports;
    QJsonObject events;
    events["intake_opens"] = EventJson(m.ports.events.intakeOpens);
    events["intake_closes"] = EventJson(m.ports.events.intakeCloses);
    events["exhaust_opens"] = EventJson(m.ports.events.exhaustOpens);
    events["exhaust_closes"] = EventJson(m.ports.events.exhaustCloses);
    events["definition"] = "the apices run towards smaller angles: a port opens when the chamber's leading apex "
                           "crosses the edge it reaches first (the port's to_angle) and closes when the trailing apex "
                           "crosses the edge it reaches last (its from_angle); shaft degrees of the curve's cycle";
    report["port_events"] = events;
    report["breathing"] = BreathingJson(m);

    QJsonArray strokes;
    for (const StrokeSpan& s : StrokeSpans(d))
        strokes.append(QJsonObject{{"stroke", EngineStrokeName(s.stroke)}, {"from", s.from}, {"to", s.to}});
    report["strokes"] = strokes;
    const IgnitionWindow ignition = IgnitionWindowOf(m);
    report["spark_window"] = QJsonArray{ignition.from, ignition.to};
    report["ideal_cycle"] = CycleJson(m, cycle, settings, scale);

    // Column names and row cells are matched by position only, so a new column needs the same
    // place in both; the scaled volume comes last in each.
    QJsonArray columns{"shaft_angle", "volume", "display_band", "stroke", "pressure_bar"};
    if (scale)
        columns.append(QString("volume") + ScaledSuffix(Dimension::Volume));
    QJsonArray curve;
    // Both ends are included, which makes 1,081 rows; at the last the rotor has made its full turn
    // and the chamber is back where it began.
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft) {
        const double volume = m.curves[0][shaft];
        // Two strokes stand side by side: the display's band comes from the chamber's angle, the
        // engine's stroke from the measured dead centres, so they may change at different degrees.
        QJsonArray row{shaft, volume, StrokeName(DisplayBandAt(0, shaft)), EngineStrokeName(StrokeAt(d, shaft)),
                       cycle.pressure[shaft]};
        if (scale)
            row.append(scale->Convert(Dimension::Volume, volume));
        curve.append(row);
    }
    report["volume_curve_chamber"] = "front rotor, first chamber (its flank facing -Y at shaft angle 0)";
    report["volume_curve_columns"] = columns;
    report["volume_curve"] = curve;
    // Compact output holds no line breaks, so the one added here ends the single line. Qt writes a
    // number that is not finite as null.
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
