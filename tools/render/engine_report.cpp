// The engine report. Numbers are written by Qt's JSON writer, which is locale-free; the keys come
// out in alphabetical order.
#include "tools/render/engine_report.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kRotors = 2;  // each rotor fires one chamber per shaft turn
}  // namespace

std::vector<CyclePoint> ChamberCycle(const ChamberVolumes& chambers, int chamber)
{
    std::vector<CyclePoint> cycle;
    cycle.reserve(kCycleShaftDegrees + 1);
    for (int shaft = 0; shaft <= kCycleShaftDegrees; ++shaft) {
        // The rotor angle as the view holds it, a float from 0 to 360.
        const float rho = static_cast<float>(shaft) / 3.0f;
        cycle.push_back({static_cast<double>(shaft), chambers.Volume(chamber, rho),
                         StrokeOfChamberAngle(ChamberAngleOf(chamber, rho))});
    }
    return cycle;
}

EngineFigures FiguresOf(const std::vector<CyclePoint>& cycle)
{
    const auto [lo, hi] = std::minmax_element(cycle.begin(), cycle.end(),
                                              [](const CyclePoint& a, const CyclePoint& b) { return a.volume < b.volume; });
    EngineFigures f;
    f.minVolume = lo->volume;
    f.maxVolume = hi->volume;
    f.displacement = f.maxVolume - f.minVolume;
    f.compressionRatio = (f.minVolume + f.displacement) / f.minVolume;
    f.engineDisplacement = kRotors * f.displacement;
    return f;
}

std::string EngineReportJson(const ChamberVolumes& chambers)
{
    const std::vector<CyclePoint> cycle = ChamberCycle(chambers, 0);
    const EngineFigures f = FiguresOf(cycle);
    QJsonArray curve;
    for (const CyclePoint& p : cycle)
        curve.append(QJsonArray{p.shaftAngle, p.volume, StrokeName(p.stroke)});

    QJsonObject report;
    report["units"] = "model units: lengths in model units, areas and volumes in their squares and cubes, angles in degrees";
    report["generating_radius"] = chambers.GeneratingRadius();
    report["eccentricity"] = chambers.Eccentricity();
    report["k"] = chambers.GeneratingRadius() / chambers.Eccentricity();
    report["width"] = chambers.Width();
    report["chamber_displacement_formula"] = chambers.FormulaDisplacement();
    report["chamber_displacement_model"] = f.displacement;
    report["min_chamber_volume"] = f.minVolume;
    report["max_chamber_volume"] = f.maxVolume;
    report["compression_ratio"] = f.compressionRatio;
    report["engine_displacement"] = f.engineDisplacement;
    report["engine_displacement_convention"] =
        "one chamber per rotor per shaft turn: 2 rotors x chamber_displacement_model";
    report["volume_curve_chamber"] = "front rotor, first chamber (largest at shaft angle 0)";
    report["volume_curve"] = curve;
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
