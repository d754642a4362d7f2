// The toolbar bitmap and the icon: size, depth and palette, the light-grey face, what each button
// image shows (its colours, its pairs and mirrors), the icon's transparency and rings, and that the
// XPM files read the same with Qt's own reader and through velkor-res-png.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/res/palette.h"
#include "app/res/pictures.h"
#include "app/res/resource_ids.h"
#include "app/res/toolbar.h"

namespace {

constexpr std::uint8_t kBlack = 0, kLightGrey = 7, kDarkGrey = 8, kRed = 9, kYellow = 11, kWhite = 15;
constexpr int kButton = 24;

// The button images in toolbar order, by the name of their XPM file.
// clang-format off
const char* const kButtonFiles[] = {
    "exit", "speed_up", "speed_down", "engine_stop", "mode_toggle", "housing_more_transparent",
    "housing_less_transparent", "intake_more_transparent", "intake_less_transparent", "exhaust_more_transparent",
    "exhaust_less_transparent", "model_translucent", "stroke_show", "view_reset", "app_about",
};
// clang-format on

res::IndexedImage Strip()
{
    res::ImageResult r = res::LoadBitmapResource(IDR_MAINFRAME);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.image;
}

res::IndexedImage Button(const res::IndexedImage& strip, int n)
{
    res::IndexedImage b;
    b.width = b.height = kButton;
    for (int y = 0; y < kButton; ++y)
        for (int x = 0; x < kButton; ++x)
            b.pixels.push_back(strip.At(n * kButton + x, y));
    return b;
}

std::map<std::uint8_t, int> Histogram(const res::IndexedImage& im)
{
    std::map<std::uint8_t, int> h;
    for (std::uint8_t p : im.pixels)
        ++h[p];
    return h;
}

QImage ToQImage(const RgbaBitmap& rgba)
{
    QImage q(rgba.width, rgba.height, QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height; ++y)
        for (int x = 0; x < rgba.width; ++x) {
            const std::uint8_t* p = &rgba.rgba[(static_cast<std::size_t>(y) * rgba.width + x) * 4];
            q.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
        }
    return q;
}

// Pixel-exact comparison; fully transparent pixels compare equal whatever their colour.
void ExpectSamePixels(const QImage& actual, const QImage& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pe = e.pixel(x, y);
            if (qAlpha(pa) == 0 && qAlpha(pe) == 0)
                continue;
            if (pa != pe && differing++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << pa << " != " << pe;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace

TEST(ToolbarBitmap, Is360By24InTheStandardPaletteWithNoTransparency)
{
    const res::IndexedImage strip = Strip();
    EXPECT_EQ(strip.width, 360);
    EXPECT_EQ(strip.height, 24);
    const auto tb = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(tb.has_value());
    const auto buttons = std::count_if(tb->entries.begin(), tb->entries.end(),
                                       [](UINT e) { return e != ID_SEPARATOR; });
    EXPECT_EQ(strip.width, buttons * tb->buttonWidth);
    EXPECT_EQ(strip.height, tb->buttonHeight);
    const auto h = Histogram(strip);
    EXPECT_LE(h.size(), 16u);  // four bits per pixel
    for (const auto& [index, count] : h)
        EXPECT_LT(index, 16) << count << " pixels outside the palette";
    EXPECT_EQ(res::kStandardPalette[kLightGrey], (res::Rgb{192, 192, 192}));
}

TEST(ToolbarBitmap, EveryButtonHasTheLightGreyFaceAndAPictureOfItsOwn)
{
    const res::IndexedImage strip = Strip();
    std::vector<std::vector<std::uint8_t>> seen;
    for (int n = 0; n < 15; ++n) {
        SCOPED_TRACE(kButtonFiles[n]);
        const res::IndexedImage b = Button(strip, n);
        for (auto [x, y] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
            EXPECT_EQ(b.At(x, y), kLightGrey) << x << "," << y;
        const auto h = Histogram(b);
        const int face = h.count(kLightGrey) ? h.at(kLightGrey) : 0;
        EXPECT_GE(face, 24 * 24 / 3);                                  // the face dominates ...
        EXPECT_GE(24 * 24 - face, 40);                                 // ... but there is a picture on it
        EXPECT_EQ(std::count(seen.begin(), seen.end(), b.pixels), 0);  // and no two buttons look the same
        seen.push_back(b.pixels);
    }
}

// The colours each picture is drawn in, beside the face: what the picture must show, and what it
// must not contain.
TEST(ToolbarBitmap, EachButtonIsDrawnInTheColoursOfWhatItShows)
{
    const struct {
        int button;
        std::vector<std::uint8_t> required;  // at least 8 pixels each
        std::vector<std::uint8_t> allowed;   // nothing else but the face
    } cases[] = {
        {0, {kDarkGrey, kRed}, {kDarkGrey, kRed, kBlack, kWhite}},  // grey scissors, red handles
        {1, {kBlack}, {kBlack}},                                    // double chevron up
        {2, {kBlack}, {kBlack}},                                    // double chevron down
        {3, {kRed}, {kRed, 1}},                                     // red disc, dark-red rim
        {4, {kBlack}, {kBlack}},                                    // the word mode
        {5, {kWhite}, {kWhite, kBlack}},                            // white housing ring
        {6, {kBlack}, {kBlack}},                                    // black housing ring
        {7, {kWhite}, {kWhite, kBlack}},                            // white intake manifold
        {8, {kBlack}, {kBlack}},                                    // black intake manifold
        {9, {kWhite}, {kWhite, kBlack}},                            // white exhaust pipes
        {10, {kBlack}, {kBlack}},                                   // black exhaust pipes
        {11, {kDarkGrey}, {kDarkGrey}},                             // grey outline of the engine
        {12, {kRed, kYellow}, {kRed, kYellow, 1}},                  // red and yellow flame
        {13, {kWhite}, {kWhite}},                                   // white wire-frame cube
        {14, {kYellow}, {kYellow, kBlack}},                         // yellow question mark
    };
    const res::IndexedImage strip = Strip();
    for (const auto& c : cases) {
        SCOPED_TRACE(kButtonFiles[c.button]);
        const auto h = Histogram(Button(strip, c.button));
        for (std::uint8_t colour : c.required)
            EXPECT_GE(h.count(colour) ? h.at(colour) : 0, 8) << "colour " << int(colour);
        for (const auto& [colour, count] : h) {
            if (colour != kLightGrey) {
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), colour), c.allowed.end())
                    << count << " pixels of colour " << int(colour);
            }
        }
    }
    // The red disc is a disc: filled, not a ring.
    EXPECT_EQ(Button(strip, 3).At(12, 12), kRed);
}

// "More transparent" shows the part in white, "less transparent" the same part in black.
TEST(ToolbarBitmap, WhiteAndBlackVariantsShowTheSameShape)
{
    const res::IndexedImage strip = Strip();
    for (int white : {5, 7, 9}) {
        SCOPED_TRACE(kButtonFiles[white]);
        const res::IndexedImage w = Button(strip, white), k = Button(strip, white + 1);
        for (std::size_t i = 0; i < w.pixels.size(); ++i)
            EXPECT_EQ(w.pixels[i] == kWhite, k.pixels[i] == kBlack) << "pixel " << i % 24 << "," << i / 24;
    }
}

TEST(ToolbarBitmap, SpeedChevronsPointUpAndDown)
{
    const res::IndexedImage strip = Strip();
    const res::IndexedImage up = Button(strip, 1), down = Button(strip, 2);
    for (int y = 0; y < kButton; ++y)
        for (int x = 0; x < kButton; ++x)
            EXPECT_EQ(down.At(x, y), up.At(x, kButton - 1 - y)) << x << "," << y;
    // Pointing up: the topmost black row is the tip, narrower than the lowest black row.
    int top = -1, bottom = -1;
    for (int y = 0; y < kButton; ++y)
        for (int x = 0; x < kButton; ++x)
            if (up.At(x, y) == kBlack) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    const auto width = [&](int y) {
        int lo = kButton, hi = -1;
        for (int x = 0; x < kButton; ++x)
            if (up.At(x, y) == kBlack)
                lo = std::min(lo, x), hi = std::max(hi, x);
        return hi - lo;
    };
    EXPECT_LT(width(top), width(bottom));
}

TEST(ToolbarBitmap, UnknownBitmapIsAnError)
{
    const res::ImageResult r = res::LoadBitmapResource(129);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("129"), std::string::npos);
}

