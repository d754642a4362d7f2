// The rows of velkor-render's option table, in the order --help lists them. A row's setter gets a
// value already read and range-checked by its argument kind; it checks only what is its own.
#include "tools/render/options/render_option_table.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "analysis/engine_speed.h"
#include "analysis/ideal_cycle.h"
#include "analysis/units.h"
#include "assets/meshgen/design_shape.h"
#include "engine/commands.h"
#include "engine/view_limits.h"
#include "engine/view_state.h"
#include "tools/render/options/default_atlas.h"
#include "tools/render/output/image_difference.h"
#include "tools/render/options/render_options.h"

namespace {
// Whole numbers in full (8192, 1000000), others in the shortest form (0.3 for the float 0.3f).
std::string Shortest(double v)
{
    // The longest text is short of the buffer: below 1e15 a whole number takes at most fifteen
    // digits and a sign, and %g writes six significant digits with perhaps a sign, a point and an
    // exponent.
    char text[32];
    // The whole-number branch exists because %g alone turns 1000000 into 1e+06. The bound of 1e15
    // comes first, so a huge or infinite value goes to %g and cannot print hundreds of digits. The
    // float 0.3f widens to about 0.3000000119, which %g rounds back to 0.3.
    std::snprintf(text, sizeof text, std::fabs(v) < 1e15 && v == std::floor(v) ? "%.0f" : "%g", v);
    return text;
}

// A key by name: Up, Down, Left, Right, a letter A-Z or a digit 0-9.
bool ParseKey(std::string_view name, UINT* vk)
{
    // Matching is exact and case-sensitive, so "up" and "a" are refused. For A-Z and 0-9 the
    // Windows virtual-key code equals the character's ASCII code, which is why the last branch can
    // store the character itself. On failure *vk is left as it was.
    if (name == "Up")
        *vk = VK_UP;
    else if (name == "Down")
        *vk = VK_DOWN;
    else if (name == "Left")
        *vk = VK_LEFT;
    else if (name == "Right")
        *vk = VK_RIGHT;
    else if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        *vk = static_cast<unsigned char>(name[0]);
    else
        return false;
    return true;
}

// A command by name, or by a number that names one.
bool ParseCommand(std::string_view text, UINT* id)
{
    // Names are tried before numbers, so a table name made of digits would win over the number it
    // spells.
    if (const CommandEntry* e = FindCommand(text)) {
        *id = e->id;
        return true;
    }
    // These tests make the std::stoul below unable to throw: it would do so on an empty text or on
    // a number too large for its type. Digits alone also rule out the sign and leading spaces that
    // stoul would accept by itself.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    // Leading zeros are harmless, since stoul reads base ten here: "00123" is 123.
    const UINT n = static_cast<UINT>(std::stoul(std::string(text)));
    // Five digits still reach 99999, so the upper bound needs its own test: "70000" gets this far
    // and is refused. A number in range must also belong to a known command, and *id is written
    // only once both hold.
    if (n > 65535 || !FindCommand(n))
        return false;
    *id = n;
    return true;
}

// PatternFits counts digits instead of comparing with this value, which appears only in its
// message; a change to one needs the same change to the other.
constexpr int kMaxPatternWidth = 99;  // two digits of width in a pattern's %d

// Exactly one conversion of the form %[0][width]d, with %% allowed elsewhere; or why not.
Result<void> PatternFits(std::string_view p)
{
    // An owned copy for the messages, which are built by joining strings.
    const std::string text(p);
    // Conversions are counted to the end of the pattern instead of stopping at the first, so that
    // a second one is noticed. A pattern that passes suits a printf-style call with a single int
    // argument.
    int conversions = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '%')
            continue;
        // The second % is skipped along with the first; otherwise it would be taken as the start
        // of a conversion of its own. "100%%_%d.png" thus counts one conversion.
        if (i + 1 < p.size() && p[i + 1] == '%') {
            ++i;
            continue;
        }
        // From here j walks over the conversion while i stays at its %. For "%04d" it passes the
        // 0, then one width digit, and stops at the d.
        size_t j = i + 1;
        if (j < p.size() && p[j] == '0')
            ++j;
        // Only digits after the optional leading 0 count as width, so "%04d" has one and "%012d"
        // has two.
        size_t digits = 0;
        while (j < p.size() && p[j] >= '0' && p[j] <= '9') {
            ++j;
            ++digits;
        }
        // Anything but a d at this point is refused, including the end of the text: "%s", "%-4d",
        // "%.3d" and a lone % at the end all fail here.
        if (j >= p.size() || p[j] != 'd')
            return Fail("needs exactly one %d conversion, such as frame%04d.png: " + text);
        // "%99d" passes and "%100d" does not. The digits are counted, never converted, so a very
        // long width cannot overflow anything.
        if (digits > 2)
            return Fail("a %d conversion's width is at most " + std::to_string(kMaxPatternWidth) + ": " + text);
        ++conversions;
        // This leaves i on the d, and the loop's own increment moves past it.
        i = j;
    }
    // Malformed conversions have already returned, so what fails here is a pattern with none, such
    // as "frame.png" or "100%%.png", or with several, such as "%d_%d.png".
    if (conversions != 1)
        return Fail("needs exactly one %d conversion, such as frame%04d.png: " + text);
    return Done();
}

// Splits at each comma and keeps empty parts, so n commas give n + 1 parts: "a,,b" gives three,
// "a," two, and an empty list one empty part. Callers rely on this to refuse stray commas instead
// of passing over them. The parts are views into the list's characters and must not outlive them.
std::vector<std::string_view> Split(std::string_view list)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        // The last part runs to the end of the list. After a trailing comma start equals the
        // list's size, which substr allows, and the part is empty.
        parts.push_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// The built-in design's figures as --design takes them.
std::string BuiltinDesignText()
{
    // Three %g figures of at most 13 characters each, two commas and the terminator need 42
    // characters.
    char text[64];
    // The order R, E, B is the one the --design setter reads, so the text can be given back to
    // that option. It serves both as the example in its error message and as the built-in engine's
    // figures in its help.
    std::snprintf(text, sizeof text, "%g,%g,%g", kBuiltinDesign.generatingRadius, kBuiltinDesign.eccentricity,
                  kBuiltinDesign.width);
    return text;
}

