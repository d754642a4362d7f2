// velkor-render's command line: every option with a bad value is refused with a message naming
// it; good ones set the view state; keys and commands apply in the order given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fstream>
#include <regex>
#include <set>

#include "engine/command_ids.h"
#include "tests/support/scratch_folder.h"
#include "tools/render/options/render_option_table.h"
#include "tools/render/options/render_options.h"

namespace {
// The cases below read the options or the refusal after the parse, whichever it gave.
bool Parse(std::vector<const char*> args, RenderOptions* o, std::string* error)
{
    // Stands in for argv[0], which holds the program's name and not an option. The vector is taken
    // by value, so the insertion changes this copy and the callers' const tables stay as written.
    args.insert(args.begin(), "velkor-render");
    Result<RenderOptions> parsed = ParseRenderOptions(static_cast<int>(args.size()), args.data());
    if (!parsed) {
        *error = parsed.Reason();
        // A refusal leaves *o as the caller had it, and a success leaves *error alone. A caller
        // that reuses one error string over several parses may therefore read it only after a
        // parse that failed.
        return false;
    }
    *o = std::move(*parsed);
    return true;
}
}  // namespace

// Each row breaks one thing and is otherwise a runnable command line, which is why most carry
// --out a.png: without an output the run would be refused for that instead, as the row with
// --speed 5 alone shows.
TEST(RenderOptions, BadValuesAreRefusedNamingTheOption)
{
    // A missing value and an empty one are told apart for --frames, while the file options give
    // both the same message. A value may begin with a hyphen: the -5 after --height is judged as a
    // number, not taken for the next option. For empty --keys the message ends in a colon and a
    // space, since the refused text itself is empty. Command numbers are checked as names are:
    // 32773 is refused here, though 32777 is accepted further down.
    const struct {
        std::vector<const char*> args;
        const char* refusal;  // the whole line after "velkor-render: "
    } cases[] = {
        {{"--width", "0", "--out", "a.png"}, "--width: must be a whole number from 1 to 8192: 0"},
        {{"--width", "12x", "--out", "a.png"}, "--width: must be a whole number from 1 to 8192: 12x"},
        {{"--height", "-5", "--out", "a.png"}, "--height: must be a whole number from 1 to 8192: -5"},
        {{"--height", "99999", "--out", "a.png"}, "--height: must be a whole number from 1 to 8192: 99999"},
        {{"--frames", "0", "--out", "a.png"}, "--frames: must be a whole number from 1 to 1000000: 0"},
        {{"--frames", "", "--out", "a.png"}, "--frames: needs a value (an empty one was given)"},
        {{"--frames"}, "--frames: needs a value"},
        {{"--rotor", "361", "--out", "a.png"}, "--rotor: must lie between 0 and 360: 361"},
        {{"--rotor", "nan", "--out", "a.png"}, "--rotor: not a finite number: nan"},
        {{"--speed", "-1", "--out", "a.png"}, "--speed: must lie between 0 and 73: -1"},
        {{"--speed", "74", "--out", "a.png"}, "--speed: must lie between 0 and 73: 74"},
        {{"--yaw", "inf", "--out", "a.png"}, "--yaw: not a finite number: inf"},
        {{"--pitch", "91", "--out", "a.png"}, "--pitch: must lie between -90 and 90: 91"},
        {{"--distance", "84", "--out", "a.png"}, "--distance: must lie between 85 and 285: 84"},
        {{"--pan", "left", "--out", "a.png"}, "--pan: not a number: left"},
        {{"--housing-alpha", "0.2", "--out", "a.png"}, "--housing-alpha: must lie between 0.3 and 1: 0.2"},
        {{"--intake-alpha", "1.5", "--out", "a.png"}, "--intake-alpha: must lie between 0.3 and 1: 1.5"},
        {{"--exhaust-alpha", "x", "--out", "a.png"}, "--exhaust-alpha: not a number: x"},
        {{"--hide", "rotor", "--out", "a.png"}, "--hide: unknown part (housing, center, intake, exhaust): rotor"},
        {{"--keys", "Up,Esc", "--out", "a.png"}, "--keys: unknown key (Up, Down, Left, Right, A-Z, 0-9): Esc"},
        {{"--keys", "a", "--out", "a.png"}, "--keys: unknown key (Up, Down, Left, Right, A-Z, 0-9): a"},
        {{"--keys", "", "--out", "a.png"}, "--keys: unknown key (Up, Down, Left, Right, A-Z, 0-9): "},
        {{"--command", "ID_APP_EXIT", "--out", "a.png"}, "--command: unknown command: ID_APP_EXIT"},
        {{"--command", "32773", "--out", "a.png"}, "--command: unknown command: 32773"},
        {{"--out-pattern", "f%s.png"},
         "--out-pattern: needs exactly one %d conversion, such as frame%04d.png: f%s.png"},
        {{"--out-pattern", "f%d%d.png"},
         "--out-pattern: needs exactly one %d conversion, such as frame%04d.png: f%d%d.png"},
        {{"--out-pattern", "plain.png"},
         "--out-pattern: needs exactly one %d conversion, such as frame%04d.png: plain.png"},
        {{"--out-pattern", "f%n.png"},
         "--out-pattern: needs exactly one %d conversion, such as frame%04d.png: f%n.png"},
        {{"--out"}, "--out: needs a file name"},
        {{"--atlas", "", "--out", "a.png"}, "--atlas: needs a file name"},
        {{"--bogus", "--out", "a.png"}, "--bogus: unknown option (see --help)"},
        {{"--speed", "5"},
         "--out: no output given: use --out FILE.png|FILE.webp, --out-pattern PATTERN, --reference FILE.png, --report, --plot FILE.png, --plot-pv FILE.png, --plot-ports FILE.png, --plot-torque FILE.png, --export FILE, --export-parts FOLDER, --export-profile FILE or --soak N"},
        {{"--reference"}, "--reference: needs a file name"},
        {{"--reference", ""}, "--reference: needs a file name"},
        {{"--diff", "mask.png", "--out", "a.png"}, "--diff: applies only to --reference"},
        {{"--reference", "r.png", "--diff", ""}, "--diff: needs a file name"},
        {{"--plot"}, "--plot: needs a file name"},
        {{"--plot", ""}, "--plot: needs a file name"},
        {{"--quality", "101", "--out", "a.webp"}, "--quality: must be a whole number from 0 to 100: 101"},
        {{"--quality", "-1", "--out", "a.webp"}, "--quality: must be a whole number from 0 to 100: -1"},
        {{"--quality", "50%", "--out", "a.webp"}, "--quality: must be a whole number from 0 to 100: 50%"},
        {{"--quality"}, "--quality: needs a value"},
        {{"--quality", "50", "--out", "a.png"}, "--quality: applies to an animation only: use --out NAME.webp"},
        {{"--quality", "50", "--report"}, "--quality: applies only to --out or --out-pattern"},
        {{"--effort", "7", "--out", "a.webp"}, "--effort: must be a whole number from 0 to 6: 7"},
        {{"--effort", "3", "--out", "a.png"}, "--effort: applies to an animation only: use --out NAME.webp"},
        // One value each: a second would silently replace the first.
        {{"--out", "a.png", "--out", "b.png"}, "--out: given more than once (it takes one value)"},
        {{"--width", "10", "--width", "20", "--out", "a.png"}, "--width: given more than once (it takes one value)"},
        {{"--reference", "r.png", "--reference", "s.png"}, "--reference: given more than once (it takes one value)"},
        // Every picture output is named for what it holds.
        {{"--out", "x.jpg"}, "--out: the name must end in .png or .webp (in any letter case): x.jpg"},
        {{"--out", "png"}, "--out: the name must end in .png or .webp (in any letter case): png"},
        {{"--out-pattern", "f%d.webp"}, "--out-pattern: must name PNG files (ending in .png): f%d.webp"},
        {{"--out-pattern", "f%d.png.txt"}, "--out-pattern: must name PNG files (ending in .png): f%d.png.txt"},
        {{"--plot", "p.jpg"}, "--plot: the name must end in .png (in any letter case): p.jpg"},
        {{"--reference", "r.png", "--diff", "d.jpg"}, "--diff: the name must end in .png (in any letter case): d.jpg"},
    };
    // The checks in the loop are the non-fatal kind, so one wrong row does not hide the rows after
    // it.
    for (const auto& c : cases) {
        std::string joined;
        // The arguments are joined for the failure message alone; the parser gets them one by one,
        // so an empty value still counts as an argument although it hardly shows in the joined
        // text.
        for (const char* a : c.args)
            joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        RenderOptions o;
        std::string error;
        // If a bad value were accepted, error would stay empty and the next check would fail as
        // well, printing the refusal that was expected.
        EXPECT_FALSE(Parse(c.args, &o, &error));
        EXPECT_EQ(error, std::string("velkor-render: ") + c.refusal);
    }
}

