// velkor-render's options as one table: each row is an option's name, its argument, the range it
// accepts, its help line, what it sets and its rule (what it asks for, applies to, needs and
// excludes). The parser, --help (and so the manual pages) and the fuzz dictionary's check all read
// it; nothing else lists the options or the rules between them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

struct RenderOptions;

// The tool's own limits; the view state's come from engine/view_limits.h.
constexpr int kMaxImageSide = 8192;        // pixels, width and height alike
constexpr int kMaxFrames = 1000000;        // --frames
constexpr int kMaxSoakFrames = 100000000;  // --soak
constexpr int kMaxSeed = 2147483647;       // --seed, a signed 32-bit number
constexpr int kMaxQuality = 100;           // --quality, libwebp's scale
constexpr int kMaxEffort = 6;              // --effort, libwebp's methods 0 to 6
constexpr int kDefaultEffort = 2;          // 1.7 times as fast as libwebp's default of 4, for 1 to 4 % more bytes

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

// What a run writes. An option that writes nothing of its own applies to some of these, and is
// refused in a run that asks for none of them.
enum RenderOutput : unsigned {
    kFramesOutput = 1,        // pictures of drawn frames (a still, an animation, a sequence)
    kComparisonOutput = 2,    // a drawn frame against a reference picture
    kSoakOutput = 4,          // the soak run
    kReportOutput = 8,        // the report on stdout
    kPlotOutput = 16,         // the volume plot, or a design's sheet
    kPvPlotOutput = 32,       // the ideal cycle's p-V plot
    kPortPlotOutput = 64,     // the ports' open areas against the shaft angle
    kTorquePlotOutput = 128,  // the gas torque against the shaft angle
    kMeshOutput = 256,        // the parts as drawn, as mesh files
    kProfileOutput = 512,     // the housing's and rotor's profiles
};
// Which engine the outputs describe: the built-in one, or a design given by its figures.
enum RenderSubject : unsigned {
    kBuiltinEngine = 1,
    kDesignedEngine = 2,
    kEitherEngine = kBuiltinEngine | kDesignedEngine,
};

// Another option this one needs or excludes, and why, in a phrase.
struct OptionRelation {
    const char* option;
    const char* why;
};

struct OptionRule {
    unsigned produces = 0;                      // the outputs the option asks for (RenderOutput bits)
    unsigned appliesTo = 0;                     // for one that asks for none: the outputs it changes; 0: any run
    unsigned subjects = kEitherEngine;          // the engines it applies to
    std::vector<OptionRelation> needs = {};     // options that must be given with it
    std::vector<OptionRelation> excludes = {};  // options that must not
    // A rule on the values of others, checked once all are read: fails with why it is refused.
    Result<void> (*check)(const RenderOptions&) = nullptr;
    // What `check` asks, as --help states it in place of the outputs it applies to, where it asks
    // more than those outputs ("only with an animation ..."); nullptr: the outputs say it all.
    const char* checkRule = nullptr;
    // For a file option: where its name is kept, and whether the run reads it (an input) or writes it.
    // No output may reach the file of an input or of another output.
    std::string RenderOptions::*file = nullptr;
    bool input = false;
};

// The headings --help lists the options under, in the table's order.
enum class OptionSection { Output, View, Input, Measurement, Cycle, Design, Export, Soak, Other };
// A section's heading in English, as --help prints it.
const char* SectionHeading(OptionSection section);

struct RenderOptionRow {
    const char* name;       // "--width"
    const char* shortName;  // "-h", or nullptr
    OptionArgument argument;
    const char* metavariable;  // "N", "FILE.png"; nullptr for a flag
    double low, high;          // the range of Whole and Number; for Number, low > high: any
    const char* suffixes;      // FileName: the endings it must have, e.g. ".png .webp"; "" any
    bool repeatable;           // may be given more than once (the later adds to the earlier)
    OptionSection section;     // the heading it is listed under in --help
    std::string help;          // one paragraph; --help adds the range and the default
    // The default as --help shows it (nullptr: none to show), read from where it is set.
    std::string (*shownDefault)();
    // Sets the option, or fails with why the value is refused.
    Result<void> (*set)(RenderOptions&, const OptionValue&);
    OptionRule rule;
};

std::span<const RenderOptionRow> RenderOptionTable();

// The row of a name or short name, or nullptr.
const RenderOptionRow* FindRenderOption(std::string_view name);

// The options whose rows ask for any of `outputs`, in the table's order: "--report or --plot-pv".
std::string OutputOptionsText(unsigned outputs, const char* joint = " or ");

// The outputs a rule applies to, in words: "--report or --plot-pv of the built-in engine".
std::string AppliesToText(const OptionRule& rule);
// The rule of a row in words for --help: "applies to --soak only; needs --scale; not with ...", or "".
std::string RuleText(const OptionRule& rule);

// Numbers on the command line: no spaces around them, an optional sign. Each gives the value or
// why the text is refused ("not a number: x"). A value too small for the type reads as the nearest
// it holds (a float's 1e-50 is 0); one too large is refused.
bool PlainNumberText(std::string_view text);
Failure SpacedNumber(std::string_view text);      // why a number with spaces around it is refused
Result<float> ReadNumber(std::string_view text);  // single precision
Result<double> ReadReal(std::string_view text);   // double precision

// "1 to 8192", "0.3 to 1": a range in the shortest decimal form, joined by `joint`.
std::string RangeText(double low, double high, const char* joint = " to ");