// The view state a new view starts from, for the defaults --help shows.
const ViewState& NewView()
{
    // Built on the first call and kept until the program ends. The rows reach it through functions
    // that give their default's text, so building the table creates no view state; asking for one
    // of those defaults does.
    static const std::unique_ptr<ViewState> vs = NewViewState();
    return *vs;
}

// A low end above the high end marks the absence of a range, since no real range looks like that.
// --pressure-rise and --heat use the pair too, because their ranges leave out the lower end; their
// setters do the testing.
constexpr double kAny = 0, kNone = -1;  // a Number row's low and high when any finite value will do

constexpr OptionSection kOutput = OptionSection::Output, kView = OptionSection::View, kInput = OptionSection::Input,
                        kMeasurement = OptionSection::Measurement, kCycle = OptionSection::Cycle,
                        kDesign = OptionSection::Design, kExport = OptionSection::Export, kSoak = OptionSection::Soak,
                        kOther = OptionSection::Other;

// The rules rows share: the view and input options change only drawn frames (of the built-in engine
// or a design's), the cycle's settings only the built-in engine's report and p-V plot, the flank's
// figures only a design's outputs, its frames among them.
constexpr unsigned kDrawn = kFramesOutput | kComparisonOutput | kSoakOutput;
// The torque plot is here because its torque comes from the ideal cycle's pressure. The port plot
// is not: it shows openings and areas, which no cycle setting changes.
constexpr unsigned kCycleOutputs = kReportOutput | kPvPlotOutput | kTorquePlotOutput;
OptionRule Drawing() { return {.appliesTo = kDrawn}; }
OptionRule Cycle() { return {.appliesTo = kCycleOutputs, .subjects = kBuiltinEngine}; }
// The p-V, port and torque plots are missing from this list because their own rows exclude
// --design, whereas --plot has a form for a design, the design sheet.
OptionRule Designed()
{
    return {.appliesTo = kReportOutput | kPlotOutput | kDrawn | kMeshOutput | kProfileOutput,
            .subjects = kDesignedEngine};
}
// What is drawn and how opaque, which the mesh exports write as the frames draw it.
OptionRule Placing() { return {.appliesTo = kDrawn | kMeshOutput}; }

// A design's sheet is painted without the atlas: with --design it colours drawn frames only.
Result<void> AtlasUsed(const RenderOptions& o)
{
    // Any one of the four ways to ask for a frame is enough, so --design with both --plot and
    // --out may still name an atlas. The test needs several options at once and is therefore a
    // rule's check: a setter would see only the options set before it.
    const bool drawn = o.soak > 0 || !o.out.empty() || !o.outPattern.empty() || !o.reference.empty();
    // The row's appliesTo includes --plot because the built-in engine's plot takes its band
    // colours from the atlas. This check takes that case away again when the plot is a design's
    // sheet.
    if (o.design && !drawn)
        return Fail("a design's sheet is painted without the atlas: with --design it applies only to --out, "
                    "--out-pattern, --reference or --soak");
    return Done();
}

// An OBJ names its material file on a line of names split at spaces, where # begins a comment.
Result<void> ObjNameFits(const RenderOptions& o)
{
    // Only the last component counts, so "my parts/engine.obj" is accepted. Without a slash rfind
    // gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    const std::string name = o.exportMesh.substr(o.exportMesh.rfind('/') + 1);
    // Other formats keep their freedom: "my engine.stl" passes and "my engine.obj" does not.
    if (HasSuffix(name, ".obj") && name.find_first_of(" \t#") != std::string::npos)
        return Fail("an OBJ names its .mtl file inside it, where a space or # cannot stand: " + o.exportMesh);
    return Done();
}

// The animation's own options: --out NAME.webp, not a still nor a pattern's PNGs.
constexpr const char* kAnimationRule = "only with an animation (--out NAME.webp)";
// Needed beside appliesTo, which knows only that frames are written: --out-pattern and a PNG --out
// produce the same kFramesOutput as an animation does. RuleText prints kAnimationRule in place of
// the broader list, so the text and this test must change together.
Result<void> AnimationOnly(const RenderOptions& o)
{
    if (!IsAnimationName(o.out))
        return Fail("applies to an animation only: use --out NAME.webp");
    return Done();
}

