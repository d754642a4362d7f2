// The part catalogue's materials, row by row: face, diffuse, specular, ambient, shininess, no
// emission, stored alpha 1, and which transparency setting feeds each part's opacity.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <iterator>

#include "assets/catalogue.h"

namespace {

// The table repeats the expected figures as literals, so a changed catalogue value has to be
// changed here as well. Rows are matched to parts through GetPart, which leaves their order free.
TEST(Catalogue, MaterialsAndAlphaSourcesOfEveryPart)
{
    // Each colour's alpha is 1; the stored diffuse alpha too (an alpha source replaces it when
    // the part is drawn).
    const struct {
        PartId id;
        // Three parts are lit on both faces: the two housings and the intake plenum. The others
        // set the front face alone.
        uint32_t face;
        // Red, green and blue only; alpha is the same for all parts and is checked apart from the
        // table.
        float diffuse[3], specular[3], ambient[3], shininess;
        // Parts can share a setting: both housings follow Housing, while the plenum, fuel rail and
        // runners follow Intake. None marks a part without such a setting.
        AlphaSource source;
        // clang-format off
    } rows[] = {
        {PartId::RotorMark, GL_FRONT, {0.2f, 0.2f, 0.2f}, {0.7f, 0.7f, 0.7f}, {0.05f, 0.05f, 0.05f}, 20, AlphaSource::None},
        {PartId::RotorBody, GL_FRONT, {0.85f, 0.85f, 0.9f}, {0.95f, 0.95f, 1}, {0.1f, 0.1f, 0.15f}, 10, AlphaSource::None},
        {PartId::RotorSealRings, GL_FRONT, {0.3f, 0.3f, 0.35f}, {0.8f, 0.8f, 0.85f}, {0.17f, 0.17f, 0.2f}, 15, AlphaSource::None},
        {PartId::RotorHousing, GL_FRONT_AND_BACK, {0.8f, 0.8f, 0.85f}, {0.93f, 0.93f, 0.98f}, {0.15f, 0.15f, 0.2f}, 8, AlphaSource::Housing},
        {PartId::CenterHousing, GL_FRONT_AND_BACK, {0.4f, 0.4f, 0.45f}, {0.8f, 0.8f, 0.85f}, {0.1f, 0.1f, 0.15f}, 30, AlphaSource::Housing},
        {PartId::EccentricShaft, GL_FRONT, {0.75f, 0.75f, 0.8f}, {0.93f, 0.93f, 0.98f}, {0.13f, 0.13f, 0.18f}, 20, AlphaSource::None},
        {PartId::StationaryGear, GL_FRONT, {0.33f, 0.33f, 0.4f}, {0.8f, 0.8f, 0.85f}, {0.1f, 0.1f, 0.15f}, 10, AlphaSource::None},
        {PartId::PlugShell, GL_FRONT, {0.65f, 0.65f, 0.7f}, {0.95f, 0.95f, 0.99f}, {0.15f, 0.15f, 0.2f}, 15, AlphaSource::None},
        {PartId::PlugInsulator, GL_FRONT, {0.9f, 0.9f, 0.95f}, {0.9f, 0.9f, 0.95f}, {0.13f, 0.13f, 0.15f}, 5, AlphaSource::None},
        {PartId::PlugTerminal, GL_FRONT, {0.5f, 0.5f, 0.45f}, {0.95f, 0.95f, 0.9f}, {0.15f, 0.15f, 0.2f}, 10, AlphaSource::None},
        {PartId::PlugElectrode, GL_FRONT, {0.25f, 0.25f, 0.3f}, {0.9f, 0.9f, 0.95f}, {0.1f, 0.1f, 0.15f}, 10, AlphaSource::None},
        {PartId::IntakePlenum, GL_FRONT_AND_BACK, {0.75f, 0.75f, 0.8f}, {0.9f, 0.9f, 0.95f}, {0.1f, 0.1f, 0.15f}, 20, AlphaSource::Intake},
        {PartId::FuelRail, GL_FRONT, {0.3f, 0.3f, 0.35f}, {1, 1, 1}, {0.1f, 0.1f, 0.15f}, 15, AlphaSource::Intake},
        {PartId::IntakeRunners, GL_FRONT, {0.75f, 0.75f, 0.8f}, {0.9f, 0.9f, 0.95f}, {0.1f, 0.1f, 0.15f}, 15, AlphaSource::Intake},
        {PartId::ExhaustManifold, GL_FRONT, {0.5f, 0.45f, 0.45f}, {0.8f, 0.8f, 0.8f}, {0.1f, 0.1f, 0.15f}, 15, AlphaSource::Exhaust},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kPartCount));
    // The trace puts the part's name into each failure, as the checks below report bare numbers.
    for (const auto& r : rows) {
        SCOPED_TRACE(PartName(r.id));
        const MeshPart& part = GetPart(r.id);
        const MaterialSet& m = part.material;
        EXPECT_EQ(m.face, r.face);
        for (int c = 0; c < 3; ++c) {
            // Exact equality is intended. The f suffix in the rows matters: 0.85 as a double is
            // not the same number as 0.85f, and rounding the row's literal to float gives the
            // value to match.
            EXPECT_EQ(m.diffuse[c], r.diffuse[c]) << "diffuse " << c;
            EXPECT_EQ(m.specular[c], r.specular[c]) << "specular " << c;
            EXPECT_EQ(m.ambient[c], r.ambient[c]) << "ambient " << c;
        }
        // The stored alpha is 1 even for parts with an alpha source, because that source acts when
        // drawing and not in the catalogue.
        EXPECT_EQ(m.diffuse[3], 1.0f);
        EXPECT_EQ(m.specular[3], 1.0f);
        EXPECT_EQ(m.ambient[3], 1.0f);
        EXPECT_EQ(m.shininess, r.shininess);
        EXPECT_FALSE(m.hasEmission);
        // The source belongs to the part, not to its material.
        EXPECT_EQ(part.alphaSource, r.source);
    }
}

}  // namespace