// Every option applies to some outputs, needs some options and excludes others, as its row says; in
// a run it does not apply to it is refused, never silently ignored.
TEST(RenderOptions, AnOptionThatDoesNotApplyToTheOutputsIsRefused)
{
    // Rows carry whatever else the run needs, so that one cause is left to refuse. --heat with
    // --design also gives --scale, because without it the missing size could be the complaint.
    // --atlas with --plot appears with a design because the plot is on the atlas's list otherwise:
    // the same pair is allowed for the built-in engine and gets a message of its own for a design.
    const struct {
        std::vector<const char*> args;
        const char* refusal;  // the whole line after "velkor-render: "
    } cases[] = {
        {{"--seed", "3", "--out", "a.png"}, "--seed: applies only to --soak"},
        {{"--strokes", "--design", "27.4,4,15", "--report"},
         "--strokes: applies only to --out, --out-pattern, --reference or --soak"},
        {{"--width", "9", "--design", "27.4,4,15", "--plot", "p.png"},
         "--width: applies only to --out, --out-pattern, --reference or --soak"},
        {{"--keys", "Up", "--design", "27.4,4,15", "--report"},
         "--keys: applies only to --out, --out-pattern, --reference, --export, --export-parts or --soak"},
        {{"--rotor", "5", "--design", "27.4,4,15", "--report"},
         "--rotor: applies only to --out, --out-pattern, --reference, --export, --export-parts, --export-profile or --soak"},
        {{"--hide", "housing", "--design", "27.4,4,15", "--report"},
         "--hide: applies only to --out, --out-pattern, --reference, --export, --export-parts or --soak"},
        {{"--no-overlay", "--design", "27.4,4,15", "--report"},
         "--no-overlay: applies only to --out, --out-pattern, --reference or --soak"},
        {{"--atlas", "a.dat", "--design", "27.4,4,15", "--plot", "p.png"},
         "--atlas: a design's sheet is painted without the atlas: with --design it applies only to --out, "
         "--out-pattern, --reference or --soak"},
        {{"--atlas", "a.dat", "--report"},
         "--atlas: applies only to --out, --out-pattern, --reference, --plot or --soak"},
        {{"--width", "9", "--plot-pv", "p.png"},
         "--width: applies only to --out, --out-pattern, --reference or --soak"},
        {{"--frames", "2", "--report"}, "--frames: applies only to --out, --out-pattern or --reference"},
        {{"--scale", "2", "--out", "a.png"},
         "--scale: applies only to --report, --plot, --plot-pv, --plot-ports, --plot-torque, --export, --export-parts or --export-profile"},
        {{"--pressure-rise", "2", "--plot", "p.png"},
         "--pressure-rise: applies only to --report, --plot-pv or --plot-torque of the built-in engine"},
        {{"--heat", "2", "--scale", "1", "--design", "27.4,4,15", "--report"},
         "--heat: applies only to --report, --plot-pv or --plot-torque of the built-in engine"},
        {{"--recess-volume", "5", "--report"},
         "--recess-volume: applies only to --out, --out-pattern, --reference, --report, --plot, --export, --export-parts, --export-profile or --soak of a --design"},
        {{"--flank-inset", "0.4", "--plot", "p.png"},
         "--flank-inset: applies only to --out, --out-pattern, --reference, --report, --plot, --export, --export-parts, --export-profile or --soak of a --design"},
        {{"--diff", "mask.png", "--out", "a.png"}, "--diff: applies only to --reference"},
        {{"--quality", "5", "--out-pattern", "f%d.png"},
         "--quality: applies to an animation only: use --out NAME.webp"},
        {{"--report", "--soak", "3"},
         "--report: not with --soak: both write to standard output, which holds the report's one JSON object"},
        {{"--design", "27.4,4,15", "--plot-pv", "p.png"},
         "--plot-pv: not with --design: the ideal cycle runs between the built-in engine's ports, which a design does "
         "not have"},
        {{"--heat", "1600", "--report"},
         "--heat: needs --scale MM too: joules need the engine's size (or give the heat as --pressure-rise R)"},
        {{"--heat", "1600", "--scale", "4", "--pressure-rise", "3", "--report"},
         "--heat: not with --pressure-rise: both give the heat added"},
        {{"--design", "27.4,4,15"},
         "--out: no output given: use --out FILE.png|FILE.webp, --out-pattern PATTERN, --reference FILE.png, --report, "
         "--plot FILE.png, --plot-pv FILE.png, --plot-ports FILE.png, --plot-torque FILE.png, --export FILE, "
         "--export-parts FOLDER, --export-profile FILE or --soak N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        RenderOptions o;
        std::string error;
        // Options and error are made anew for each row, so a message left by one row cannot
        // satisfy the next.
        EXPECT_FALSE(Parse(c.args, &o, &error));
        EXPECT_EQ(error, std::string("velkor-render: ") + c.refusal);
    }
}

// Numbers follow one rule: decimal, no spaces around them, an optional sign; a value too small for its type
// reads as the nearest one it holds, a value too large is refused as too large.
TEST(RenderOptions, NumbersAreReadByOneRule)
{
    // The limits come from the type each option is read into. 1e-50 is below the smallest float,
    // about 1.4e-45, and reads as zero, which --rotor's range of 0 to 360 holds. 1e39 is above the
    // largest float, about 3.4e38, and is refused for its size before the range is mentioned.
    // --scale is read as a double, so there the limit is met at 1e309. Values with stray spaces
    // are quoted in the message, since the space would not be seen otherwise.
    const struct {
        std::vector<const char*> args;
        const char* refusal;  // the whole line after "velkor-render: ", or nullptr: accepted
    } cases[] = {
        {{"--width", " 5", "--out", "a.png"}, "--width: a number is written without spaces around it: \" 5\""},
        {{"--width", "5 ", "--out", "a.png"}, "--width: a number is written without spaces around it: \"5 \""},
        {{"--width", "+5", "--out", "a.png"}, nullptr},
        {{"--scale", " 5", "--report"}, "--scale: a number is written without spaces around it: \" 5\""},
        {{"--scale", "+5", "--report"}, nullptr},
        {{"--pan", "\t1", "--out", "a.png"}, "--pan: a number is written without spaces around it: \"\t1\""},
        {{"--design", "27.4, 4,15", "--report"}, "--design: a number is written without spaces around it: \" 4\""},
        {{"--design", "27.4,+4,15", "--report"}, nullptr},
        {{"--rotor", "1e-50", "--out", "a.png"}, nullptr},
        {{"--pan", "-1e-50", "--out", "a.png"}, nullptr},
        {{"--yaw", "1e39", "--out", "a.png"}, "--yaw: too large for a single-precision number: 1e39"},
        {{"--rotor", "1e39", "--out", "a.png"}, "--rotor: too large for a single-precision number: 1e39"},
        {{"--scale", "1e309", "--report"}, "--scale: too large for a double: 1e309"},
        {{"--scale", "nan", "--report"}, "--scale: not a finite number: nan"},
        {{"--heat", "5e-324", "--scale", "1", "--report"}, nullptr},  // the cycle judges it, not the reading
        {{"--out-pattern", "f%100d.png"}, "--out-pattern: a %d conversion's width is at most 99: f%100d.png"},
        {{"--out-pattern", "f%99d.png"}, nullptr},
        {{"--frames", "", "--out", "a.png"}, "--frames: needs a value (an empty one was given)"},
        // Decimal only, whole or not: strtod alone would read these as 16 and 0.125.
        {{"--scale", "0x10", "--report"}, "--scale: not a decimal number: 0x10"},
        {{"--scale", "0x1p-3", "--report"}, "--scale: not a decimal number: 0x1p-3"},
        {{"--yaw", "-0X10", "--out", "a.png"}, "--yaw: not a decimal number: -0X10"},
        {{"--frames", "0x10", "--out", "a.png"}, "--frames: must be a whole number from 1 to 1000000: 0x10"},
        {{"--design", "0x1b,4,15", "--report"}, "--design: not a decimal number: 0x1b"},
    };
    for (const auto& c : cases) {
        // The value is what differs between many of these rows, so it labels the failure. This
        // needs at least two arguments in every row.
        SCOPED_TRACE(c.args[1]);
        RenderOptions o;
        std::string error;
        // One comparison covers both directions: a row with a refusal must fail to parse, and a
        // row with nullptr must succeed. The message streamed after it shows why a good number was
        // turned down.
        EXPECT_EQ(Parse(c.args, &o, &error), c.refusal == nullptr) << error;
        // The guard is needed because a null pointer may not be appended to a std::string.
        if (c.refusal) {
            EXPECT_EQ(error, std::string("velkor-render: ") + c.refusal);
        }
    }
}

// Follows one long command line through both stages: the parse fills RenderOptions, then
// ApplyRenderOptions turns it into view state. Picture size, frame count and file name are checked
// on the options, the rest on the state.
TEST(RenderOptions, SettingsThenKeysAndCommandsInOrder)
{
    RenderOptions o;
    std::string error;
    // The parse has to succeed before anything below means something, hence ASSERT: it ends the
    // test here instead of comparing default options. Key and command options are given in the
    // order Up, Q, ID_SPEED_UP, 32777, and the expected state depends on that order.
    ASSERT_TRUE(Parse({"--rotor",  "30",        "--speed", "10",      "--hide",    "housing,exhaust", "--intake-alpha",
                       "0.5",      "--strokes", "--keys",  "Up,Q",    "--command", "ID_SPEED_UP",     "--command",
                       "32777",    "--out",     "a.png",   "--width", "320",       "--height",        "200",
                       "--frames", "3"},
                      &o, &error))
        << error;
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 200);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.out, "a.png");

    auto vs = NewViewState();
    // The settings go in first and the actions work on top of them. The speed starts at 10 from
    // --speed and is then stepped to 13.3, and the housing hidden by --hide is there for command
    // 32777 to toggle back.
    ApplyRenderOptions(o, *vs);
    EXPECT_EQ(vs->m_rotorAngle, 30.0f);
    // Compared with a tolerance of a few units in the last place, because 0.3 has no exact float
    // and the sum may round differently from the one written here.
    EXPECT_FLOAT_EQ(vs->m_speed, 10.0f + 0.3f + 3.0f);  // Up, then ID_SPEED_UP
    EXPECT_EQ(vs->m_showHousing, 1);                    // hidden, then shown again by 32777
    EXPECT_EQ(vs->m_showExhaust, 0);
    EXPECT_EQ(vs->m_showStrokes, 1);
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);  // Q looks only at the housing, which was 1: all to 0.5
    // No option set the exhaust's alpha, so this value can come from the Q key alone. The exhaust
    // is also hidden at this point, which does not keep its alpha from changing.
    EXPECT_EQ(vs->m_exhaustAlpha, 0.5f);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);  // a key press clamps the camera
}