// Builds the rows. Their order is also the order in which OutputOptionsText names options.
// Defaults are functions, called only when their text is wanted. A setter that also raises a flag
// such as setRotor records that the option was given, which the value alone cannot tell when it
// equals the default. A rule's file points to the member holding a file name, and input marks the
// names that are read, those of --atlas and --reference.
std::vector<RenderOptionRow> MakeTable()
{
    using A = OptionArgument;
    using O = RenderOptions;
    using V = OptionValue;
    // clang-format off
    return {
        {"--out", nullptr, A::FileName, "FILE.png|FILE.webp", 0, 0, ".png .webp", false, kOutput,
         "write the last frame as a PNG, or every frame as one looping animated WebP, 50 ms a frame (20 a second); "
         "the name ends in .png or .webp, in any letter case",
         nullptr, [](O& o, const V& v) -> Result<void> { o.out = v.text; return Done(); }, {.produces = kFramesOutput, .file = &O::out}},
        {"--quality", nullptr, A::Whole, "Q", 0, kMaxQuality, "", false, kOutput,
         "the animation lossy at quality Q",
         [] { return std::string("lossless"); },
         [](O& o, const V& v) -> Result<void> { o.quality = static_cast<int>(v.whole); return Done(); }, {.appliesTo = kFramesOutput, .check = AnimationOnly, .checkRule = kAnimationRule}},
        {"--effort", nullptr, A::Whole, "E", 0, kMaxEffort, "", false, kOutput,
         "the animation's encoding effort, from the fastest (0, the largest file) to the smallest file (6)",
         [] { return std::to_string(kDefaultEffort); },
         [](O& o, const V& v) -> Result<void> { o.effort = static_cast<int>(v.whole); return Done(); }, {.appliesTo = kFramesOutput, .check = AnimationOnly, .checkRule = kAnimationRule}},
        {"--out-pattern", nullptr, A::Text, "PATTERN", 0, 0, "", false, kOutput,
         "write every frame as a PNG under a name with one %d conversion, e.g. frames/%04d.png (the name ends in "
         ".png, in any letter case)",
         nullptr,
         [](O& o, const V& v) -> Result<void> {
             // This row takes plain text with no list of endings, so its setter checks everything
             // about the pattern. outPattern is assigned only after both tests, so a refused value
             // leaves it as it was.
             if (Result<void> fits = PatternFits(v.text); !fits)
                 return fits;
             // A sound conversion is not enough: "%04d.webp" passes PatternFits and is refused
             // here.
             if (!HasSuffix(v.text, ".png"))
                 return Fail("must name PNG files (ending in .png): " + std::string(v.text));
             o.outPattern = v.text;
             return Done();
         }, {.produces = kFramesOutput}},
        {"--width", nullptr, A::Whole, "N", 1, kMaxImageSide, "", false, kOutput, "image width in pixels",
         [] { return std::to_string(RenderOptions{}.width); },
         [](O& o, const V& v) -> Result<void> { o.width = static_cast<int>(v.whole); return Done(); }, Drawing()},
        {"--height", nullptr, A::Whole, "N", 1, kMaxImageSide, "", false, kOutput, "image height in pixels",
         [] { return std::to_string(RenderOptions{}.height); },
         [](O& o, const V& v) -> Result<void> { o.height = static_cast<int>(v.whole); return Done(); }, Drawing()},
        {"--frames", nullptr, A::Whole, "N", 1, kMaxFrames, "", false, kOutput,
         "paints to run, each ending with the frame advance",
         [] { return std::to_string(RenderOptions{}.frames); },
         [](O& o, const V& v) -> Result<void> { o.frames = static_cast<int>(v.whole); return Done(); }, {.appliesTo = kFramesOutput | kComparisonOutput}},
        {"--atlas", nullptr, A::FileName, "PATH", 0, 0, "", false, kOutput, "the texture atlas",
         [] {
             return std::string(kAtlasFileName) + " in the working directory, else the installed one, " +
                    kInstalledAtlasFromProgram + " from the program's folder";
         },
         [](O& o, const V& v) -> Result<void> { o.atlas = v.text; return Done(); }, {.appliesTo = kDrawn | kPlotOutput, .check = AtlasUsed, .file = &O::atlas, .input = true}},
        {"--no-overlay", nullptr, A::None, nullptr, 0, 0, "", false, kOutput,
         "the scene alone: no speed text or tachometer", nullptr,
         [](O& o, const V&) -> Result<void> { o.noOverlay = true; return Done(); }, Drawing()},
        {"--reference", nullptr, A::FileName, "FILE.png", 0, 0, "", false, kOutput,
         "compare the last frame with FILE.png at the image tests' tolerance: a channel may differ by up to " +
             std::to_string(kPictureMaxDifference) + ", the mean over all channels by up to " +
             Shortest(kPictureMeanDifference),
         nullptr, [](O& o, const V& v) -> Result<void> { o.reference = v.text; return Done(); }, {.produces = kComparisonOutput, .file = &O::reference, .input = true}},
        {"--diff", nullptr, A::FileName, "FILE.png", 0, 0, ".png", false, kOutput,
         "write the difference mask of the comparison (grey where pixels differ)", nullptr,
         [](O& o, const V& v) -> Result<void> { o.diff = v.text; return Done(); }, {.appliesTo = kComparisonOutput, .file = &O::diff}},

        {"--rotor", nullptr, A::Number, "DEG", 0, kFullTurn, "", false, kView, "rotor angle",
         [] { return Shortest(NewView().m_rotorAngle); },
         [](O& o, const V& v) -> Result<void> { o.setRotor = true; o.rotor = v.number; return Done(); }, 
         {.appliesTo = kDrawn | kMeshOutput | kProfileOutput}},
        {"--speed", nullptr, A::Number, "V", kMinSpeed, kAccelSpeedCap, "", false, kView,
         "rotor degrees per frame (rpm = 10 x V)", [] { return Shortest(NewView().m_speed); },
         [](O& o, const V& v) -> Result<void> { o.setSpeed = true; o.speed = v.number; return Done(); }, Drawing()},
        {"--accel", nullptr, A::None, nullptr, 0, 0, "", false, kView, "accelerator mode (tachometer)", nullptr,
         [](O& o, const V&) -> Result<void> { o.accel = true; return Done(); }, Drawing()},
        {"--yaw", nullptr, A::Number, "DEG", kAny, kNone, "", false, kView, "camera yaw, any finite angle",
         [] { return Shortest(NewView().m_viewYaw); },
         [](O& o, const V& v) -> Result<void> { o.setYaw = true; o.yaw = v.number; return Done(); }, Drawing()},
        {"--pitch", nullptr, A::Number, "DEG", kMinViewPitch, kMaxViewPitch, "", false, kView, "camera pitch",
         [] { return Shortest(NewView().m_viewPitch); },
         [](O& o, const V& v) -> Result<void> { o.setPitch = true; o.pitch = v.number; return Done(); }, Drawing()},
        {"--distance", nullptr, A::Number, "D", kMinViewDistance, kMaxViewDistance, "", false, kView,
         "camera distance", [] { return Shortest(NewView().m_viewDistance); },
         [](O& o, const V& v) -> Result<void> { o.setDistance = true; o.distance = v.number; return Done(); }, Drawing()},
        {"--pan", nullptr, A::Number, "X", kAny, kNone, "", false, kView, "camera's sideways offset, any finite value",
         [] { return Shortest(NewView().m_viewPanX); },
         [](O& o, const V& v) -> Result<void> { o.setPan = true; o.pan = v.number; return Done(); }, Drawing()},
        {"--hide", nullptr, A::Text, "LIST", 0, 0, "", true, kView,
         "hide parts: housing, center, intake, exhaust (comma-separated)", nullptr,
         [](O& o, const V& v) -> Result<void> {
             // Each part raises a flag and none lowers one, so a repeated --hide adds to the
             // earlier one and a part named twice does no harm. Names must match exactly: an empty
             // list, a stray comma or a space after a comma gives an unknown part. In
             // "housing,foo" the housing's flag is already set when the failure is returned.
             for (std::string_view part : Split(v.text)) {
                 // The accepted names stand three times, in these branches, in the message below
                 // and in the row's help; a new part needs all three.
                 if (part == "housing") o.hideHousing = true;
                 else if (part == "center") o.hideCenter = true;
                 else if (part == "intake") o.hideIntake = true;
                 else if (part == "exhaust") o.hideExhaust = true;
                 else return Fail("unknown part (housing, center, intake, exhaust): " + std::string(part));
             }
             return Done();
         }, Placing()},
        {"--housing-alpha", nullptr, A::Number, "A", kAlphaFloor, kAlphaCap, "", false, kView, "the housings' opacity",
         [] { return Shortest(NewView().m_housingAlpha); },
         [](O& o, const V& v) -> Result<void> { o.setHousingAlpha = true; o.housingAlpha = v.number; return Done(); }, Placing()},
        {"--intake-alpha", nullptr, A::Number, "A", kAlphaFloor, kAlphaCap, "", false, kView,
         "the intake manifold's opacity", [] { return Shortest(NewView().m_intakeAlpha); },
         [](O& o, const V& v) -> Result<void> { o.setIntakeAlpha = true; o.intakeAlpha = v.number; return Done(); }, Placing()},
        {"--exhaust-alpha", nullptr, A::Number, "A", kAlphaFloor, kAlphaCap, "", false, kView,
         "the exhaust manifold's opacity", [] { return Shortest(NewView().m_exhaustAlpha); },
         [](O& o, const V& v) -> Result<void> { o.setExhaustAlpha = true; o.exhaustAlpha = v.number; return Done(); }, Placing()},
        {"--strokes", nullptr, A::None, nullptr, 0, 0, "", false, kView, "stroke display on", nullptr,
         [](O& o, const V&) -> Result<void> { o.strokes = true; return Done(); }, Drawing()},

        {"--keys", nullptr, A::Text, "SEQ", 0, 0, "", true, kInput,
         "key presses, e.g. Up,Up,M,C,Q (Up Down Left Right A-Z 0-9)", nullptr,
         [](O& o, const V& v) -> Result<void> {
             // Keys go into the same list as --command's entries, so keys and commands keep the
             // order in which they were given relative to each other. Repeats are kept, as each is
             // a press of its own: "Up,Up,M" adds three actions.
             for (std::string_view key : Split(v.text)) {
                 UINT vk = 0;
                 if (!ParseKey(key, &vk))
                     return Fail("unknown key (Up, Down, Left, Right, A-Z, 0-9): " + std::string(key));
                 // Actions are added as the list is read, so the keys before an unknown one are
                 // already in it when the setter fails.
                 o.actions.push_back({RenderAction::Key, vk});
             }
             return Done();
         }, Placing()},
        {"--command", nullptr, A::Text, "ID", 0, 0, "", true, kInput,
         "a command by number or name, e.g. ID_STROKE_SHOW; one the window would disable then is not carried out "
         "(a note says so)",
         nullptr,
         [](O& o, const V& v) -> Result<void> {
             // The text is one command, not a list; several commands take several --command
             // options. Only the command's existence is tested at this point, because whether it
             // is enabled depends on the state when its turn comes.
             UINT id = 0;
             if (!ParseCommand(v.text, &id))
                 return Fail("unknown command: " + std::string(v.text));
             // Always the numeric id, whether the command was given by name or by number, so what
             // carries out the action has one form to handle.
             o.actions.push_back({RenderAction::Command, id});
             return Done();
         }, Placing()},

        {"--report", nullptr, A::None, nullptr, 0, 0, "", false, kMeasurement,
         "one JSON object on stdout: generating radius, eccentricity, k, width; a chamber's displacement from "
         "3 sqrt(3) e R B and from the model (max_chamber_volume minus min_chamber_volume, the largest and the "
         "smallest volume anywhere in the cycle between running surface and flank, the flank's recess and the plug "
         "bores' mouths included, integrated over the width); both top dead centres by name with their shaft angles "
         "and volumes (top_firing at the plugs, top_overlap at the ports) and both bottom ones; compression_ratio, "
         "the charge's, at the firing dead centre (the largest volume before it over the volume at it), and "
         "overlap_volume_ratio, the same at the overlap dead centre, where nothing is compressed (it is largest over "
         "smallest); the engine's displacement (counted as one chamber per rotor per shaft turn: 2 x the "
         "chamber's); the ports where the port tubes meet the running surface and their events in shaft degrees "
         "(intake opens and closes, exhaust opens and closes); the four strokes between the dead centres; the ideal "
         "cycle (see --plot-pv); and the first front chamber's volume, stroke-display band, stroke and cycle pressure at "
         "every shaft degree of a cycle (0 to 1080). Model units (energies in bar x model units cubed, pressures "
         "in bar); with --scale also mm, cm3 and J. With --design, the design's figures, under the same names where the "
         "quantity is the same",
         nullptr, [](O& o, const V&) -> Result<void> { o.report = true; return Done(); }, {.produces = kReportOutput, .excludes = {{"--soak", "both write to standard output, which holds the report's one JSON object"}}}},
        {"--plot", nullptr, A::FileName, "FILE.png", 0, 0, ".png", false, kMeasurement,
         "the three front chambers' volumes against the shaft angle, shaded behind them in the first chamber's "
         "phases as its ports make them (exhaust open, overlap, intake open, shut and compressed, shut and "
         "expanding), with its strokes above, its dead centres, port events and spark window marked, each "
         "chamber's stroke-display bands in a strip below (the mean colour of each atlas band), and the first "
         "chamber's smallest and largest volume and compression ratio beside them; with --scale the volumes in "
         "cm3; 1280 x 720. With --design, the design sheet (1600 x 1000)",
         nullptr, [](O& o, const V& v) -> Result<void> { o.plot = v.text; return Done(); }, {.produces = kPlotOutput, .file = &O::plot}},
        {"--plot-pv", nullptr, A::FileName, "FILE.png", 0, 0, ".png", false, kMeasurement,
         "the first chamber's ideal air-standard cycle as a pressure-volume loop, on linear and on log-log axes, "
         "with its figures; 1280 x 720. The cycle: cold air at intake pressure until the intake "
         "port closes, compression on p V^n = const to the firing dead centre, heat added there at constant volume, "
         "expansion until the exhaust port opens, blow-down to intake pressure; the indicated work is the loop "
         "integral of p dV, the IMEP the work over the displacement, the efficiency the work over all the heat "
         "taken in (with n below 1.4 the expansion takes heat in through the walls)",
         nullptr, [](O& o, const V& v) -> Result<void> { o.plotPv = v.text; return Done(); }, {.produces = kPvPlotOutput, .excludes = {{"--design", "the ideal cycle runs between the built-in engine's ports, which a design does not have"}}, .file = &O::plotPv}},
        {"--plot-ports", nullptr, A::FileName, "FILE.png", 0, 0, ".png", false, kMeasurement,
         "how far each port is open to the first chamber against the shaft angle over its cycle: the part of the "
         "port's outline on the running surface (where the port tube's wall lines cross it) between the chamber's "
         "apices, with the overlap (both ports open at once) shaded, the dead centres and port events marked, and "
         "each port's area, open duration and time-area (the open area's integral over the cycle) beside them; "
         "1280 x 720",
         nullptr, [](O& o, const V& v) -> Result<void> { o.plotPorts = v.text; return Done(); },
         {.produces = kPortPlotOutput, .excludes = {{"--design", "the ports are the built-in engine's, which a design does not have"}}, .file = &O::plotPorts}},
        {"--plot-torque", nullptr, A::FileName, "FILE.png", 0, 0, ".png", false, kMeasurement,
         "the gas torque on the eccentric shaft against the shaft angle over the first chamber's cycle: p dV / d theta "
         "of each chamber from the ideal cycle's pressure, summed over both rotors' six chambers, with the first "
         "chamber's share and the mean, which is the cycle's indicated torque (2 rotors x the work / 2 pi); the dead "
         "centres and port events marked; 1280 x 720",
         nullptr, [](O& o, const V& v) -> Result<void> { o.plotTorque = v.text; return Done(); },
         {.produces = kTorquePlotOutput, .excludes = {{"--design", "the ideal cycle runs between the built-in engine's ports, which a design does not have"}}, .file = &O::plotTorque}},
        {"--scale", nullptr, A::Real, "MM", kMinScale, kMaxScale, "", false, kMeasurement,
         "millimetres per model unit: the report gives every length, area, volume, energy and torque also in mm, "
         "mm2, cm3, J and N m (a volume times MM^3 / 1000), and the plots show cm3, mm2, J and N m too; without it, "
         "model units only",
         nullptr, [](O& o, const V& v) -> Result<void> { o.scale = LengthScale(v.real); return Done(); },
         {.appliesTo = kReportOutput | kPlotOutput | kPvPlotOutput | kPortPlotOutput | kTorquePlotOutput | kMeshOutput |
                       kProfileOutput}},
        {"--rpm", nullptr, A::Real, "N", kMinShaftRpm, kMaxShaftRpm, "", false, kMeasurement,
         "the report's figures at N shaft revolutions a minute: the whole engine's indicated power and torque "
         "from the ideal cycle's work (each rotor fires one chamber a shaft turn: P = W x 2 rotors x N / 60), the "
         "rotor's speed (N / 3), the apex seal's smallest, largest and mean sliding speed along the running surface "
         "and the rotor's tip speed (R times the rotor's angular speed); with --scale also in kW, N m and m/s. With "
         "--design the speeds alone (a design has no ideal cycle)",
         nullptr, [](O& o, const V& v) -> Result<void> { o.rpm = v.real; return Done(); }, {.appliesTo = kReportOutput}},

        {"--intake-pressure", nullptr, A::Real, "BAR", kMinIntakePressure, kMaxIntakePressure, "", false, kCycle,
         "the charge's pressure in bar until the intake port closes, and the exhaust's",
         [] { return Shortest(CycleSettings{}.intakePressure); },
         [](O& o, const V& v) -> Result<void> { o.setIntakePressure = true; o.cycle.intakePressure = v.real; return Done(); }, Cycle()},
        {"--polytropic-exponent", nullptr, A::Real, "N", kMinPolytropicExponent, kMaxPolytropicExponent, "", false,
         kCycle, "n of p V^n = const in the compression and the expansion; at 1.4 (cold air's gamma) they are adiabatic",
         [] { return Shortest(CycleSettings{}.exponent); },
         [](O& o, const V& v) -> Result<void> { o.setExponent = true; o.cycle.exponent = v.real; return Done(); }, Cycle()},
        {"--pressure-rise", nullptr, A::Real, "R", kAny, kNone, "", false, kCycle,
         "the heat added at the firing dead centre, as the pressure after it over the pressure before it; above 1 "
         "and at most " + Shortest(kMaxPressureRise),
         [] { return Shortest(CycleSettings{}.pressureRise); },
         [](O& o, const V& v) -> Result<void> {
             // The lower end is excluded because a ratio of 1 is equal pressure before and after,
             // which is no heat at all; kMaxPressureRise itself is accepted. The row gives no
             // range, so this test is the one that holds the limits its help states.
             if (!(v.real > 1 && v.real <= kMaxPressureRise))
                 return Fail("must be above 1 and at most " + Shortest(kMaxPressureRise) + ": " + std::string(v.text));
             // The flag separates a given value from CycleSettings' default, which
             // o.cycle.pressureRise holds otherwise.
             o.setPressureRise = true;
             o.cycle.pressureRise = v.real;
             return Done();
         }, Cycle()},
        {"--heat", nullptr, A::Real, "J", kAny, kNone, "", false, kCycle,
         "the heat added at the firing dead centre in joules per charge instead, above 0 and giving a pressure rise "
         "of at most " + Shortest(kMaxPressureRise),
         nullptr,
         [](O& o, const V& v) -> Result<void> {
             // Only the sign can be judged here. The pressure rise that the joules give depends on
             // the engine's size, and --scale may come later on the command line.
             if (!(v.real > 0))
                 return Fail("must be above 0: " + std::string(v.text));
             // Kept apart from o.cycle.pressureRise, which stays at its default. The rule below
             // excludes --pressure-rise, so the two never compete, and needs --scale, without
             // which joules have no meaning for an engine in model units.
             o.heatJoules = v.real;
             return Done();
         }, {.appliesTo = kCycleOutputs,
          .subjects = kBuiltinEngine,
          .needs = {{"--scale", "joules need the engine's size (or give the heat as --pressure-rise R)"}},
          .excludes = {{"--pressure-rise", "both give the heat added"}}}},

        {"--design", nullptr, A::Text, "R,E,B", 0, 0, "", false, kDesign,
         "design mode: --report and --plot answer for an engine of generating radius R, eccentricity E and width B "
         "(model units, each from " + Shortest(kMinDesignSize) + " to " + Shortest(kMaxDesignSize) + "; K = R/E from " +
         Shortest(kMinDesignK) + " to " + Shortest(kMaxDesignK) + ", where the figures are right), computed from its trochoid x = E cos 3a + R cos a, y = E sin 3a + R "
         "sin a: semi-axes, the rotor's inner envelope and the flank, K, a chamber's displacement integrated and "
         "from 3 sqrt(3) E R B, the smallest and largest volume, the compression ratio with the inner envelope (the "
         "highest any rotor reaches) and with the flank and recess, the apex seal's lean against the housing normal "
         "over a rotor turn with its largest value beside arcsin(3E/R), and the volume curve, with --scale also in mm "
         "and cm3 (the ports and the ideal cycle are the built-in engine's alone); --plot draws them on "
         "a design sheet of 1600 x 1000. The frames (--out, --out-pattern, --reference, --soak) draw the designed "
         "engine with every view option, at the built-in engine's size in the view (its generating radius at "
         "27.4, every length scaled alike; the report gives the real ones): its running surface, rotor, gears (pitch "
         "radii 2E and 3E), shaft and widths follow the design, and plugs, ports and manifolds keep their places on "
         "the housing. " + BuiltinDesignText() + " is the built-in engine. A design that cannot exist exits 2 with the "
         "reason, and so, for drawing only, does one whose rotor cannot hold its ring gear: the gear's teeth and a "
         "rim as thick reach 3.3E from the rotor centre and must stay inside the flank's middle, about R - 2E, so K "
         "must be at least 5.3 R / (R - D) for a flank inset D (about 5.38 at the built-in proportions); and one the "
         "3-D engine is not built for: K at most " + Shortest(meshgen::kMaxDrawnK) + " (beyond, the housing's faces "
         "about the plug bores do not mesh) and B/R from " + Shortest(meshgen::kMinDrawnWidthRatio) + " (narrower, "
         "the intake runners do not fit) to " + Shortest(meshgen::kMaxDrawnWidthRatio) + " (wider, the closest "
         "camera stands inside the engine)",
         nullptr,
         [](O& o, const V& v) -> Result<void> {
             const std::vector<std::string_view> parts = Split(v.text);
             // Split keeps empty parts, so a trailing comma counts as a fourth and is refused
             // here, while "R,,B" has three and is caught by the test for an empty part.
             if (parts.size() != 3)
                 return Fail("needs three numbers R,E,B (generating radius, eccentricity, width), e.g. " +
                        BuiltinDesignText() + ": " + std::string(v.text));
             // Both arrays follow the order R, E, B of the option's text and must stay in step,
             // since one index picks the number, its destination and its name in a message.
             double* figures[] = {&o.designInput.generatingRadius, &o.designInput.eccentricity, &o.designInput.width};
             const char* names[] = {"the generating radius R", "the eccentricity E", "the width B"};
             for (int i = 0; i < 3; ++i) {
                 // Tested before reading so that the message can say which figure is missing;
                 // ReadReal would report only that an empty text is not a number.
                 if (parts[i].empty())
                     return Fail(std::string(names[i]) + " is empty: " + std::string(v.text));
                 // ReadReal brings its own strictness: a space after a comma, a hexadecimal figure
                 // or trailing letters end the option with its message, passed on unchanged. Only
                 // the form is settled in this loop; the limits on size and on K are not tested
                 // here.
                 const Result<double> figure = ReadReal(parts[i]);
                 if (!figure)
                     return figure.Failed();
                 *figures[i] = *figure;
             }
             // Set last, so a failure part way may leave some figures in designInput but never
             // turns on design mode.
             o.design = true;
             return Done();
         }, Designed()},
        {"--flank-inset", nullptr, A::Real, "D", kAny, kNone, "", false, kDesign,
         "how far each rotor flank's middle stands inside the middle of the rotor's inner envelope "
         "(the largest flank that clears the housing at every angle); the flank is the circular arc through both "
         "apices and that middle, and must stay inside the envelope",
         [] { return Shortest(kBuiltinDesign.flankInset) + " x R / " + Shortest(kBuiltinDesign.generatingRadius) +
                     ", the built-in rotor's at the design's size"; },
         [](O& o, const V& v) -> Result<void> {
             // The default is no fixed number: it grows with R, so a design of twice the built-in
             // radius gets twice the built-in inset. The flag tells whether to use that or the
             // value given, and it also keeps a given 0 apart from no value.
             o.setFlankInset = true;
             o.designInput.flankInset = v.real;
             return Done();
         }, Designed()},
        {"--recess-volume", nullptr, A::Real, "V", kAny, kNone, "", false, kDesign,
         "the volume of the recess in each flank, in model units cubed, added to its chamber; less than the rotor "
         "behind the flank",
         [] { return Shortest(kBuiltinDesign.recessVolume) + " x (R / " + Shortest(kBuiltinDesign.generatingRadius) +
                     ")^2 x B / " + Shortest(kBuiltinDesign.width) + ", the built-in rotor's at the design's size"; },
         [](O& o, const V& v) -> Result<void> {
             // As with the inset, the default follows the design, here as a volume: it goes with R
             // squared times B. Doubling R alone makes it four times as large, and doubling both
             // makes it eight times.
             o.setRecessVolume = true;
             o.designInput.recessVolume = v.real;
             return Done();
         }, Designed()},

        {"--export", nullptr, A::FileName, "FILE", 0, 0, ".stl .obj .gltf .glb", false, kExport,
         "write every part drawn at the view state (--rotor, --hide, the opacities, keys and commands) in place, as a "
         "binary STL (.stl), an OBJ with its materials beside it (.obj and .mtl), or glTF 2.0 (.gltf with its buffer "
         ".bin beside it, or one .glb): one node and mesh per part, named as the parts are (those of both banks "
         "ending in _front and _rear), with each part's colours and opacity as its material. Lengths in "
         "millimetres with --scale, else one model unit as one millimetre; glTF in metres with +Y up (the model's "
         "+Z), as glTF requires; STL and OBJ in the model's axes. With --design, the designed engine's parts at its "
         "own lengths",
         nullptr, [](O& o, const V& v) -> Result<void> { o.exportMesh = v.text; return Done(); },
         {.produces = kMeshOutput, .check = ObjNameFits, .file = &RenderOptions::exportMesh}},
        {"--export-parts", nullptr, A::FileName, "FOLDER", 0, 0, "", false, kExport,
         "write each part drawn as its own binary STL into FOLDER (made if missing), named as --export names the "
         "parts, in place and in the same units, for printing",
         nullptr, [](O& o, const V& v) -> Result<void> { o.exportParts = v.text; return Done(); },
         {.produces = kMeshOutput, .file = &RenderOptions::exportParts}},
        {"--export-profile", nullptr, A::FileName, "FILE", 0, 0, ".dxf .svg", false, kExport,
         "write the housing's running surface, the apex's path over a rotor turn, and the rotor's inner envelope "
         "and flank at the rotor angle, of the built-in engine or of --design, as closed outlines in the "
         "cross-section (the major axis along x, the minor axis along y): a DXF drawing (release 12) with one "
         "polyline on a layer of each outline's name (RUNNING_SURFACE, APEX_PATH, INNER_ENVELOPE, ROTOR_FLANK) and "
         "millimetres in its header, or an SVG at true size (width and height in mm) with one path each. "
         "Millimetres with --scale, else one model unit as one millimetre. The points lie on the curves' closed "
         "forms, close enough that no chord strays from its curve by more than 1/10000 of the generating radius",
         nullptr, [](O& o, const V& v) -> Result<void> { o.exportProfile = v.text; return Done(); },
         {.produces = kProfileOutput, .file = &RenderOptions::exportProfile}},

        {"--soak", nullptr, A::Whole, "N", 1, kMaxSoakFrames, "", false, kSoak,
         "N frames, a command or key before each in a seeded order, checking the GL error state and every "
         "view-state range after each frame",
         nullptr, [](O& o, const V& v) -> Result<void> { o.soak = static_cast<int>(v.whole); return Done(); }, {.produces = kSoakOutput}},
        {"--seed", nullptr, A::Whole, "S", 0, kMaxSeed, "", false, kSoak, "the order's seed (printed)",
         [] { return std::to_string(RenderOptions{}.soakSeed); },
         [](O& o, const V& v) -> Result<void> { o.soakSeed = static_cast<unsigned>(v.whole); return Done(); }, {.appliesTo = kSoakOutput}},

        {"--help", "-h", A::None, nullptr, 0, 0, "", false, kOther, "this text", nullptr,
         [](O& o, const V&) -> Result<void> { o.help = true; return Done(); }, {}},
    };
    // clang-format on
}
}  // namespace

