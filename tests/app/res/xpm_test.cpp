// The XPM decoder: palette indices and transparency of a small picture, keys of two characters,
// the RGBA conversion, and a clear error for each kind of broken picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/res/xpm.h"

// Pixels come out row by row from the top: "k r" gives 0, transparent, 9 and "wk " gives 15, 0,
// transparent. The index follows from the colour value, not from the position of its colour line:
// red stands third in the list and still becomes 9.
TEST(Xpm, DecodesIndicesAndTransparency)
{
    // The first colour line has a space as its key, so neither colour lines nor pixel rows may be
    // trimmed before they are split.
    const char* const xpm[] = {
        "3 2 4 1", "  c None", "k c #000000", "r c #ff0000", "w c #FFFFFF", "k r", "wk ",
    };
    const res::ImageResult r = res::DecodeXpm(xpm);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.width, 3);
    EXPECT_EQ(r.image.height, 2);
    const std::vector<std::uint8_t> expected = {0, res::kTransparentIndex, 9, 15, 0, res::kTransparentIndex};
    EXPECT_EQ(r.image.pixels, expected);
}

TEST(Xpm, KeysOfTwoCharactersAndOtherVisualKeys)
{
    // With two characters per pixel the row "abaa" splits into "ab" and "aa", giving 7 and then 8.
    // The m entries stand once before and once after the c entry, and must be skipped in both
    // places.
    const char* const xpm[] = {
        "2 1 2 2",
        "aa m white c #808080",
        "ab c #C0C0C0 m black",
        "abaa",
    };
    const res::ImageResult r = res::DecodeXpm(xpm);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.image.pixels, (std::vector<std::uint8_t>{7, 8}));
}

TEST(Xpm, RgbaOfPaletteAndTransparentPixels)
{
    res::IndexedImage im;
    im.width = 4;
    im.height = 1;
    im.pixels = {7, res::kTransparentIndex, 12, 3};
    const RgbaBitmap rgba = res::ToRgba(im);
    EXPECT_EQ(rgba.width, 4);
    EXPECT_EQ(rgba.height, 1);
    // Four bytes per pixel in the order red, green, blue, alpha: index 12 becomes 0, 0, 255, 255.
    // A transparent pixel is zero in all four bytes.
    const std::vector<std::uint8_t> expected = {192, 192, 192, 255, 0, 0, 0, 0, 0, 0, 255, 255, 128, 128, 0, 255};
    EXPECT_EQ(rgba.rgba, expected);
}

TEST(Xpm, BrokenPicturesAreReportedWithTheirLine)
{
    const struct {
        const char* name;
        std::vector<const char*> lines;
        const char* messagePart;
    } cases[] = {
        {"empty", {}, "no header"},
        {"header not numbers", {"a b c d", "x"}, "line 1"},
        {"zero width", {"0 1 1 1", "k c #000000", ""}, "positive"},
        {"five chars per pixel", {"1 1 1 5", "kkkkk c #000000", "kkkkk"}, "chars-per-pixel"},
        {"too few rows", {"2 2 1 1", "k c #000000", "kk"}, "announces 4 lines, there are 3"},
        {"a row too many", {"2 1 1 1", "k c #000000", "kk", "kk"}, "announces 3 lines, there are 4"},
        {"short row", {"2 2 1 1", "k c #000000", "kk", "k"}, "line 4: row 1 has 1 characters, expected 2"},
        {"long row", {"2 1 1 1", "k c #000000", "kkk"}, "row 0 has 3"},
        {"undefined key", {"2 1 1 1", "k c #000000", "kx"}, "pixel 1 of row 0"},
        {"colour off the palette", {"1 1 1 1", "k c #123456", "k"}, "not in the standard 16-colour palette"},
        {"near miss of light grey", {"1 1 1 1", "k c #C0C0C1", "k"}, "not in the standard"},
        {"named colour", {"1 1 1 1", "k c black", "k"}, "is not #RRGGBB or None"},
        {"short hex", {"1 1 1 1", "k c #000", "k"}, "is not #RRGGBB"},
        {"no colour key", {"1 1 1 1", "k m #000000", "k"}, "no colour"},
        {"key defined twice", {"1 1 2 1", "k c #000000", "k c #FFFFFF", "k"}, "defined twice"},
        {"missing line", {"1 1 1 1", nullptr, "k"}, "line 2: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const res::ImageResult r = res::DecodeXpm(c.lines);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.messagePart), std::string::npos) << r.error;
        // A failed decode hands out no partial picture, even where some pixels were good, as the k
        // in "kx".
        EXPECT_TRUE(r.image.pixels.empty());
    }
}