TEST(RenderOptions, AReferenceIsAnOutputOfItsOwn)
{
    RenderOptions o;
    std::string error;
    // There is no --out here, so the parse succeeds only if --reference counts as an output.
    // --diff is accepted for the same reason, being tied to --reference.
    ASSERT_TRUE(Parse({"--no-overlay", "--reference", "golden.png", "--diff", "mask.png"}, &o, &error)) << error;
    EXPECT_TRUE(o.noOverlay);
    EXPECT_EQ(o.reference, "golden.png");
    EXPECT_EQ(o.diff, "mask.png");
    // The reference's name must not spill into the fields of the other outputs, since an empty
    // name is how those outputs show that they were not asked for.
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(o.outPattern.empty());

    RenderOptions defaults;
    ASSERT_TRUE(Parse({"--out", "a.png"}, &defaults, &error)) << error;
    EXPECT_FALSE(defaults.noOverlay);  // the overlay is drawn unless left out
}

TEST(RenderOptions, ACommandTheWindowDisablesIsNotCarriedOut)
{
    // Accelerator mode disables the speed steps; after ID_MODE_FIXED they work again. Each refusal
    // is one line naming the command.
    const struct {
        const char* name;
        std::vector<const char*> args;
        // The speed tells a refused step from one that was taken. In the third row the down step
        // is refused at 9 and the up step gives 9 + 3 = 12; had the down step been carried out,
        // the result would be 9 - 3 + 3 = 9. In the second row the speed stays 0 although fixed
        // mode follows, so a refused command is dropped and not kept for later.
        float speed;
        // One line is expected per refused command, in the order given. Two refusals of the same
        // command give two equal lines; they are not merged.
        std::vector<std::string> notes;
    } cases[] = {
        {"fixed mode: the step is taken", {"--command", "ID_SPEED_UP"}, 3.0f, {}},
        {"accelerator mode: up refused, then fixed",
         {"--accel", "--command", "ID_SPEED_UP", "--command", "ID_MODE_FIXED"},
         0.0f,
         {"velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not carried out"}},
        {"accelerator mode: down refused, fixed, up taken",
         {"--accel", "--speed", "9", "--command", "ID_SPEED_DOWN", "--command", "ID_MODE_FIXED", "--command",
          "ID_SPEED_UP"},
         12.0f,
         {"velkor-render: --command ID_SPEED_DOWN: disabled in the present state, as in the window; not carried out"}},
        {"a mode switch by command decides for the commands after it",
         {"--command", "ID_MODE_ACCEL", "--command", "ID_SPEED_UP", "--command", "ID_SPEED_UP"},
         0.0f,
         {"velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not carried out",
          "velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not carried out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderOptions o;
        std::string error;
        // The table is const, so the output that all rows share is added to a copy. It goes at the
        // end, which leaves the order of the commands untouched.
        std::vector<const char*> args = c.args;
        args.insert(args.end(), {"--out", "a.png"});
        // The parser accepts a command that the state will disable. Whether it can be carried out
        // depends on the commands before it, so that is found out when the options are applied.
        ASSERT_TRUE(Parse(args, &o, &error)) << error;
        const std::unique_ptr<ViewState> vs = NewViewState();
        // A refused command does not stop the run: the lines come back to the caller while the
        // commands after it are still applied. An empty list means that each command was carried
        // out.
        EXPECT_EQ(ApplyRenderOptions(o, *vs), c.notes);
        // Exact comparison is enough here, as 0, 3, 9 and 12 and the sums between them are held
        // exactly by a float.
        EXPECT_EQ(vs->m_speed, c.speed);
    }
}

TEST(RenderOptions, FrameFileNames)
{
    // The width in a pattern is a minimum: index 7 with %04d gives 0007, but 12345 keeps its five
    // digits. %3d pads with spaces, so 5 becomes two spaces and a 5. %% writes one percent sign
    // and does not count as the pattern's one conversion, which is why 100%%-%02d.png is accepted
    // and gives 100%-03.png for index 3.
    const struct {
        const char* pattern;
        int index;
        const char* want;
    } cases[] = {
        {"frame%04d.png", 7, "frame0007.png"}, {"f%d.png", 123, "f123.png"},       {"%3d.png", 5, "  5.png"},
        {"100%%-%02d.png", 3, "100%-03.png"},  {"f%04d.png", 12345, "f12345.png"},
    };
    for (const auto& c : cases) {
        RenderOptions o;
        std::string error;
        // The pattern goes through the parser first, so the names below are made from patterns a
        // user could really give.
        EXPECT_TRUE(Parse({"--out-pattern", c.pattern}, &o, &error)) << c.pattern << ": " << error;
        EXPECT_EQ(FrameFileName(c.pattern, c.index), c.want);
    }
}

TEST(RenderOptions, MeasurementsAndAnimationsAreOutputsOfTheirOwn)
{
    const struct {
        const char* name;
        std::vector<const char*> args;
        bool report;
        const char* plot;
        // -1 stands for no --quality given. It lies outside the accepted 0 to 100, so it cannot be
        // confused with --quality 0, which is a real request and must arrive as 0.
        int quality;
        bool animation;
    } cases[] = {
        {"report alone", {"--report"}, true, "", -1, false},
        {"plot alone", {"--plot", "p.png"}, false, "p.png", -1, false},
        {"both with a still", {"--report", "--plot", "p.png", "--out", "a.png"}, true, "p.png", -1, false},
        {"lossless animation", {"--out", "a.webp", "--frames", "4"}, false, "", -1, true},
        {"lossy animation, upper-case name", {"--out", "A.WebP", "--quality", "0"}, false, "", 0, true},
        {"quality 100", {"--quality", "100", "--out", "a.webp"}, false, "", 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderOptions o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, &o, &error)) << error;
        EXPECT_EQ(o.report, c.report);
        EXPECT_EQ(o.plot, c.plot);
        EXPECT_EQ(o.quality, c.quality);
        // The name decides whether the output is an animation, not the number of frames: A.WebP
        // without --frames is one. With --report or --plot alone the name is empty and must not
        // count.
        EXPECT_EQ(IsAnimationName(o.out), c.animation);
    }
    // The dot belongs to the suffix, and only the end of the name is looked at, so a .webp in the
    // middle followed by .png is a still.
    EXPECT_FALSE(IsAnimationName("webp"));
    EXPECT_FALSE(IsAnimationName("a.webp.png"));
}

TEST(RenderOptions, RepeatableOptionsAddUpAndFlagsMayRepeat)
{
    RenderOptions o;
    std::string error;
    // Repeats have three outcomes: --hide and --keys add to what was given before, a flag such as
    // --strokes may be repeated without effect, and an option holding one value is refused, as
    // tested above. The upper-case A.PNG also passes the check of the suffix.
    ASSERT_TRUE(Parse({"--hide", "housing", "--hide", "exhaust", "--keys", "Up", "--keys", "X", "--strokes",
                       "--strokes", "--out", "A.PNG"},
                      &o, &error))
        << error;
    EXPECT_TRUE(o.hideHousing);
    EXPECT_TRUE(o.hideExhaust);
    // One action for Up and one for X: the second --keys appends to the list and does not replace
    // it.
    EXPECT_EQ(o.actions.size(), 2u);
    EXPECT_TRUE(o.strokes);
}

// A design's figures are read in full precision and its engine may be drawn; the flank's without a
// design, or a design with nothing to answer, are refused.
TEST(RenderOptions, DesignFiguresAreReadWholeAndOnlyForADesign)
{
    RenderOptions o;
    std::string error;
    // Neighbouring floats near 15 are about a millionth apart, so 15.000000001 would become plain
    // 15 if it passed through a float on the way. The exact comparisons below would then fail.
    ASSERT_TRUE(Parse({"--design", "105,15.000000001,8e1", "--recess-volume", "0", "--report"}, &o, &error)) << error;
    EXPECT_TRUE(o.design);
    EXPECT_EQ(o.designInput.generatingRadius, 105.0);
    EXPECT_EQ(o.designInput.eccentricity, 15.000000001);
    EXPECT_EQ(o.designInput.width, 80.0);
    EXPECT_EQ(o.designInput.flankInset, ScaledBuiltinFlankInset(105));  // the built-in rotor's at this size
    // Zero is a value the user may give, so it must be taken as given and not as a missing option.
    EXPECT_EQ(o.designInput.recessVolume, 0.0);
    // The first list is written out as a vector because the loop takes its element type from it;
    // the bare lists after it are then converted to that type.
    for (const std::vector<const char*>& drawn : {std::vector<const char*>{"--design", "27.4,4,15", "--soak", "5"},
                                                  {"--design", "27.4,4,15", "--reference", "a.png"},
                                                  {"--design", "27.4,4,15", "--strokes", "--out", "a.png"}}) {
        RenderOptions d;
        EXPECT_TRUE(Parse(drawn, &d, &error)) << error;
        EXPECT_TRUE(d.design);
    }

    // The refusals are written whole here, program name included. A wrong count of figures or an
    // empty one quotes the entire value, while a figure that cannot be read is quoted alone: 15x,
    // not 27.4,4,15x.
    const struct {
        std::vector<const char*> args;
        const char* refused;
    } cases[] = {
        {{"--design", "27.4,4,15,1", "--report"},
         "velkor-render: --design: needs three numbers R,E,B (generating radius, eccentricity, width), e.g. 27.4,4,15: "
         "27.4,4,15,1"},
        {{"--design", ",4,15", "--report"}, "velkor-render: --design: the generating radius R is empty: ,4,15"},
        {{"--design", "27.4,,15", "--report"}, "velkor-render: --design: the eccentricity E is empty: 27.4,,15"},
        {{"--design", "27.4,4,", "--report"}, "velkor-render: --design: the width B is empty: 27.4,4,"},
        {{"--design", "27.4,4,15x", "--report"}, "velkor-render: --design: not a number: 15x"},
        {{"--flank-inset", "nan", "--design", "27.4,4,15", "--report"},
         "velkor-render: --flank-inset: not a finite number: nan"},
    };
    for (const auto& c : cases) {
        RenderOptions bad;
        // The error string is shared by all rows, which works because every refused parse writes
        // its own message over the last one.
        EXPECT_FALSE(Parse(c.args, &bad, &error)) << c.refused;
        EXPECT_EQ(error, c.refused);
    }
}

// Options beside a row that make a run it applies to: an output it applies to, the design it
// describes, what it needs. Read from the row's rule, so every row is tried in a run of its own kind.
std::vector<const char*> Context(const RenderOptionRow& row)
{
    // The smallest working use of each option that a row may call for. The sample for --out is a
    // .webp name because --quality and --effort are refused with a still. The pointers are to
    // string literals, so the returned vector stays valid after this table is gone.
    const struct {
        const char* option;
        std::vector<const char*> args;
    } samples[] = {
        {"--out", {"--out", "a.webp"}}, {"--reference", {"--reference", "r.png"}}, {"--soak", {"--soak", "1"}},
        {"--report", {"--report"}},     {"--plot", {"--plot", "p.png"}},           {"--scale", {"--scale", "1"}},
    };
    std::vector<const char*> args;
    // An option without a sample adds nothing and gives no sign of it. A new row whose only output
    // or need is missing from the samples ends up with too little context, and its parse then
    // fails in the tests below.
    const auto add = [&](const char* option) {
        // Compared as strings, since equal option names may sit at different addresses.
        for (const auto& s : samples)
            if (option == std::string(s.option))
                args.insert(args.end(), s.args.begin(), s.args.end());
    };
    // appliesTo and produces are sets of bits, and a shared bit means that the option works with
    // that output. The outputs are tried in table order.
    if (row.rule.appliesTo) {
        for (const RenderOptionRow& output : RenderOptionTable())
            if (output.rule.produces & row.rule.appliesTo) {
                add(output.name);
                // The search goes on past a matching output that has no sample, such as --plot-pv,
                // until one has put something in the list.
                if (!args.empty())
                    break;
            }
    } else if (!row.rule.produces) {
        // An option bound to no output still needs one in the run, and --report asks for no file
        // name. A row that produces an output itself needs no other, so it gets nothing here.
        add("--report");
    }
    // Such rows are refused with the built-in engine, as --recess-volume is, so the design has to
    // be in the run.
    if (row.rule.subjects == kDesignedEngine)
        args.insert(args.end(), {"--design", "27.4,4,15"});
    // For example, --heat brings in --scale 1, without which it is refused.
    for (const OptionRelation& need : row.rule.needs)
        add(need.option);
    return args;
}

// Each row of the table is held to its own range, needs its value, and refuses a second one;
// --help states every range and default the table gives.
TEST(RenderOptionTable, EveryRowIsParsedAndListedAsItSays)
{
    const std::string help = RenderUsage();
    const std::string flat = std::regex_replace(help, std::regex("\\s+"), " ");  // lines wrap anywhere
    for (const RenderOptionRow& row : RenderOptionTable()) {
        SCOPED_TRACE(row.name);
        const std::string name = row.name;
        // Searched in the unflattened help, because the line break and the indent of two spaces
        // mark the start of an entry. The space or line end after the name keeps --plot from being
        // satisfied by the entry of --plot-pv.
        EXPECT_TRUE(std::regex_search(help, std::regex("\n  (-h, )?" + name + "( |\n)"))) << "not in --help";
        // Not every row has a default to show; the pointer is null for those that have none.
        if (row.shownDefault) {
            EXPECT_NE(flat.find("(default " + row.shownDefault() + ")"), std::string::npos);
        }
        // A flag takes no value, so it has none to miss and no range to leave.
        if (row.argument == OptionArgument::None)
            continue;
        RenderOptions o;
        std::string error;
        EXPECT_FALSE(Parse({row.name}, &o, &error));
        // Only the start of the message is compared, as rfind from position 0 does, because the
        // rest differs by kind: a value for some options, a file name for others.
        EXPECT_EQ(error.rfind("velkor-render: " + name + ": needs ", 0), 0u) << error;

        // For numbers that are not whole, a low bound above the high one marks a row without a
        // range, so there are no bounds to try. Whole-number rows are taken to have a range in
        // every case.
        const bool ranged = row.argument == OptionArgument::Whole ||
                            ((row.argument == OptionArgument::Number || row.argument == OptionArgument::Real) &&
                             row.low <= row.high);
        if (!ranged)
            continue;
        EXPECT_NE(flat.find(RangeText(row.low, row.high)), std::string::npos) << "range not in --help";
        // Whole ranges are exact; a number just outside a float range is a step of 1/1000 past it.
        const double step = row.argument == OptionArgument::Whole ? 1 : 1e-3;
        for (double outside : {row.low - step, row.high + step}) {
            // std::to_string writes a double with six decimals, enough to keep the step of 0.001.
            // For a range of 0 to 73 the two texts are -0.001000 and 73.001000. Whole numbers go
            // through long long so that no decimals appear, which would be refused for a different
            // reason.
            const std::string text = row.argument == OptionArgument::Whole
                                         ? std::to_string(static_cast<long long>(outside))
                                         : std::to_string(outside);
            RenderOptions bad;
            // The list keeps a pointer into text, so text has to outlive the parse.
            std::vector<const char*> args = {row.name, text.c_str()};
            const std::vector<const char*> context = Context(row);
            args.insert(args.end(), context.begin(), context.end());
            EXPECT_FALSE(Parse(args, &bad, &error)) << text;
            // The two kinds of refusal word the range differently: from 1 to 8192 for whole
            // numbers, between 0 and 360 for the others. The separator passed to RangeText follows
            // that.
            EXPECT_NE(error.find(row.argument == OptionArgument::Whole ? RangeText(row.low, row.high)
                                                                       : RangeText(row.low, row.high, " and ")),
                      std::string::npos)
                << error;
        }
        // Both bounds belong to the range, so each must be accepted exactly as it stands.
        for (double inside : {row.low, row.high}) {
            // Takes the bound as RangeText writes it, by cutting a range from the bound to itself
            // at the first space: 0.3 to 0.3 gives 0.3. The six decimals of std::to_string could
            // round a finer bound to a value just outside the range.
            const std::string text = row.argument == OptionArgument::Whole
                                         ? std::to_string(static_cast<long long>(inside))
                                         : RangeText(inside, inside).substr(0, RangeText(inside, inside).find(' '));
            RenderOptions good;
            std::vector<const char*> args = {row.name, text.c_str()};
            const std::vector<const char*> context = Context(row);
            args.insert(args.end(), context.begin(), context.end());
            EXPECT_TRUE(Parse(args, &good, &error)) << text << ": " << error;
            // The accepted command line is used again with the same pair put in front, so the
            // repetition is the one thing that can be refused. Rows marked repeatable are left
            // out, as a second value is allowed there.
            if (!row.repeatable) {
                args.insert(args.begin(), {row.name, text.c_str()});
                EXPECT_FALSE(Parse(args, &good, &error));
                EXPECT_EQ(error, "velkor-render: " + name + ": given more than once (it takes one value)");
            }
        }
    }
}

// Every file option says where its name is kept, so that the check that no output lands on an input
// or on another output sees it: a new output row cannot be left out of that check.
TEST(RenderOptionTable, EveryFileOptionIsHeldApartFromTheOthers)
{
    for (const RenderOptionRow& row : RenderOptionTable()) {
        if (row.argument != OptionArgument::FileName)
            continue;
        SCOPED_TRACE(row.name);
        // The member pointer is followed further down, so a null one has to end the test here. The
        // output-against-input check relies on this field to find the name.
        ASSERT_NE(row.rule.file, nullptr);
        // suffixes may list several endings with spaces between them, and the first is enough to
        // make an accepted name. With no space in the text, find gives npos and the whole text is
        // taken.
        const std::string suffix = std::string(row.suffixes).substr(0, std::string(row.suffixes).find(' '));
        const std::string name = "named" + suffix;
        std::vector<const char*> args = {row.name, name.c_str()};
        const std::vector<const char*> context = Context(row);
        args.insert(args.end(), context.begin(), context.end());
        RenderOptions o;
        std::string error;
        ASSERT_TRUE(Parse(args, &o, &error)) << error;
        // Read through the row's own member pointer: this proves that the field named in the rule
        // is the one the parser fills, and not that of another file option.
        EXPECT_EQ(o.*row.rule.file, name);
    }
}

// The fuzzer's dictionary offers exactly the options there are.
TEST(RenderOptionTable, FuzzDictionaryNamesEveryOptionAndNoOther)
{
    // The source folder is set by the build, so the dictionary is found whatever folder the test
    // is run from.
    std::ifstream in(std::string(VELKOR_SOURCE_DIR) + "/tests/fuzz/options.dict");
    ASSERT_TRUE(in) << "tests/fuzz/options.dict";
    std::set<std::string> inDictionary, inTable;
    // Matches a line that is nothing but a quoted long option or a quoted single-letter one. Other
    // lines of the dictionary, such as comments or sample values, do not match and are passed
    // over. The raw string needs its own delimiter because the pattern contains a parenthesis
    // followed by a quote, which would end a plain one.
    const std::regex option(R"re(^"(--[a-z][a-z-]*|-[a-zA-Z])"$)re");
    for (std::string line; std::getline(in, line);)
        if (std::smatch m; std::regex_match(line, m, option))
            inDictionary.insert(m[1]);
    for (const RenderOptionRow& row : RenderOptionTable()) {
        inTable.insert(row.name);
        // Short names count as options too; the pointer is null for a row without one.
        if (row.shortName)
            inTable.insert(row.shortName);
    }
    // Equal sets rule out both mistakes at once: an option added to the table but not to the
    // dictionary, and one left in the dictionary after it was removed from the table.
    EXPECT_EQ(inDictionary, inTable);
}

// The name checks depend on real files, links and folders, so these tests work in a folder of
// their own, reached through m_dir.
class RenderOutputNames : public ScratchFolderTest {
protected:
    RenderOutputNames() : ScratchFolderTest("velkor-names") {}
};

// An output never lands on an input or on another output, however the name reaches it.
TEST_F(RenderOutputNames, AnOutputNamingAnInputIsRefused)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // links are made and before it is read back at the end.
    std::ofstream(m_dir / "golden.png") << "reference";
    std::ofstream(m_dir / "atlas1.png") << "atlas";
    std::filesystem::create_directory(m_dir / "sub");
    std::filesystem::create_symlink(m_dir / "golden.png", m_dir / "link.png");
    // A hard link has a path of its own and nothing to resolve, so comparing resolved paths would
    // not notice it. Only the identity of the file shows that the two names are one.
    std::filesystem::create_hard_link(m_dir / "golden.png", m_dir / "hard.png");
    // Lies where frame 7 of the pattern sub/g%d.png would be written, so writing that frame would
    // go through the link into the reference.
    std::filesystem::create_symlink(m_dir / "golden.png", m_dir / "sub" / "g7.png");
    const auto p = [&](const char* name) { return (m_dir / name).string(); };
    // Frames count from 0, so --frames 2 with atlas%d.png writes atlas0 and atlas1 and meets the
    // atlas, while the default count stops before it. In the same way 8 frames reach g7.png and 7
    // do not. The pattern s%dub gives s0ub and s1ub, which is never the folder sub, although the
    // text around the conversion fits. Some rows name files, and one a folder, that do not exist
    // yet: two such names must still be recognised as the same place.
    const struct {
        const char* name;
        // Held as strings and not as pointers, because p returns a temporary whose text would be
        // gone before the loop reads it.
        std::vector<std::string> args;
        std::string refused;  // the whole line, or empty when the names are apart
    } cases[] = {
        {"mask over its reference",
         {"--reference", p("golden.png"), "--diff", p("golden.png")},
         "--diff: " + p("golden.png") + " is the same file as --reference " + p("golden.png")},
        {"through a link",
         {"--reference", p("golden.png"), "--diff", p("link.png")},
         "--diff: " + p("link.png") + " is the same file as --reference " + p("golden.png")},
        {"a second name of the file",
         {"--reference", p("golden.png"), "--diff", p("hard.png")},
         "--diff: " + p("hard.png") + " is the same file as --reference " + p("golden.png")},
        {"through ..",
         {"--reference", p("golden.png"), "--diff", p("sub/../golden.png")},
         "--diff: " + p("sub/../golden.png") + " is the same file as --reference " + p("golden.png")},
        {"frame over the reference",
         {"--reference", p("golden.png"), "--out", p("golden.png")},
         "--out: " + p("golden.png") + " is the same file as --reference " + p("golden.png")},
        {"a frame of the sequence over the atlas",
         {"--atlas", p("atlas1.png"), "--out-pattern", p("atlas%d.png"), "--frames", "2"},
         "--out-pattern: frame " + p("atlas1.png") + " is the same file as --atlas " + p("atlas1.png")},
        {"the sequence ending before it", {"--atlas", p("atlas1.png"), "--out-pattern", p("atlas%d.png")}, ""},
        {"two outputs, one file not there yet",
         {"--out", p("new.png"), "--plot", p("sub/../new.png"), "--report"},
         "--plot: " + p("sub/../new.png") + " is the same file as --out " + p("new.png")},
        {"a frame not there yet over the plot",
         {"--report", "--plot", p("f0.png"), "--out-pattern", p("f%d.png"), "--frames", "2"},
         "--out-pattern: frame " + p("f0.png") + " is the same file as --plot " + p("f0.png")},
        {"the third frame over the p-V plot",
         {"--plot-pv", p("f2.png"), "--out-pattern", p("f%d.png"), "--frames", "3"},
         "--out-pattern: frame " + p("f2.png") + " is the same file as --plot-pv " + p("f2.png")},
        {"a padded frame over the still",
         {"--out", p("sub/f007.png"), "--out-pattern", p("sub/f%03d.png"), "--frames", "8"},
         "--out-pattern: frame " + p("sub/f007.png") + " is the same file as --out " + p("sub/f007.png")},
        {"a frame over the mask through ..",
         {"--reference", p("golden.png"), "--diff", p("sub/../m1.png"), "--out-pattern", p("m%d.png"), "--frames", "2"},
         "--out-pattern: frame " + p("m1.png") + " is the same file as --diff " + p("sub/../m1.png")},
        {"a frame that is a link to the reference",
         {"--reference", p("golden.png"), "--out-pattern", p("sub/g%d.png"), "--frames", "8"},
         "--out-pattern: frame " + p("sub/g7.png") + " is the same file as --reference " + p("golden.png")},
        {"the link past the last frame",
         {"--reference", p("golden.png"), "--out-pattern", p("sub/g%d.png"), "--frames", "7"},
         ""},
        {"a pattern in a folder's name",
         {"--out", p("sub/x.png"), "--out-pattern", p("s%dub/x.png"), "--frames", "2"},
         ""},
        {"a frame in a numbered folder",
         {"--out", p("d1/x.png"), "--out-pattern", p("d%d/x.png"), "--frames", "2"},
         "--out-pattern: frame " + p("d1/x.png") + " is the same file as --out " + p("d1/x.png")},
        {"apart", {"--reference", p("golden.png"), "--diff", p("mask.png"), "--out", p("frame.png")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv;
        // These pointers lead into the strings of the case table, which outlives the loop.
        for (const std::string& a : c.args)
            argv.push_back(a.c_str());
        RenderOptions o;
        std::string error;
        // Clashing names get through the parser without complaint. Finding them takes the separate
        // call below, so code that writes outputs has to make that call after parsing.
        ASSERT_TRUE(Parse(argv, &o, &error)) << error;
        const Result<void> apart = OutputsApartFromInputs(o);
        // A successful result means that the names are apart. Reason is asked for only when there
        // is a failure to explain.
        EXPECT_EQ(!apart, !c.refused.empty()) << (apart ? "" : apart.Reason());
        // Both conditions are needed: Reason is read only from a failed result, and the text is
        // compared only where a refusal was expected. A mismatch between the two has already been
        // reported above.
        if (!c.refused.empty() && !apart) {
            EXPECT_EQ(apart.Reason(), "velkor-render: " + c.refused);
        }
    }
    // The check may look at the files but must not open an output for writing, for that would
    // empty the reference before the clash was reported.
    EXPECT_EQ(ReadBytes(m_dir / "golden.png"), "reference");
}

// The manual pages' examples (in English and Japanese) and the README's velkor-render lines use only
// options there are. README.ja.md's commands are the README's (tests/docs holds them together).
TEST(RenderOptionTable, DocumentedCommandLinesUseOnlyItsOptions)
{
    const std::regex option(R"(--[a-z][a-z-]*)");
    for (const char* doc : {"docs/man/velkor-render.h2m", "docs/man/velkor-render.ja.1.in", "README.md"}) {
        SCOPED_TRACE(doc);
        std::ifstream in(std::string(VELKOR_SOURCE_DIR) + "/" + doc);
        ASSERT_TRUE(in);
        // Counts the options looked up, so that a page whose examples were moved or reworded
        // cannot pass without a single one being checked.
        int used = 0;
        for (std::string line; std::getline(in, line);) {
            // This has to come before the search for the program's name, which has a hyphen itself
            // and may be written with an escaped one.
            line = std::regex_replace(line, std::regex(R"(\\-)"), "-");  // roff's escaped hyphens
            const size_t program = line.find("velkor-render");
            if (program == std::string::npos)
                continue;
            // Only the text from the program's name onward is scanned, so options of another
            // command earlier in the line are not judged. An example continued on a following line
            // that does not repeat the name is not seen.
            const std::string rest = line.substr(program);
            // The iterator keeps references into rest and option, so both must be named objects
            // that last through the loop. The default-constructed end marks the point where no
            // match is left.
            for (std::sregex_iterator m(rest.begin(), rest.end(), option), end; m != end; ++m, ++used)
                EXPECT_NE(FindRenderOption(m->str()), nullptr) << m->str() << " in: " << line;
        }
        EXPECT_GT(used, 0);
    }
}

// An option whose check asks more than its outputs says so in --help: the animation's options are
// listed as --out NAME.webp's, which they are, not as any --out's or --out-pattern's.
TEST(RenderOptionTable, TheHelpStatesWhatEachCheckAsks)
{
    const std::string flat = std::regex_replace(RenderUsage(), std::regex("\\s+"), " ");
    const struct {
        const char* option;
        const char* value;
    } cases[] = {{"--quality", "5"}, {"--effort", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The spaces on both sides make it match the option as a whole word, not one that begins
        // the same way or a mention in brackets.
        const size_t entry = flat.find(std::string(" ") + c.option + " ");
        ASSERT_NE(entry, std::string::npos);
        // Cuts the help down to this option's entry, so the wording cannot be found in a
        // neighbour's. The search starts 3 characters in, past the entry's own space and two
        // hyphens. The --out inside the expected phrase follows a bracket and not a space, so it
        // does not end the entry early.
        const std::string text = flat.substr(entry, flat.find(" --", entry + 3) - entry);
        EXPECT_NE(text.find("only with an animation (--out NAME.webp)"), std::string::npos) << text;
        RenderOptions o;
        std::string error;
        EXPECT_TRUE(Parse({c.option, c.value, "--out", "a.webp"}, &o, &error)) << error;
        // Both of these outputs take the option as far as its row's list goes, so the refusal
        // comes from the further check that the output is an animation. A numbered sequence of PNG
        // files does not count as one, even though it has many frames.
        for (const std::vector<const char*>& other :
             {std::vector<const char*>{"--out", "a.png"}, std::vector<const char*>{"--out-pattern", "f%d.png"}}) {
            std::vector<const char*> args = {c.option, c.value};
            args.insert(args.end(), other.begin(), other.end());
            EXPECT_FALSE(Parse(args, &o, &error));
            EXPECT_EQ(error, std::string("velkor-render: ") + c.option +
                                 ": applies to an animation only: use --out NAME.webp");
        }
    }
}