// The Japanese headings keep a fingerprint of these texts, so any edit to the wording, even of
// punctuation, calls for another look at the matching translation.
const char* SectionHeading(OptionSection section)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a section is added.
    switch (section) {
    case OptionSection::Output: return "Output";
    case OptionSection::View: return "View state (applied over the defaults, before keys and commands)";
    case OptionSection::Input: return "Input, applied in the order given";
    case OptionSection::Measurement:
        return "Measurement (from the model's own housing, plug and rotor meshes; no frame is drawn for it)";
    case OptionSection::Cycle: return "Ideal cycle (of the report and --plot-pv)";
    case OptionSection::Design:
        return "Design (an engine of the figures given, computed from its trochoid, not from the meshes; no frame is "
               "drawn)";
    case OptionSection::Export:
        return "Export (the engine's parts as drawn at the view state, from the meshes the frame draws; and the "
               "housing's and rotor's profiles; no frame is drawn for it)";
    case OptionSection::Soak: return "Soak (no output needed; --out writes the frame after it)";
    case OptionSection::Other: return "Other";
    }
    // Reached only by a value that is none of the enumerators. An empty text, unlike nullptr, can
    // still be made into a string.
    return "";
}

// The table is built on the first call, so it does not depend on the order in which files
// initialise their static objects. It must not be asked for while MakeTable runs, as that would
// enter the initialisation of the same static again.
std::span<const RenderOptionRow> RenderOptionTable()
{
    // Const and never resized, so the span, the rows and the pointers FindRenderOption returns
    // stay valid until the program ends.
    static const std::vector<RenderOptionRow> table = MakeTable();
    return table;
}

