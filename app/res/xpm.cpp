// XPM decoding into palette indices. Only what the program's pictures use is read: the "c" (colour)
// key with a #RRGGBB value or None. Line counts and row lengths must match the header exactly, so a
// miscounted edit is reported rather than drawn.
#include "app/res/xpm.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "app/res/palette.h"

namespace res {
namespace {

// The message must not be empty, because ok() treats an empty error as success. The image of a
// failed result stays at 0 x 0 with no pixels.
ImageResult Fail(std::string message)
{
    ImageResult r;
    r.error = std::move(message);
    return r;
}

std::string LineNo(std::size_t i) { return "XPM line " + std::to_string(i + 1) + ": "; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" -> colour; false on any other form.
bool ParseHexColour(std::string_view s, Rgb& out)
{
    // The exact length keeps s[1 + i] below in range, up to index 6.
    if (s.size() != 7 || s[0] != '#')
        return false;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = HexDigit(s[1 + i])) < 0)
            return false;
    // Each pair of digits makes one byte, high digit first: "#C0C0C0" gives 12 * 16 + 0 = 192
    // three times, the light grey at palette index 7.
    out = {static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
           static_cast<std::uint8_t>(v[4] * 16 + v[5])};
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for a negative char other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

ImageResult DecodeXpm(std::span<const char* const> lines)
{
    // Runs before any line is read, since building a string or string_view from a null pointer is
    // undefined.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == nullptr)
            return Fail(LineNo(i) + "missing");
    if (lines.empty())
        return Fail("XPM: no header");

    int width = 0, height = 0, colours = 0, cpp = 0;
    {
        std::istringstream header(lines[0]);
        if (!(header >> width >> height >> colours >> cpp))
            return Fail(LineNo(0) + "header must be \"width height colours chars-per-pixel\"");
    }
    // Rejecting zero and negative values here keeps the casts to std::size_t below from wrapping
    // to huge counts.
    if (width <= 0 || height <= 0 || colours <= 0 || cpp <= 0 || cpp > 4)
        return Fail(LineNo(0) + "sizes must be positive and chars-per-pixel at most 4");
    // One header line, one line per colour, one per row: 32 rows with 3 colours need 36 lines.
    // Once this matches, every index into lines below is in range.
    const std::size_t expected = 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(height);
    if (lines.size() != expected)
        return Fail("XPM: the header announces " + std::to_string(expected) + " lines, there are " +
                    std::to_string(lines.size()));

    std::map<std::string, std::uint8_t> keys;
    for (int c = 0; c < colours; ++c) {
        const std::size_t i = 1 + static_cast<std::size_t>(c);
        const std::string_view line(lines[i]);
        if (line.size() < static_cast<std::size_t>(cpp))
            return Fail(LineNo(i) + "colour line shorter than its key");
        // The key is cut by position, not read from the stream, because a space is a valid key
        // character.
        const std::string key(line.substr(0, cpp));
        std::istringstream rest{std::string(line.substr(cpp))};
        std::string kind, value;
        bool found = false;
        // Reads kind and value in pairs, passing over other kinds, and stops at the first "c" so
        // that value still holds its colour.
        while (rest >> kind >> value)
            if (kind == "c") {
                found = true;
                break;
            }
        if (!found)
            return Fail(LineNo(i) + "no colour (\"c\") for key '" + key + "'");
        std::uint8_t index = kTransparentIndex;
        if (!EqualsNoCase(value, "None")) {
            Rgb rgb{};
            if (!ParseHexColour(value, rgb))
                return Fail(LineNo(i) + "colour '" + value + "' is not #RRGGBB or None");
            const int p = StandardPaletteIndex(rgb);
            if (p < 0)
                return Fail(LineNo(i) + "colour " + value + " is not in the standard 16-colour palette");
            index = static_cast<std::uint8_t>(p);
        }
        // emplace keeps the first entry and reports false for a repeated key. Two different keys
        // may share one colour.
        if (!keys.emplace(key, index).second)
            return Fail(LineNo(i) + "key '" + key + "' is defined twice");
    }

    IndexedImage image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::size_t i = 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(y);
        const std::string_view row(lines[i]);
        if (row.size() != static_cast<std::size_t>(width) * cpp)
            return Fail(LineNo(i) + "row " + std::to_string(y) + " has " + std::to_string(row.size()) +
                        " characters, expected " + std::to_string(width * cpp));
        for (int x = 0; x < width; ++x) {
            // With 2 characters per pixel, pixel 3 is the key at characters 6 and 7. The row
            // length check above keeps this in range.
            const auto it = keys.find(std::string(row.substr(static_cast<std::size_t>(x) * cpp, cpp)));
            if (it == keys.end())
                return Fail(LineNo(i) + "pixel " + std::to_string(x) + " of row " + std::to_string(y) +
                            " uses an undefined key");
            // Appending row by row from the top gives the y * width + x layout that
            // IndexedImage::At reads.
            image.pixels.push_back(it->second);
        }
    }
    ImageResult r;
    r.image = std::move(image);
    return r;
}

}  // namespace res