TEST(Icon, ComesIn32And16PixelsOfTheStandardPalette)
{
    const auto sizes = res::IconSizes(IDR_MAINFRAME);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], 32);
    EXPECT_EQ(sizes[1], 16);
    for (int size : sizes) {
        SCOPED_TRACE(size);
        const res::ImageResult r = res::LoadIconResource(IDR_MAINFRAME, size);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.image.width, size);
        EXPECT_EQ(r.image.height, size);
        const auto h = Histogram(r.image);
        int opaqueColours = 0;
        for (const auto& [index, count] : h)
            if (index != res::kTransparentIndex) {
                EXPECT_LT(index, 16);
                ++opaqueColours;
            }
        EXPECT_LE(opaqueColours, 16);
        // A grey rotor: light and dark grey together outnumber every other colour.
        const auto count = [&](std::uint8_t i) { return h.count(i) ? h.at(i) : 0; };
        const int grey = count(kLightGrey) + count(kDarkGrey);
        for (const auto& [index, n] : h)
            if (index != kLightGrey && index != kDarkGrey && index != res::kTransparentIndex) {
                EXPECT_GT(grey, n) << "colour " << int(index);
            }
        EXPECT_GT((size * size - count(res::kTransparentIndex)) * 3, size * size);
    }
    EXPECT_TRUE(res::IconSizes(100).empty());
    EXPECT_FALSE(res::LoadIconResource(IDR_MAINFRAME, 24).ok());
    EXPECT_FALSE(res::LoadIconResource(100, 32).ok());
}