// Names match whole and with their dashes, so "--wid" and "width" find nothing and give nullptr.
// shortName is tested first because most rows have none, and comparing a string_view with a null
// pointer is undefined.
const RenderOptionRow* FindRenderOption(std::string_view name)
{
    for (const RenderOptionRow& row : RenderOptionTable())
        if (name == row.name || (row.shortName && name == row.shortName))
            return &row;
    return nullptr;
}

// Needed because strtof and strtod skip leading white space without a word, so " 5" would
// otherwise read as 5. Only the two ends are looked at; a space inside, as in "1 2", stops the
// conversion early and ReadFloating refuses it for that. An empty text is not plain either.
bool PlainNumberText(std::string_view text)
{
    // The emptiness test must come first, as front and back are undefined on an empty view. The
    // casts keep characters above 127 from reaching isspace as negative numbers, which is
    // undefined too.
    return !text.empty() && !std::isspace(static_cast<unsigned char>(text.front())) &&
           !std::isspace(static_cast<unsigned char>(text.back()));
}

// The text is quoted so that the space at its end can be seen in the message.
Failure SpacedNumber(std::string_view text)
{
    return Fail("a number is written without spaces around it: \"" + std::string(text) + "\"");
}

namespace {
// strtof or strtod over the whole text, in decimal, or why it is refused.
template <typename T>
Result<T> ReadFloating(std::string_view text, T (*convert)(const char*, char**), const char* type)
{
    // strtof and strtod need a terminated string, which a string_view does not promise: a figure
    // of --design is a slice of a longer text.
    const std::string s(text);
    char* end = nullptr;
    // The conversions set errno on a range error but do not clear it on success, so an old ERANGE
    // would be mistaken for one of this call.
    errno = 0;
    // An empty text fails PlainNumberText as well; it is let through here to get the "not a
    // number" message instead of the one about spaces.
    if (!text.empty() && !PlainNumberText(text))
        return SpacedNumber(text);
    // The sign is passed over so that "-0x10" is recognised as hexadecimal just as "0x10" is.
    const std::string_view digits = text.substr(!text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0);
    // The length test guards digits[1]: "0" alone is a valid number, and "0.5" has no x after its
    // zero.
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))  // strtod reads these too
        return Fail("not a decimal number: " + s);
    // The conversion is skipped for an empty text, leaving end null; the next test therefore looks
    // at emptiness before it looks at end.
    const T v = text.empty() ? 0 : convert(s.c_str(), &end);
    // The conversion stops at the first character it cannot use, so anything short of the full
    // length means something was left over, as in "12abc" or "1,5" in a locale with a decimal
    // point.
    if (text.empty() || end != s.c_str() + s.size())
        return Fail("not a number: " + s);
    // errno tells two infinities apart. The word "inf" converts without an error and is refused
    // here, while "1e999" overflows, sets ERANGE and goes on to the next test for a message about
    // size.
    if (std::isnan(v) || (std::isinf(v) && errno == 0))
        return Fail("not a finite number: " + s);
    // Both conditions are needed, because ERANGE may also report an underflow, which is accepted.
    // "1e39" is too large for a float, whose limit is about 3.4e38, but not for a double.
    if (errno == ERANGE && std::isinf(v))
        return Fail(std::string("too large for a ") + type + ": " + s);
    return v;  // an underflow reads as the nearest value the type holds
}
}  // namespace

