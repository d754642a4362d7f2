// The shared sections. Every dimensional figure goes through PutFigure, so a scale adds its
// physical value beside it.
#include "tools/render/reports/engineering_json.h"

#include "analysis/engine_speed.h"
#include "assets/engine_dimensions.h"
#include "tools/render/reports/scaled_json.h"

const char kSealLeanConvention[] =
    "the angle from the apex seal's line (rotor centre to apex) to the running surface's normal at the apex, positive "
    "towards the apex's travel; apex 0 (on +y at rotor angle 0) over one rotor turn";

// `chamber` is one chamber's swept volume in model units, and the larger counts are multiples of
// it. With 600 and two rotors, the rotor's figure is 3 x 600 = 1800 and the piston equivalent 2 x
// 2 x 600 = 2400. The texts name chamber_displacement_model, which the caller writes itself.
void PutDisplacements(QJsonObject& report, double chamber, const OptionalScale& scale)
{
    report["chamber_displacement_convention"] = "one chamber's swept volume: its largest minus its smallest volume";
    PutEngineDisplacement(report, chamber, scale);
    PutFigure(report, "rotor_displacement_per_rotor_turn", 3 * chamber, Dimension::Volume, scale);
    report["rotor_displacement_per_rotor_turn_convention"] =
        "one rotor's per rotor turn (three shaft turns): its three chambers, 3 x chamber_displacement_model";
    PutFigure(report, "piston_equivalent_displacement", 2 * kRotors * chamber, Dimension::Volume, scale);
    report["piston_equivalent_displacement_convention"] =
        QString("the four-stroke piston engine's count, which taxation and racing rules use: what the engine sweeps "
                "in the two shaft turns of a four-stroke cycle, 2 x %1 rotors x chamber_displacement_model")
            .arg(kRotors);
}

// R, e and work are in model units, and work is for one chamber cycle, not for the engine. The
// rotor count is applied inside, so a caller that multiplied by it first would count the rotors
// twice.
QJsonObject AtSpeedJson(double R, double e, double rpm, const std::optional<double>& work, const OptionalScale& scale)
{
    QJsonObject o;
    o["units"] = "speeds in model units per second, power in bar x model units cubed per second, torque in bar x "
                 "model units cubed per radian; with --scale also m/s, kW and N m";
    o["shaft_rpm"] = rpm;
    o["rotor_rpm"] = rpm / 3;
    o["rotor_rpm_definition"] = "the rotor turns a third as fast as the eccentric shaft";
    // For R = 15 and e = 2 at 6000 rpm, omega / 3 is about 209.4 per second, so the speed runs
    // from 9 x 209.4 = 1885 to 21 x 209.4 = 4398 units per second.
    const ApexSpeeds apex = ApexSlidingSpeeds(R, e, rpm);
    PutFigure(o, "apex_sliding_speed_min", apex.smallest, Dimension::Speed, scale);
    PutFigure(o, "apex_sliding_speed_max", apex.largest, Dimension::Speed, scale);
    PutFigure(o, "apex_sliding_speed_mean", apex.mean, Dimension::Speed, scale);
    o["apex_sliding_speed_definition"] =
        "the apex seal's speed along the running surface over a rotor turn, (omega / 3) sqrt(R^2 + 9 e^2 + 6 e R cos "
        "2a) at housing parameter a for the shaft's omega: smallest (R - 3e) omega / 3 on the minor axis, largest "
        "(R + 3e) omega / 3 on the major axis, the mean the running surface's length per rotor turn";
    // Lies midway between the smallest and largest sliding speeds, since R is midway between R -
    // 3e and R + 3e: about 3142 in the same example.
    PutFigure(o, "rotor_tip_speed", RotorTipSpeed(R, rpm), Dimension::Speed, scale);
    o["rotor_tip_speed_definition"] = "the apex's speed about the rotor centre: R x the rotor's angular speed";
    // Without work the power and torque keys are left out, not written as zero. With W = 100, two
    // rotors and 6000 rpm, the power is 100 x 2 x 6000 / 60 = 20000 and the torque 200 / 2 pi,
    // about 31.8.
    if (work) {
        PutFigure(o, "indicated_power", IndicatedPower(*work, kRotors, rpm), Dimension::Power, scale);
        o["indicated_power_definition"] =
            "the whole engine's, from the ideal cycle's indicated work W per chamber cycle: each rotor completes one "
            "chamber cycle per shaft turn, so P = W x rotors x rpm / 60 (2 rotors)";
        PutFigure(o, "indicated_torque", IndicatedTorque(*work, kRotors), Dimension::Torque, scale);
        o["indicated_torque_definition"] =
            "the whole engine's mean indicated torque, the power over the shaft's angular speed: rotors x W / 2 pi";
    }
    return o;
}

// Keeps the order of the list it is given. No warnings give an empty array, so a caller that
// stores the result still writes the key.
QJsonArray WarningsJson(const std::vector<DesignWarning>& warnings)
{
    QJsonArray out;
    for (const DesignWarning& w : warnings)
        out.append(QJsonObject{{"figure", QString::fromStdString(w.figure)},
                               {"value", w.value},
                               {"limit", w.limit},
                               {"text", QString::fromStdString(w.text)}});
    return out;
}

// The numbers come from the shared constants, so a changed limit shows here by itself. The
// definition is fixed text that quotes 6 and 8 for K, and has to be edited by hand along with
// them.
QJsonObject WarningLimitsJson()
{
    QJsonObject o;
    o["seal_lean_max_above"] = kSealLeanWarning;
    o["k_below"] = kLowK;
    o["k_above"] = kHighK;
    o["compression_ratio_below"] = kLowCompressionRatio;
    o["compression_ratio_above"] = kHighCompressionRatio;
    o["definition"] = "a design is warned of, not refused, when a figure passes one of these: the apex seal's largest "
                      "lean (above it the running surface pushes the seal sideways by more than half its push), K "
                      "(production engines lie between about 6 and 8), the compression ratio with the flank (the "
                      "spark-ignition engine's usual range)";
    return o;
}
