// The standard 16-colour palette that every bitmap and icon of the program draws with, in its
// usual index order (dark colours, light grey, dark grey, bright colours, white).
#pragma once

#include <array>
#include <cstdint>

namespace res {

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr std::array<Rgb, 16> kStandardPalette = {{
    {0, 0, 0},        // 0 black
    {128, 0, 0},      // 1 dark red
    {0, 128, 0},      // 2 dark green
    {128, 128, 0},    // 3 olive
    {0, 0, 128},      // 4 navy
    {128, 0, 128},    // 5 purple
    {0, 128, 128},    // 6 teal
    {192, 192, 192},  // 7 light grey: the button face
    {128, 128, 128},  // 8 dark grey
    {255, 0, 0},      // 9 red
    {0, 255, 0},      // 10 green
    {255, 255, 0},    // 11 yellow
    {0, 0, 255},      // 12 blue
    {255, 0, 255},    // 13 magenta
    {0, 255, 255},    // 14 cyan
    {255, 255, 255},  // 15 white
}};

// The index of a colour in the standard palette, or -1.
constexpr int StandardPaletteIndex(Rgb c)
{
    for (int i = 0; i < static_cast<int>(kStandardPalette.size()); ++i)
        if (kStandardPalette[i] == c)
            return i;
    return -1;
}

}  // namespace res
