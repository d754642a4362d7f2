// A glTF file velkor-render exported, drawn by another viewer (f3d, under the suite's X server)
// from the camera velkor-render draws from, shows the engine's silhouette as velkor-render draws it
// at that rotor angle. Both pictures and their difference stay in the build tree's round-trip/
// folder, to be looked at.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/angles.h"
#include "render/gl_state.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {
struct Vec {
    double x, y, z;
};
Vec RotateX(Vec v, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vec RotateY(Vec v, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
// A model point or direction in glTF's frame as the export writes it: metres, +Y up (the model's +Z).
Vec Gltf(Vec v, double metresPerUnit) { return {v.x * metresPerUnit, v.z * metresPerUnit, -v.y * metresPerUnit}; }
std::string Text(Vec v)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.9g,%.9g,%.9g", v.x, v.y, v.z);
    return text;
}

// The camera's placement undone: the eye sits at the origin of eye space, which the camera's
// translate (pan, 0, -distance), pitch about X and yaw about Y carry the model into.
std::vector<std::string> F3dCamera(double yaw, double pitch, double distance, double pan, double unitsPerViewUnit)
{
    const auto toModel = [&](Vec v) { return RotateY(RotateX(v, -pitch), -yaw); };
    const Vec eye = toModel({-pan, 0, distance}), ahead = toModel({0, 0, -1}), up = toModel({0, 1, 0});
    const Vec focus{eye.x + distance * ahead.x, eye.y + distance * ahead.y, eye.z + distance * ahead.z};
    return {"--camera-position=" + Text(Gltf(eye, 1e-3 * unitsPerViewUnit)),
            "--camera-focal-point=" + Text(Gltf(focus, 1e-3 * unitsPerViewUnit)),
            "--camera-view-up=" + Text(Gltf(up, 1)), "--camera-view-angle=" + std::to_string(kFieldOfView)};
}

TEST(RoundTrip, AnotherViewerDrawsTheExportedEnginesSilhouette)
{
    const struct {
        const char* name;
        double rotor, yaw, pitch, distance, pan;
        std::vector<std::string> more;
        double unitsPerViewUnit;  // a design is drawn at the built-in size and exported at its own
    } cases[] = {
        {"default camera", 33, -65, 20, 160, 8, {}, 1},
        {"from below, housings hidden", 200, 30, -15, 200, 0, {"--hide", "housing"}, 1},
        {"design of K = 7", 20, -40, 30, 170, 0, {"--design", "105,15,80", "--flank-inset", "1.5"}, 105 / 27.4},
    };
    const fs::path dir = ROUND_TRIP_DIR;
    fs::create_directories(dir);
    const int width = 700, height = 540;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem =
            (dir / (std::string(c.name).substr(0, std::string(c.name).find_first_of(" ,")))).string();
        std::vector<std::string> state = {"--rotor", std::to_string(c.rotor), "--yaw",      std::to_string(c.yaw),
                                          "--pitch", std::to_string(c.pitch), "--distance", std::to_string(c.distance),
                                          "--pan",   std::to_string(c.pan)};
        state.insert(state.end(), c.more.begin(), c.more.end());
        std::vector<std::string> draw = state;
        draw.insert(draw.end(), {"--no-overlay", "--atlas", VELKOR_ATLAS, "--width", std::to_string(width), "--height",
                                 std::to_string(height), "--out", stem + "-velkor.png", "--export", stem + ".glb"});
        ProgramResult r = RunProgram(VELKOR_RENDER, draw);
        ASSERT_EQ(r.status, 0) << r.err;

        std::vector<std::string> view = {stem + ".glb", "--output=" + stem + "-f3d.png", "--no-background",
                                         "--resolution=" + std::to_string(width) + "," + std::to_string(height)};
        for (const std::string& option : F3dCamera(c.yaw, c.pitch, c.distance, c.pan, c.unitsPerViewUnit))
            view.push_back(option);
        r = RunProgram(F3D, view);
        ASSERT_EQ(r.status, 0) << r.err;

        const QImage ours = QImage(QString::fromStdString(stem + "-velkor.png")).convertToFormat(QImage::Format_ARGB32);
        const QImage theirs = QImage(QString::fromStdString(stem + "-f3d.png")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ours.size(), QSize(width, height));
        ASSERT_EQ(theirs.size(), QSize(width, height));
        // The engine: in ours every pixel off the clear colour, in theirs every pixel with cover.
        const QRgb background = ours.pixel(0, 0);
        QImage difference(width, height, QImage::Format_RGB32);
        long both = 0, either = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool a = ours.pixel(x, y) != background, b = qAlpha(theirs.pixel(x, y)) > 127;
                both += a && b;
                either += a || b;
                difference.setPixel(x, y, a == b ? (a ? 0xff808080 : 0xff000000) : (a ? 0xffff4040 : 0xff40ff40));
            }
        difference.save(QString::fromStdString(stem + "-difference.png"));
        ASSERT_GT(either, width * height / 10);
        const double apart = 100.0 * static_cast<double>(either - both) / static_cast<double>(either);
        EXPECT_LT(apart, 3.0) << "per cent of the silhouettes' union covered by one alone; see " << stem
                              << "-difference.png";
        std::printf("%s: silhouettes %.2f %% apart (of %ld pixels)\n", c.name, apart, either);
    }
}
}  // namespace
