// The fifteen catalogue parts and their materials. The material values are the engine's look and
// are kept exactly (single precision); every stored diffuse alpha is 1.
#include "assets/catalogue.h"

#include <GL/gl.h>

namespace {
// Nine colour floats follow the face in the order diffuse, specular, ambient, so a swapped triple
// still compiles. The RotorHousing row reads as diffuse 0.8, 0.8, 0.85, specular 0.93, 0.93, 0.98,
// ambient 0.15, 0.15, 0.2 and shininess 8.
constexpr MaterialSet Mat(uint32_t face, float dr, float dg, float db, float sr, float sg, float sb, float ar, float ag,
                          float ab, float shininess)
{
    // Filled by position, so the order must follow MaterialSet's fields. The emission zeros only
    // fill their place, as hasEmission is false.
    return MaterialSet{face,  {dr, dg, db, 1.0f}, {sr, sg, sb, 1.0f}, {ar, ag, ab, 1.0f},
                       false, {0, 0, 0, 0},       shininess};
}

// Picks the mesh by PartId, and MeshPart keeps a reference to it, not a copy. The name fixes the
// row's mesh but not the row's place in the table.
#define MESH(id) kBuiltinMeshes[static_cast<int>(PartId::id)]

// clang-format off
const MeshPart kParts[kPartCount] = {
    {MESH(RotorMark), Mat(GL_FRONT, 0.2f, 0.2f, 0.2f, 0.7f, 0.7f, 0.7f, 0.05f, 0.05f, 0.05f, 20), AlphaSource::None},
    {MESH(RotorBody), Mat(GL_FRONT, 0.85f, 0.85f, 0.9f, 0.95f, 0.95f, 1, 0.1f, 0.1f, 0.15f, 10), AlphaSource::None},
    {MESH(RotorSealRings), Mat(GL_FRONT, 0.3f, 0.3f, 0.35f, 0.8f, 0.8f, 0.85f, 0.17f, 0.17f, 0.2f, 15), AlphaSource::None},
    {MESH(RotorHousing), Mat(GL_FRONT_AND_BACK, 0.8f, 0.8f, 0.85f, 0.93f, 0.93f, 0.98f, 0.15f, 0.15f, 0.2f, 8), AlphaSource::Housing},
    {MESH(CenterHousing), Mat(GL_FRONT_AND_BACK, 0.4f, 0.4f, 0.45f, 0.8f, 0.8f, 0.85f, 0.1f, 0.1f, 0.15f, 30), AlphaSource::Housing},
    {MESH(EccentricShaft), Mat(GL_FRONT, 0.75f, 0.75f, 0.8f, 0.93f, 0.93f, 0.98f, 0.13f, 0.13f, 0.18f, 20), AlphaSource::None},
    {MESH(StationaryGear), Mat(GL_FRONT, 0.33f, 0.33f, 0.4f, 0.8f, 0.8f, 0.85f, 0.1f, 0.1f, 0.15f, 10), AlphaSource::None},
    {MESH(PlugShell), Mat(GL_FRONT, 0.65f, 0.65f, 0.7f, 0.95f, 0.95f, 0.99f, 0.15f, 0.15f, 0.2f, 15), AlphaSource::None},
    {MESH(PlugInsulator), Mat(GL_FRONT, 0.9f, 0.9f, 0.95f, 0.9f, 0.9f, 0.95f, 0.13f, 0.13f, 0.15f, 5), AlphaSource::None},
    {MESH(PlugTerminal), Mat(GL_FRONT, 0.5f, 0.5f, 0.45f, 0.95f, 0.95f, 0.9f, 0.15f, 0.15f, 0.2f, 10), AlphaSource::None},
    {MESH(PlugElectrode), Mat(GL_FRONT, 0.25f, 0.25f, 0.3f, 0.9f, 0.9f, 0.95f, 0.1f, 0.1f, 0.15f, 10), AlphaSource::None},
    {MESH(IntakePlenum), Mat(GL_FRONT_AND_BACK, 0.75f, 0.75f, 0.8f, 0.9f, 0.9f, 0.95f, 0.1f, 0.1f, 0.15f, 20), AlphaSource::Intake},
    {MESH(FuelRail), Mat(GL_FRONT, 0.3f, 0.3f, 0.35f, 1, 1, 1, 0.1f, 0.1f, 0.15f, 15), AlphaSource::Intake},
    {MESH(IntakeRunners), Mat(GL_FRONT, 0.75f, 0.75f, 0.8f, 0.9f, 0.9f, 0.95f, 0.1f, 0.1f, 0.15f, 15), AlphaSource::Intake},
    {MESH(ExhaustManifold), Mat(GL_FRONT, 0.5f, 0.45f, 0.45f, 0.8f, 0.8f, 0.8f, 0.1f, 0.1f, 0.15f, 15), AlphaSource::Exhaust},
};
// clang-format on
#undef MESH

}  // namespace

// Indexes by the enum's value without a range check: rows of kParts must stand in PartId order, or
// a part gets another's mesh and material.
const MeshPart& GetPart(PartId id) { return kParts[static_cast<int>(id)]; }

// Independent of the alpha source: IntakeRunners takes the Intake opacity yet is GL_FRONT, so it
// gives false, while IntakePlenum gives true.
bool IsTwoSided(const MaterialSet& material) { return material.face == GL_FRONT_AND_BACK; }
