// velkor-render's options as one table: each row is an option's name, its argument, the range it
// accepts, its help line and what it sets. The parser, --help (and so the manual page) and the
// fuzz dictionary's check all read it; nothing else lists the options.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct RenderOptions;

// The tool's own limits; the view state's come from engine/view_limits.h.
constexpr int kMaxImageSide = 8192;          // pixels, width and height alike
constexpr int kMaxFrames = 1000000;          // --frames
constexpr int kMaxSoakFrames = 100000000;    // --soak
constexpr int kMaxSeed = 2147483647;         // --seed, a signed 32-bit number
constexpr int kMaxQuality = 100;             // --quality, libwebp's scale

// How an option's argument is read before its row sets it.
enum class OptionArgument {
    None,      // a flag
    Whole,     // a whole number within [low, high]
    Number,    // a finite number, within [low, high] where the row has a range
    Real,      // the same in double precision, for figures far beyond a float's range
    FileName,  // a non-empty name, kept as bytes; ending in one of the row's suffixes if it has any
    Text,      // anything; the row's setter checks it
};

// The argument as read: its text, and its value for Whole and Number.
struct OptionValue {
    std::string_view text;
    long whole = 0;
    float number = 0;
    double real = 0;
};

struct RenderOptionRow {
    const char* name;               // "--width"
    const char* shortName;          // "-h", or nullptr
    OptionArgument argument;
    const char* metavariable;       // "N", "FILE.png"; nullptr for a flag
    double low, high;               // the range of Whole and Number; for Number, low > high: any
    const char* suffixes;           // FileName: the endings it must have, e.g. ".png .webp"; "" any
    bool repeatable;                // may be given more than once (the later adds to the earlier)
    const char* section;            // the heading it is listed under in --help
    std::string help;               // one paragraph; --help adds the range and the default
    // The default as --help shows it (nullptr: none to show), read from where it is set.
    std::string (*shownDefault)();
    // Sets the option; returns why the value is refused, or an empty string.
    std::string (*set)(RenderOptions&, const OptionValue&);
};

std::span<const RenderOptionRow> RenderOptionTable();

// The row of a name or short name, or nullptr.
const RenderOptionRow* FindRenderOption(std::string_view name);

// "1 to 8192", "0.3 to 1": a range in the shortest decimal form, joined by `joint`.
std::string RangeText(double low, double high, const char* joint = " to ");
