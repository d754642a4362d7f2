// The engine report. Numbers are written by Qt's JSON writer, which is locale-free; the keys come
// out in alphabetical order. Every dimensional figure goes through PutFigure, so a scale adds its
// physical value beside it.
#include "tools/render/reports/engine_report.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analysis/design_warnings.h"
#include "analysis/trochoid.h"
#include "render/spark_flash.h"
#include "tools/render/reports/engineering_json.h"
#include "tools/render/reports/scaled_json.h"

namespace {
// Each edge is written twice: as the measured angle about the engine axis, and as the parameter
// HousingParameter finds for that angle on the housing's curve. The lookup reads through
// m.chambers, which must be set before this is called.
QJsonObject PortJson(const EngineMeasurement& m, const PortOpening& port)
{
    QJsonObject o;
    o["from_angle"] = port.fromAngle;
    o["to_angle"] = port.toAngle;
    o["from_housing_parameter"] = HousingParameter(*m.chambers, port.fromAngle);
    o["to_housing_parameter"] = HousingParameter(*m.chambers, port.toAngle);
    return o;
}

// The rotor turns once while the shaft turns three times, so a third of the shaft angle is the
// chamber's own angle: shaft 810 gives chamber angle 270, and a full cycle of 1080 gives 360.
QJsonObject EventJson(double shaftAngle)
{
    QJsonObject o;
    o["shaft_angle"] = shaftAngle;
    o["chamber_angle"] = shaftAngle / 3;
    return o;
}

// What the ports give the charge: the ratios it really goes through, and how long each port is open.
QJsonObject BreathingJson(const EngineMeasurement& m, const PortAreas& a, const OptionalScale& scale)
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
    // The durations come from the port events, not from the open areas, so they count the degrees
    // between opening and closing however narrow the gap is near either end.
    const PortDurations open = DurationsOf(m.ports.events);
    o["intake_open_duration"] = open.intake;
    o["exhaust_open_duration"] = open.exhaust;
    o["overlap_duration"] = open.overlap;
    o["duration_definition"] = "shaft degrees from a port's opening to its closing, round the cycle; the overlap, "
                               "those in which both ports are open to the chamber";
    PutFigure(o, "intake_port_area", a.intakeArea, Dimension::Area, scale);
    PutFigure(o, "exhaust_port_area", a.exhaustArea, Dimension::Area, scale);
    o["port_area_definition"] =
        "each port's outline on the running surface: where the port tube's wall lines cross it, the surface "
        "unrolled (its length along the housing by the width along the engine axis)";
    // The overlap's peak is the peak of the smaller area at each angle, not the smaller of the two
    // peaks. Ports open by 4 and 1 at one angle and by 2 and 3 at another have peaks 4 and 3, but
    // an overlap peak of 2.
    PutFigure(o, "intake_open_area_max", a.intakePeak, Dimension::Area, scale);
    PutFigure(o, "exhaust_open_area_max", a.exhaustPeak, Dimension::Area, scale);
    PutFigure(o, "overlap_open_area_max", a.overlapPeak, Dimension::Area, scale);
    o["open_area_definition"] =
        "the part of a port's outline between the chamber's two apices (the seals run the whole width), at each "
        "shaft angle: the curve's intake_open_area and exhaust_open_area; the overlap's, the smaller of the two, "
        "the way through the chamber from one port to the other";
    // Time-areas are area x shaft degrees, yet they go out as Dimension::Area: a scale changes
    // only the area factor, and degrees stay as they are. The same holds for the area x seconds
    // figures in at_speed.
    PutFigure(o, "intake_time_area", a.intakeTimeArea, Dimension::Area, scale);
    PutFigure(o, "exhaust_time_area", a.exhaustTimeArea, Dimension::Area, scale);
    PutFigure(o, "overlap_time_area", a.overlapTimeArea, Dimension::Area, scale);
    o["time_area_definition"] =
        "the open area integrated over the chamber's cycle, in area x shaft degrees (with --scale, mm2 x shaft "
        "degrees; with --rpm, at_speed gives them in seconds): every point of a port is open for 360 shaft "
        "degrees, so a port's time-area is 360 x its area";
    return o;
}

