// The fifteen parts' names, in catalogue order: no mesh data and no GL, so that what only names
// parts (velkor-render's option checks, the fuzz target built from them) needs no meshes.
#include "assets/mesh.h"

namespace {
const char* const kPartNames[kPartCount] = {
    "RotorMark",      "RotorBody",      "RotorSealRings", "RotorHousing",  "CenterHousing",
    "EccentricShaft", "StationaryGear", "PlugShell",      "PlugInsulator", "PlugTerminal",
    "PlugElectrode",  "IntakePlenum",   "FuelRail",       "IntakeRunners", "ExhaustManifold",
};
}  // namespace

const char* PartName(PartId id) { return kPartNames[static_cast<int>(id)]; }