// Converts straight to float, so the decimal text is rounded once; going through double would
// round it twice and can end on a neighbouring float.
Result<float> ReadNumber(std::string_view text)
{
    return ReadFloating<float>(text, std::strtof, "single-precision number");
}

Result<double> ReadReal(std::string_view text) { return ReadFloating<double>(text, std::strtod, "double"); }

// Lists the options whose produces shares a bit with outputs, in table order, which keeps help and
// messages in step with the rows. With " or " as the joint, kDrawn gives "--out, --out-pattern,
// --reference or --soak". It walks the table, so neither it nor the functions below that use it
// may be called while the table is being built.
std::string OutputOptionsText(unsigned outputs, const char* joint)
{
    std::vector<std::string> names;
    for (const RenderOptionRow& row : RenderOptionTable())
        if (row.rule.produces & outputs)
            names.push_back(row.name);
    std::string text;
    // The first name is tested for first, so a single one gets no separator although it is also
    // the last. The joint stands only before the last of several, with commas between the others;
    // no names at all give an empty text.
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? joint : ", ") + names[i];
    return text;
}

// For the rule Cycle() returns, with " or " as the joint, this gives "--report, --plot-pv or
// --plot-torque of the built-in engine".
std::string AppliesToText(const OptionRule& rule)
{
    // Compared as a whole and not bit by bit, so only a rule limited to exactly one kind of engine
    // gets an ending; any other value adds nothing.
    const char* engine = rule.subjects == kBuiltinEngine    ? " of the built-in engine"
                         : rule.subjects == kDesignedEngine ? " of a --design"
                                                            : "";
    return OutputOptionsText(rule.appliesTo) + engine;
}