// The cycle and the torque arrive already worked out; only the pressure-rise ratio and the Otto
// efficiencies are derived here. The event angles and compression ratios are read from m while
// pressures and work come from c, so both must describe the same engine or the section contradicts
// itself.
QJsonObject CycleJson(const EngineMeasurement& m, const IdealCycle& c, const CycleSettings& s, const GasTorque& torque,
                      const OptionalScale& scale)
{
    const CycleEvents events = m.IdealCycleEvents();
    QJsonObject o;
    o["gas"] = "cold air, gamma 1.4; compression and expansion on p V^n = const";
    o["gamma"] = kAirGamma;
    o["intake_pressure_bar"] = s.intakePressure;
    o["polytropic_exponent"] = s.exponent;
    // Derived from the resulting pressures instead of copied from the settings, so it holds
    // whichever way the heat was given. A charge compressed to 20 bar that peaks at 60 bar gives
    // 3.
    o["pressure_rise_ratio"] = c.peakPressure / c.compressionPressure;
    // This picks only the label; the heat itself has already gone into the cycle's figures.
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
    // The Otto figures use air's gamma, not the polytropic exponent of the settings, so they stay
    // a fixed yardstick when the exponent changes. At a ratio of 10 the result is 1 - 10^-0.4,
    // about 0.602.
    o["otto_efficiency"] = OttoEfficiency(CompressionRatio(m.deadCentres), kAirGamma);
    o["otto_efficiency_definition"] = "1 - epsilon^(1 - gamma) at the geometric compression_ratio";
    // The same formula at the ratio counted from the intake's closing. A lower ratio gives a lower
    // efficiency: 9 in place of 10 gives about 0.585.
    o["otto_efficiency_effective"] = OttoEfficiency(m.EffectiveCompressionRatio(), kAirGamma);
    o["otto_efficiency_effective_definition"] = "1 - epsilon^(1 - gamma) at the effective_compression_ratio";
    // This mean is taken from the torque curve, while indicated_torque in at_speed is worked out
    // from the indicated work. Both describe the mean torque of the whole engine, so they can be
    // checked against each other.
    PutFigure(o, "gas_torque_mean", torque.mean, Dimension::Torque, scale);
    o["gas_torque_definition"] =
        "the gas torque on the eccentric shaft, p dV / d theta of each chamber (per radian of the shaft) summed over "
        "both rotors' six chambers, in the curve at every shaft degree (gas_torque, and gas_torque_chamber for the "
        "first chamber alone); its mean over the cycle is the indicated torque, 2 rotors x indicated_work / 2 pi";
    o["torque_unit"] = "bar x model units cubed per radian (with --scale, N m)";
    return o;
}
}  // namespace

ChamberStroke DisplayBandAt(int chamber, int shaftAngle)
{
    // The division is done in float on purpose: near a band's edge a double could round to the
    // other side and name a different band from the one the view shows. Shaft 100 becomes the
    // float nearest 33.333.
    const float rho = static_cast<float>(shaftAngle) / 3.0f;  // the rotor angle as the view holds it
    return StrokeOfChamberAngle(ChamberAngleOf(chamber, rho));
}

// Subtracting the window's opening before the floor finds the last opening at or before the dead
// centre, even when the window opens before a whole turn. For a dead centre at 810 and an opening
// offset between -270 and 90, floor gives 2 and the turn is 720.
IgnitionWindow IgnitionWindowOf(const EngineMeasurement& m)
{
    // The shaft turn whose window holds the firing dead centre.
    const double turn = 360.0 * std::floor((m.deadCentres.firingTop.shaftAngle - kSparkWindowOpen) / 360.0);
    // Both ends get the same turn added, so the window keeps its width and lies in the cycle's
    // shaft degrees, not within a single turn.
    return {turn + kSparkWindowOpen, turn + kSparkWindowClose};
}