// Transparent outside the rotor and in its open centre; from the centre outwards every ray crosses
// one solid band of rotor with at least one ring on it.
TEST(Icon, TransparentOutsideAndInTheOpenCentre)
{
    const struct {
        int size;
        int cx, cy;  // a pixel of the open centre
    } cases[] = {{32, 16, 17}, {16, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const res::ImageResult r = res::LoadIconResource(IDR_MAINFRAME, c.size);
        ASSERT_TRUE(r.ok()) << r.error;
        const res::IndexedImage& im = r.image;
        const int last = c.size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(im.At(x, y), res::kTransparentIndex) << x << "," << y;
        EXPECT_EQ(im.At(c.cx, c.cy), res::kTransparentIndex);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
            int bands = 0;
            bool inside = false, ring = false;
            for (int x = c.cx, y = c.cy; x >= 0 && y >= 0 && x < c.size && y < c.size; x += dx, y += dy) {
                const bool opaque = im.At(x, y) != res::kTransparentIndex;
                if (opaque && !inside)
                    ++bands;
                inside = opaque;
                ring = ring || im.At(x, y) == kBlack || im.At(x, y) == kDarkGrey;
            }
            EXPECT_EQ(bands, 1);
            EXPECT_FALSE(inside);  // transparent again at the edge of the image
            EXPECT_TRUE(ring);
        }
    }
}

// The two sizes are one drawing: the 32-pixel outline halved matches the 16-pixel one.
TEST(Icon, BothSizesShowTheSameShape)
{
    const res::ImageResult big = res::LoadIconResource(IDR_MAINFRAME, 32);
    const res::ImageResult small = res::LoadIconResource(IDR_MAINFRAME, 16);
    ASSERT_TRUE(big.ok() && small.ok());
    int agree = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int opaque = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    opaque += big.image.At(2 * x + i, 2 * y + j) != res::kTransparentIndex;
            agree += (opaque >= 2) == (small.image.At(x, y) != res::kTransparentIndex);
        }
    EXPECT_GE(agree, 16 * 16 * 9 / 10);
}

// The XPM files are ordinary XPM: Qt's reader sees the same pixels as the program's decoder.
TEST(Pictures, QtReadsTheXpmFilesAsTheDecoderDoes)
{
    const res::IndexedImage strip = Strip();
    for (int n = 0; n < 15; ++n) {
        SCOPED_TRACE(kButtonFiles[n]);
        const std::string path = std::string(VELKOR_SOURCE_DIR "/app/res/toolbar/") + kButtonFiles[n] + ".xpm";
        const QImage fromQt(QString::fromStdString(path), "XPM");
        ASSERT_FALSE(fromQt.isNull()) << path;
        ExpectSamePixels(fromQt, ToQImage(res::ToRgba(Button(strip, n))));
    }
    for (int size : {32, 16}) {
        SCOPED_TRACE(size);
        const std::string path = VELKOR_SOURCE_DIR "/app/res/icon/icon_" + std::to_string(size) + ".xpm";
        const QImage fromQt(QString::fromStdString(path), "XPM");
        ASSERT_FALSE(fromQt.isNull()) << path;
        EXPECT_TRUE(fromQt.hasAlphaChannel());
        ExpectSamePixels(fromQt, ToQImage(res::ToRgba(res::LoadIconResource(IDR_MAINFRAME, size).image)));
    }
}

// The desktop icons are written by velkor-res-png; its PNG holds exactly the icon's pixels.
TEST(Pictures, PngWriterWritesTheIconAndTheStrip)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velkor_res_png_test";
    std::filesystem::create_directories(dir);
    const struct {
        const char* args;
        const char* file;
        int scale;
    } cases[] = {{"icon 32", "icon32.png", 1}, {"icon 16", "icon16.png", 1}, {"toolbar", "strip3.png", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::filesystem::path out = dir / c.file;
        std::filesystem::remove(out);
        const std::string cmd = std::string("\"" VELKOR_RES_PNG "\" ") + c.args + " \"" + out.string() + "\"" +
                                (c.scale != 1 ? " --scale " + std::to_string(c.scale) : "");
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const QImage png(QString::fromStdString(out.string()), "PNG");
        ASSERT_FALSE(png.isNull());
        const res::IndexedImage im = std::string(c.args) == "toolbar"
                                         ? Strip()
                                         : res::LoadIconResource(IDR_MAINFRAME, std::atoi(c.args + 5)).image;
        QImage expected = ToQImage(res::ToRgba(im));
        expected = expected.scaled(expected.width() * c.scale, expected.height() * c.scale);
        ExpectSamePixels(png, expected);
    }
    EXPECT_NE(std::system("\"" VELKOR_RES_PNG "\" icon 24 /dev/null"), 0);
    std::filesystem::remove_all(dir);
}