// Puts a rule into words as up to three kinds of clause: where the option applies, what it needs,
// what it excludes. For --heat that is "only with --report, --plot-pv or --plot-torque of the
// built-in engine; needs --scale; not with --pressure-rise", given " or " as the joint. A rule
// that only produces an output, such as that of --soak, gives an empty text.
std::string RuleText(const OptionRule& rule)
{
    std::string text;
    // Places "; " before every clause but the first, so a clause left out leaves no stray
    // separator.
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    // A check's own wording replaces the list made from appliesTo, which would be too wide:
    // --quality would otherwise claim to go with --out-pattern. A check without wording, such as
    // AtlasUsed on --atlas, does not appear, and the list is printed.
    if (rule.checkRule)
        add(rule.checkRule);
    else if (rule.appliesTo)
        add("only with " + AppliesToText(rule));
    // Each need becomes a clause of its own, whereas exclusions are gathered into one. Only the
    // options' names are used; the reason stored beside each is not part of this text.
    for (const OptionRelation& need : rule.needs)
        add(std::string("needs ") + need.option);
    std::string excluded;
    for (const OptionRelation& other : rule.excludes)
        excluded += (excluded.empty() ? "" : ", ") + std::string(other.option);
    // Tested so that a rule without exclusions does not end in a bare "not with ".
    if (!excluded.empty())
        add("not with " + excluded);
    return text;
}

// Writes the two ends as given, so the kAny and kNone pair would come out as 0 and -1. A caller
// has to recognise a row without a range, by its low end above its high end, before asking for
// this text.
std::string RangeText(double low, double high, const char* joint) { return Shortest(low) + joint + Shortest(high); }