// Measurement, cycle, areas and torque must come from the same engine, since their figures stand
// side by side unchecked. An empty scale leaves out the converted values, and an empty rpm leaves
// out at_speed altogether.
std::string EngineReportJson(const EngineMeasurement& m, const IdealCycle& cycle, const CycleSettings& settings,
                             const PortAreas& areas, const GasTorque& torque, const OptionalScale& scale,
                             const std::optional<double>& rpm)
{
    const ChamberVolumes& chambers = *m.chambers;
    const DeadCentres& d = m.deadCentres;
    QJsonObject report;
    report["units"] = scale ? "model units, and beside each length, volume and energy its value at the scale: "
                              "_mm, _cm3, _J; pressures in bar; angles in degrees"
                            : "model units: lengths in model units, areas and volumes in their squares and cubes, "
                              "energies in bar x model units cubed, pressures in bar, angles in degrees";
    // The key is absent without a scale, so a reader can tell from it whether to expect converted
    // figures.
    if (scale)
        report["scale_mm_per_unit"] = scale->MillimetresPerUnit();
    const double R = chambers.GeneratingRadius(), e = chambers.Eccentricity();
    // Built from the measured radius and eccentricity in model units. K and the seal lean depend
    // on the shape alone, so they are written plainly, with no converted twin.
    const trochoid::Trochoid trochoid(R, e);
    PutFigure(report, "generating_radius", R, Dimension::Length, scale);
    PutFigure(report, "eccentricity", e, Dimension::Length, scale);
    report["k"] = trochoid.K();
    PutFigure(report, "width", chambers.Width(), Dimension::Length, scale);
    report["seal_lean_max_formula"] = trochoid.LargestSealLean();
    report["seal_lean_convention"] = kSealLeanConvention;
    PutFigure(report, "chamber_displacement_formula", chambers.FormulaDisplacement(), Dimension::Volume, scale);
    // The displacement measured from the model stands beside the formula's. The measured one is
    // passed on to PutDisplacements below, so the displacements derived there follow the model and
    // not the formula.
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
    // The warnings are judged on the same three values the report writes above, so a warning's
    // value agrees with the figure it names.
    report["warnings"] = WarningsJson(DesignWarnings(trochoid.K(), trochoid.LargestSealLean(), CompressionRatio(d)));
    report["warning_limits"] = WarningLimitsJson();
    if (rpm) {
        // cycle.work is a plain value here, so the optional parameter is filled and the power and
        // torque figures are written whenever a speed is given.
        QJsonObject at = AtSpeedJson(R, e, *rpm, cycle.work, scale);
        // One shaft degree lasts 60 / (rpm x 360) seconds: at 6000 rpm about 0.0000278 s, so a
        // time-area of 3600 area-degrees becomes 0.1 area-seconds. The speed must not be zero, as
        // it is the divisor.
        const double secondsPerDegree = 60 / (*rpm * 360);
        PutFigure(at, "intake_time_area_s", areas.intakeTimeArea * secondsPerDegree, Dimension::Area, scale);
        PutFigure(at, "exhaust_time_area_s", areas.exhaustTimeArea * secondsPerDegree, Dimension::Area, scale);
        PutFigure(at, "overlap_time_area_s", areas.overlapTimeArea * secondsPerDegree, Dimension::Area, scale);
        at["time_area_definition"] = "breathing's time-areas at this speed: area x seconds (with --scale, mm2 x s)";
        // Assigning stores the object as it stands, so keys added to `at` after this would not
        // reach the report. The other nested objects and arrays are likewise filled first and
        // stored last.
        report["at_speed"] = at;
    }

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
    report["breathing"] = BreathingJson(m, areas, scale);

    QJsonArray strokes;
    for (const StrokeSpan& s : StrokeSpans(d))
        strokes.append(QJsonObject{{"stroke", EngineStrokeName(s.stroke)}, {"from", s.from}, {"to", s.to}});
    report["strokes"] = strokes;
    const IgnitionWindow ignition = IgnitionWindowOf(m);
    report["spark_window"] = QJsonArray{ignition.from, ignition.to};
    report["ideal_cycle"] = CycleJson(m, cycle, settings, torque, scale);

    // The curve's columns: the shaft angle, the volume, the bands, then the figures; with a scale, each
    // dimensional figure again converted, after them.
    const struct {
        const char* name;
        // References, so no curve is copied; the vectors belong to the function's arguments and
        // outlive the table.
        const std::vector<double>& values;
        // Empty for a figure already in a physical unit, such as pressure in bar: it gets no
        // converted column.
        std::optional<Dimension> dimension;
    } figures[] = {
        {"pressure_bar", cycle.pressure, std::nullopt},
        {"intake_open_area", areas.intake, Dimension::Area},
        {"exhaust_open_area", areas.exhaust, Dimension::Area},
        {"gas_torque_chamber", torque.chamber, Dimension::Torque},
        {"gas_torque", torque.engine, Dimension::Torque},
    };
    // The names must keep the order in which the rows are filled below, because rows carry bare
    // values. There are 9 columns without a scale and 14 with one: the volume and four dimensional
    // figures again.
    QJsonArray columns{"shaft_angle", "volume", "display_band", "stroke"};
    for (const auto& f : figures)
        columns.append(f.name);
    if (scale) {
        columns.append(QString("volume") + ScaledSuffix(Dimension::Volume));
        for (const auto& f : figures)
            if (f.dimension)
                columns.append(QString(f.name) + ScaledSuffix(*f.dimension));
    }
    QJsonArray curve;
    // Both ends are included, so every vector read here needs kCycleShaftDegrees + 1 entries;
    // indexing does not check the length.
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft) {
        const double volume = m.curves[0][shaft];
        // The two names come from different sources: the band from the rotor angle as the display
        // holds it, the stroke from the measured dead centres. They need not change at the same
        // degree.
        QJsonArray row{shaft, volume, StrokeName(DisplayBandAt(0, shaft)), EngineStrokeName(StrokeAt(d, shaft))};
        for (const auto& f : figures)
            row.append(f.values[shaft]);
        // Converted values follow all the plain ones, in the order the column names were added, so
        // the first nine positions mean the same with or without a scale.
        if (scale) {
            row.append(scale->Convert(Dimension::Volume, volume));
            for (const auto& f : figures)
                if (f.dimension)
                    row.append(scale->Convert(*f.dimension, f.values[shaft]));
        }
        // The row is added as one nested array, not spread into the curve, so the curve's index is
        // the shaft degree.
        curve.append(row);
    }
    report["volume_curve_chamber"] = "front rotor, first chamber (its flank facing -Y at shaft angle 0)";
    report["volume_curve_columns"] = columns;
    report["volume_curve"] = curve;
    // Compact output has no line breaks of its own, so the one added here ends the single line.
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
