// The built-in engine's measurement: the chambers from the housing, plug and rotor meshes, the
// ports from the port tubes, the firing side from the plug electrodes.
#include "analysis/engine_measurement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

double EngineMeasurement::VolumeAt(double shaftAngle) const
{
    const std::vector<double>& curve = curves[0];
    // The range test comes before the cast, so the index is always valid. With 1,081 samples 1080
    // is still looked up; 90.5, -1 or 1081 go to the geometry below.
    if (shaftAngle >= 0 && shaftAngle < static_cast<double>(curve.size()) && shaftAngle == std::floor(shaftAngle))
        return curve[static_cast<size_t>(shaftAngle)];
    return chambers->Volume(0, RotorAngle(shaftAngle));
}

CycleEvents EngineMeasurement::IdealCycleEvents() const
{
    // The dead centre's angle is an int, and a braced initialiser does not accept an int variable
    // as a double without the cast.
    return {ports.events.intakeCloses, static_cast<double>(deadCentres.firingTop.shaftAngle),
            ports.events.exhaustOpens};
}

double EngineMeasurement::EffectiveCompressionRatio() const
{
    return VolumeAt(ports.events.intakeCloses) / deadCentres.firingTop.volume;
}

double EngineMeasurement::EffectiveExpansionRatio() const
{
    return VolumeAt(ports.events.exhaustOpens) / deadCentres.firingTop.volume;
}

Result<EngineMeasurement> MeasureBuiltinEngine()
{
    EngineMeasurement m;
    Result<ChamberVolumes> chambers = ChamberVolumes::MeasureBuiltin();
    if (!chambers)
        return chambers.Failed();
    // The measured chambers are moved out here, so every later step reads m.chambers and not the
    // local result.
    m.chambers = std::make_unique<ChamberVolumes>(std::move(*chambers));
    const Result<PortTiming> ports = MeasureBuiltinPortTiming(*m.chambers);
    if (!ports)
        return ports.Failed();
    m.ports = *ports;
    for (int j = 0; j < 3; ++j)
        m.curves[j] = ChamberVolumeCurve(*m.chambers, j);
    const std::vector<double>& curve = m.curves[0];
    const MeshDesc& plugs = kBuiltinMeshes[static_cast<int>(PartId::PlugElectrode)];
    // Needs the first curve filled: the plugs decide which of its two smallest volumes is the
    // firing one.
    m.deadCentres = FindDeadCentres(curve, FiringHalf(*m.chambers, 0, curve, plugs));
    // Taken over the whole cycle, so the smallest volume may belong to either top dead centre, not
    // necessarily the firing one.
    const auto [lo, hi] = std::minmax_element(curve.begin(), curve.end());
    m.minVolume = *lo;
    m.maxVolume = *hi;
    m.displacement = m.maxVolume - m.minVolume;
    return m;
}
