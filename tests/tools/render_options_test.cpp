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
#include "tools/render/render_option_table.h"
#include "tools/render/render_options.h"

namespace {
// Puts the program's name in front, as main's argv has it, and hands the rest to
// ParseRenderOptions. The list is taken by value, so the insertion leaves the caller's own
// untouched, but the strings it points to must outlive the call.
bool Parse(std::vector<const char*> args, RenderOptions* o, std::string* error)
{
    args.insert(args.begin(), "velkor-render");
    return ParseRenderOptions(static_cast<int>(args.size()), args.data(), o, error);
}
}  // namespace

// Each row is a command line with one thing wrong and the option that has to take the blame. That
// is not always the option written: "--speed 5" alone is blamed on --out, because no output was
// asked for, and --diff is blamed when there is no --reference for it to compare with.
TEST(RenderOptions, BadValuesAreRefusedNamingTheOption)
{
    const struct {
        std::vector<const char*> args;
        const char* option;
    } cases[] = {
        {{"--width", "0", "--out", "a.png"}, "--width"},
        {{"--width", "12x", "--out", "a.png"}, "--width"},
        {{"--height", "-5", "--out", "a.png"}, "--height"},
        {{"--height", "99999", "--out", "a.png"}, "--height"},
        {{"--frames", "0", "--out", "a.png"}, "--frames"},
        {{"--frames", "", "--out", "a.png"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--rotor", "361", "--out", "a.png"}, "--rotor"},
        {{"--rotor", "nan", "--out", "a.png"}, "--rotor"},
        {{"--speed", "-1", "--out", "a.png"}, "--speed"},
        {{"--speed", "74", "--out", "a.png"}, "--speed"},
        {{"--yaw", "inf", "--out", "a.png"}, "--yaw"},
        {{"--pitch", "91", "--out", "a.png"}, "--pitch"},
        {{"--distance", "84", "--out", "a.png"}, "--distance"},
        {{"--pan", "left", "--out", "a.png"}, "--pan"},
        {{"--housing-alpha", "0.2", "--out", "a.png"}, "--housing-alpha"},
        {{"--intake-alpha", "1.5", "--out", "a.png"}, "--intake-alpha"},
        {{"--exhaust-alpha", "x", "--out", "a.png"}, "--exhaust-alpha"},
        {{"--hide", "rotor", "--out", "a.png"}, "--hide"},
        {{"--keys", "Up,Esc", "--out", "a.png"}, "--keys"},
        {{"--keys", "a", "--out", "a.png"}, "--keys"},
        {{"--keys", "", "--out", "a.png"}, "--keys"},
        {{"--command", "ID_APP_EXIT", "--out", "a.png"}, "--command"},
        {{"--command", "32773", "--out", "a.png"}, "--command"},
        {{"--out-pattern", "f%s.png"}, "--out-pattern"},
        {{"--out-pattern", "f%d%d.png"}, "--out-pattern"},
        {{"--out-pattern", "plain.png"}, "--out-pattern"},
        {{"--out-pattern", "f%n.png"}, "--out-pattern"},
        {{"--out"}, "--out"},
        {{"--atlas", "", "--out", "a.png"}, "--atlas"},
        {{"--bogus", "--out", "a.png"}, "--bogus"},
        {{"--speed", "5"}, "--out"},
        {{"--reference"}, "--reference"},
        {{"--reference", ""}, "--reference"},
        {{"--diff", "mask.png", "--out", "a.png"}, "--diff"},
        {{"--reference", "r.png", "--diff", ""}, "--diff"},
        {{"--plot"}, "--plot"},
        {{"--plot", ""}, "--plot"},
        {{"--quality", "101", "--out", "a.webp"}, "--quality"},
        {{"--quality", "-1", "--out", "a.webp"}, "--quality"},
        {{"--quality", "50%", "--out", "a.webp"}, "--quality"},
        {{"--quality"}, "--quality"},
        {{"--quality", "50", "--out", "a.png"}, "--quality"},
        {{"--quality", "50", "--report"}, "--quality"},
        // One value each: a second would silently replace the first.
        {{"--out", "a.png", "--out", "b.png"}, "--out"},
        {{"--width", "10", "--width", "20", "--out", "a.png"}, "--width"},
        {{"--reference", "r.png", "--reference", "s.png"}, "--reference"},
        // Every picture output is named for what it holds.
        {{"--out", "x.jpg"}, "--out"},
        {{"--out", "png"}, "--out"},
        {{"--out-pattern", "f%d.webp"}, "--out-pattern"},
        {{"--out-pattern", "f%d.png.txt"}, "--out-pattern"},
        {{"--plot", "p.jpg"}, "--plot"},
        {{"--reference", "r.png", "--diff", "d.jpg"}, "--diff"},
    };
    for (const auto& c : cases) {
        std::string joined;
        // The whole command line goes into the trace, since many rows share the same option and
        // its name alone would not tell them apart.
        for (const char* a : c.args)
            joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        RenderOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, &o, &error));
        // rfind with position 0 can match only at the start, so this means "begins with". The
        // colon after the name matters: without it, a message about --out-pattern would pass for
        // one about --out.
        EXPECT_EQ(error.rfind(std::string("velkor-render: ") + c.option + ":", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(RenderOptions, SettingsThenKeysAndCommandsInOrder)
{
    RenderOptions o;
    std::string error;
    // The actions run as written: Up, Q, ID_SPEED_UP, then 32777. The checks below depend on that
    // order and on the settings being in place before the first of them.
    ASSERT_TRUE(Parse({"--rotor", "30", "--speed", "10", "--hide", "housing,exhaust", "--intake-alpha", "0.5",
                       "--strokes", "--keys", "Up,Q", "--command", "ID_SPEED_UP", "--command", "32777", "--out",
                       "a.png", "--width", "320", "--height", "200", "--frames", "3"},
                      &o, &error))
        << error;
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 200);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.out, "a.png");

    auto vs = NewViewState();
    // Changes the view state in place, so the checks after it read the end result of settings and
    // actions together.
    ApplyRenderOptions(o, *vs);
    EXPECT_EQ(vs->m_rotorAngle, 30.0f);
    // 10 + 0.3 + 3 = 13.3 has no exact float form, hence the tolerant comparison; the other
    // figures can be compared exactly.
    EXPECT_FLOAT_EQ(vs->m_speed, 10.0f + 0.3f + 3.0f);  // Up, then ID_SPEED_UP
    EXPECT_EQ(vs->m_showHousing, 1);                    // hidden, then shown again by 32777
    EXPECT_EQ(vs->m_showExhaust, 0);
    EXPECT_EQ(vs->m_showStrokes, 1);
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);  // Q looks only at the housing, which was 1: all to 0.5
    EXPECT_EQ(vs->m_exhaustAlpha, 0.5f);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);  // a key press clamps the camera
}

TEST(RenderOptions, AReferenceIsAnOutputOfItsOwn)
{
    RenderOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--no-overlay", "--reference", "golden.png", "--diff", "mask.png"}, &o, &error)) << error;
    EXPECT_TRUE(o.noOverlay);
    EXPECT_EQ(o.reference, "golden.png");
    EXPECT_EQ(o.diff, "mask.png");
    // With both picture names empty, the line was accepted for its --reference alone.
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(o.outPattern.empty());

    // A fresh object, so that the --no-overlay read above cannot show through as the default.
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
        // The arguments without an output; the loop adds one.
        std::vector<const char*> args;
        // The speed after all commands. A refused step leaves it alone: in the third case 9 stays
        // 9 through ID_SPEED_DOWN, and ID_SPEED_UP then makes it 12.
        float speed;
        // The expected refusals in order, one for each refused command even when the texts are
        // equal, as in the last case; empty when every command was carried out.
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
        std::vector<const char*> args = c.args;
        // A line without an output is refused by the parser, so each case gets a picture name that
        // plays no part in the result.
        args.insert(args.end(), {"--out", "a.png"});
        ASSERT_TRUE(Parse(args, &o, &error)) << error;
        const std::unique_ptr<ViewState> vs = NewViewState();
        // Commands are judged as they are applied, not as they are parsed. That is why the parse
        // above succeeds even for the lines whose commands are then refused, and why a mode switch
        // counts for what follows it.
        EXPECT_EQ(ApplyRenderOptions(o, *vs), c.notes);
        EXPECT_EQ(vs->m_speed, c.speed);
    }
}

// The pattern's number is a minimum width, not a limit: %04d turns 7 into 0007 but leaves 12345
// with its five digits. A doubled percent sign stands for one in the name and does not count as
// the frame's place.
TEST(RenderOptions, FrameFileNames)
{
    const struct {
        const char* pattern;
        int index;
        const char* want;
    } cases[] = {
        {"frame%04d.png", 7, "frame0007.png"}, {"f%d.png", 123, "f123.png"}, {"%3d.png", 5, "  5.png"},
        {"100%%-%02d.png", 3, "100%-03.png"},  {"f%04d.png", 12345, "f12345.png"},
    };
    for (const auto& c : cases) {
        RenderOptions o;
        std::string error;
        // Each pattern must first pass the parser, the counterpart of the refused patterns above,
        // which have no number, two numbers or another conversion.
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
        // The quality is -1 when the option is not given; 0 could not serve for that, as it is a
        // quality one may ask for.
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
        // The kind of output follows from the name's ending, in upper or lower case. With no --out
        // the name is empty, which is no animation either.
        EXPECT_EQ(IsAnimationName(o.out), c.animation);
    }
    // A bare "webp" has no dot and so no ending, and in "a.webp.png" only the last ending counts.
    EXPECT_FALSE(IsAnimationName("webp"));
    EXPECT_FALSE(IsAnimationName("a.webp.png"));
}

TEST(RenderOptions, RepeatableOptionsAddUpAndFlagsMayRepeat)
{
    RenderOptions o;
    std::string error;
    // Each repeated --hide adds a part and each --keys adds to the actions, while a second
    // --strokes changes nothing. The name A.PNG also shows that the ending's case does not matter.
    ASSERT_TRUE(Parse({"--hide", "housing", "--hide", "exhaust", "--keys", "Up", "--keys", "X", "--strokes",
                       "--strokes", "--out", "A.PNG"},
                      &o, &error))
        << error;
    EXPECT_TRUE(o.hideHousing);
    EXPECT_TRUE(o.hideExhaust);
    EXPECT_EQ(o.actions.size(), 2u);
    EXPECT_TRUE(o.strokes);
}

// A design's figures are read in full precision; the flank's without a design, or a frame of a
// design, are refused.
TEST(RenderOptions, DesignFiguresAreReadWholeAndOnlyForADesign)
{
    RenderOptions o;
    std::string error;
    // The three figures are the generating radius, the eccentricity and the width, in that order;
    // 8e1 is read as 80.
    ASSERT_TRUE(Parse({"--design", "105,15.000000001,8e1", "--recess-volume", "0", "--report"}, &o, &error)) << error;
    EXPECT_TRUE(o.design);
    EXPECT_EQ(o.designInput.generatingRadius, 105.0);
    // Exact on purpose: neighbouring floats near 15 are about a millionth apart, so a figure that
    // passed through a float would come out as plain 15.
    EXPECT_EQ(o.designInput.eccentricity, 15.000000001);
    EXPECT_EQ(o.designInput.width, 80.0);
    // An inset that is not given keeps the built-in design's value, whereas the recess volume
    // given as 0 has to arrive as 0.
    EXPECT_EQ(o.designInput.flankInset, kBuiltinDesign.flankInset);
    EXPECT_EQ(o.designInput.recessVolume, 0.0);

    const struct {
        std::vector<const char*> args;
        // The start of the expected message, option and reason; the wording after it is left open.
        const char* refused;
    } cases[] = {
        {{"--design", "27.4,4,15,1", "--report"}, "velkor-render: --design: needs three numbers"},
        {{"--design", "27.4,,15", "--report"}, "velkor-render: --design: not a finite number"},
        {{"--design", "27.4,4,15x", "--report"}, "velkor-render: --design: not a finite number"},
        {{"--flank-inset", "nan", "--design", "27.4,4,15", "--report"}, "velkor-render: --flank-inset: not a finite"},
        {{"--recess-volume", "5", "--report"}, "velkor-render: --recess-volume: describes a designed rotor"},
        {{"--design", "27.4,4,15", "--soak", "5"}, "velkor-render: --design: answers --report and --plot only"},
        {{"--design", "27.4,4,15", "--reference", "a.png"}, "velkor-render: --design: answers --report and --plot only"},
    };
    for (const auto& c : cases) {
        RenderOptions bad;
        EXPECT_FALSE(Parse(c.args, &bad, &error)) << c.refused;
        // One error string serves all the rows, so a failing parse has to replace the old text. If
        // it were added to instead, the first row's message would still stand at the front.
        EXPECT_EQ(error.rfind(c.refused, 0), 0u) << error;
    }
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
        // The name must open an entry: a new line, two spaces, perhaps "-h, ", then the name and a
        // space or line end. The closing part keeps --out from being found in the entry of
        // --out-pattern.
        EXPECT_TRUE(std::regex_search(help, std::regex("\n  (-h, )?" + name + "( |\n)"))) << "not in --help";
        if (row.shownDefault) {
            // Looked for in the flattened text, as the help may break a line in the middle of the
            // brackets.
            EXPECT_NE(flat.find("(default " + row.shownDefault() + ")"), std::string::npos);
        }
        // A flag takes no value, so there is no missing value and no range to try.
        if (row.argument == OptionArgument::None)
            continue;
        RenderOptions o;
        std::string error;
        // The option stands last with nothing after it, so the complaint must be about the missing
        // value, not about the missing output.
        EXPECT_FALSE(Parse({row.name}, &o, &error));
        EXPECT_EQ(error.rfind("velkor-render: " + name + ": needs ", 0), 0u) << error;

        // A row of numbers without limits has low above high, and only its missing value is
        // tested. Whole numbers are taken to have a range in every case.
        const bool ranged = row.argument == OptionArgument::Whole ||
                            ((row.argument == OptionArgument::Number || row.argument == OptionArgument::Real) &&
                             row.low <= row.high);
        if (!ranged)
            continue;
        EXPECT_NE(flat.find(RangeText(row.low, row.high)), std::string::npos) << "range not in --help";
        // Whole ranges are exact; a number just outside a float range is a step of 1/1000 past it.
        const double step = row.argument == OptionArgument::Whole ? 1 : 1e-3;
        for (double outside : {row.low - step, row.high + step}) {
            // A whole number is written without a decimal point, which the cast provides. For the
            // others, to_string's six decimals are enough to show a step of 1/1000. A whole range
            // from 0 to 100 is thus tried at -1 and 101.
            const std::string text = row.argument == OptionArgument::Whole
                                         ? std::to_string(static_cast<long long>(outside))
                                         : std::to_string(outside);
            RenderOptions bad;
            EXPECT_FALSE(Parse({row.name, text.c_str(), "--report"}, &bad, &error)) << text;
            // The message has to state the limits, not only refuse the value; for numbers that are
            // not whole it joins them with "and" where the help uses RangeText's own wording.
            EXPECT_NE(error.find(row.argument == OptionArgument::Whole ? RangeText(row.low, row.high)
                                                                        : RangeText(row.low, row.high, " and ")),
                      std::string::npos)
                << error;
        }
        // Both limits belong to the range and must be accepted.
        for (double inside : {row.low, row.high}) {
            // RangeText with the same limit twice, cut at the first space, gives that limit just
            // as the help prints it. With to_string, a limit of more than six decimals could be
            // rounded to a value outside its own range.
            const std::string text = row.argument == OptionArgument::Whole
                                         ? std::to_string(static_cast<long long>(inside))
                                         : RangeText(inside, inside).substr(0, RangeText(inside, inside).find(' '));
            RenderOptions good;
            // A quality goes only with an animation and is refused beside a .png, so this row
            // needs a .webp name to test the value itself.
            const bool animation = name == "--quality";
            // The report beside the picture: the measurement's own settings need one of its outputs.
            EXPECT_TRUE(Parse({row.name, text.c_str(), "--out", animation ? "a.webp" : "a.png", "--report"}, &good, &error))
                << text << ": " << error;
            if (!row.repeatable) {
                // The same good value twice, so that the repetition is the only thing left to
                // refuse.
                EXPECT_FALSE(Parse({row.name, text.c_str(), row.name, text.c_str(), "--report"}, &good, &error));
                EXPECT_NE(error.find("more than once"), std::string::npos) << error;
            }
        }
    }
}

// The fuzzer's dictionary offers exactly the options there are.
TEST(RenderOptionTable, FuzzDictionaryNamesEveryOptionAndNoOther)
{
    std::ifstream in(std::string(VELKOR_SOURCE_DIR) + "/tests/fuzz/options.dict");
    ASSERT_TRUE(in) << "tests/fuzz/options.dict";
    std::set<std::string> inDictionary, inTable;
    // Takes a line only if all of it is one quoted option, long or of a single letter; other lines
    // of the dictionary are passed over. The raw string needs its own delimiter because the
    // pattern contains a bracket followed by a quote.
    const std::regex option(R"re(^"(--[a-z][a-z-]*|-[a-zA-Z])"$)re");
    for (std::string line; std::getline(in, line);)
        if (std::smatch m; std::regex_match(line, m, option))
            inDictionary.insert(m[1]);
    for (const RenderOptionRow& row : RenderOptionTable()) {
        inTable.insert(row.name);
        // Not every row has a short name, and a string must not be built from a null pointer.
        if (row.shortName)
            inTable.insert(row.shortName);
    }
    // Comparing the sets finds a gap on either side: an option the dictionary lacks, and an entry
    // the table no longer has.
    EXPECT_EQ(inDictionary, inTable);
}

// Gives the test a folder, m_dir, where it can create real files. Links and hard links exist only
// on a disk, so made-up names would not do.
class RenderOutputNames : public ScratchFolderTest {
protected:
    RenderOutputNames() : ScratchFolderTest("velkor-names") {}
};

// An output never lands on an input or on another output, however the name reaches it.
TEST_F(RenderOutputNames, AnOutputNamingAnInputIsRefused)
{
    // Each unnamed stream closes at the end of its statement, so golden.png is there when the hard
    // link below is made, which needs an existing file.
    std::ofstream(m_dir / "golden.png") << "reference";
    std::ofstream(m_dir / "atlas1.png") << "atlas";
    // The folder has to exist for a name such as sub/../golden.png to lead to a file.
    std::filesystem::create_directory(m_dir / "sub");
    std::filesystem::create_symlink(m_dir / "golden.png", m_dir / "link.png");
    // Following links does not unmask this name: it is an ordinary entry of its own for the same
    // file, and only the file's identity on the disk gives it away.
    std::filesystem::create_hard_link(m_dir / "golden.png", m_dir / "hard.png");
    const auto p = [&](const char* name) { return (m_dir / name).string(); };
    const struct {
        const char* name;
        std::vector<std::string> args;
        // Where two options name the same file, this is the output that takes the blame; between
        // the two outputs new.png it is --plot, not --out. The atlas cases turn on the frame
        // count: numbering starts at 0, so two frames reach atlas1.png while a single one writes
        // only atlas0.png.
        const char* refused;  // the option named, or nullptr when the names are apart
    } cases[] = {
        {"mask over its reference", {"--reference", p("golden.png"), "--diff", p("golden.png")}, "--diff"},
        {"through a link", {"--reference", p("golden.png"), "--diff", p("link.png")}, "--diff"},
        {"a second name of the file", {"--reference", p("golden.png"), "--diff", p("hard.png")}, "--diff"},
        {"through ..", {"--reference", p("golden.png"), "--diff", p("sub/../golden.png")}, "--diff"},
        {"frame over the reference", {"--reference", p("golden.png"), "--out", p("golden.png")}, "--out"},
        {"a frame of the sequence over the atlas",
         {"--atlas", p("atlas1.png"), "--out-pattern", p("atlas%d.png"), "--frames", "2"}, "--out-pattern"},
        {"the sequence ending before it", {"--atlas", p("atlas1.png"), "--out-pattern", p("atlas%d.png")}, nullptr},
        {"two outputs, one file not there yet", {"--out", p("new.png"), "--plot", p("sub/../new.png")}, "--plot"},
        {"apart", {"--reference", p("golden.png"), "--diff", p("mask.png"), "--out", p("frame.png")}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds pointers into the strings of c.args, which live as long as the table of cases.
        std::vector<const char*> argv;
        for (const std::string& a : c.args)
            argv.push_back(a.c_str());
        RenderOptions o;
        std::string error;
        // The parser accepts clashing names. Finding the clash is the job of
        // OutputsApartFromInputs, which works on the parsed options and so has to be called after
        // it.
        ASSERT_TRUE(Parse(argv, &o, &error)) << error;
        EXPECT_EQ(!OutputsApartFromInputs(o, &error), c.refused != nullptr) << error;
        if (c.refused) {
            EXPECT_EQ(error.rfind(std::string("velkor-render: ") + c.refused + ":", 0), 0u) << error;
        }
    }
    // The check may look at the files but not open an output for writing: after all the cases the
    // reference still has its first contents.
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
        int used = 0;
        for (std::string line; std::getline(in, line);) {
            line = std::regex_replace(line, std::regex(R"(\\-)"), "-");  // roff's escaped hyphens
            const size_t program = line.find("velkor-render");
            // Only lines that name the program are read, so an option on a continuation line
            // without the name is not looked at.
            if (program == std::string::npos)
                continue;
            // Starts at the program's name, so options of another command earlier on the line are
            // not held against this table.
            const std::string rest = line.substr(program);
            // The count goes up with each option found, known or not, so it tells how much was
            // looked at and not how much was right.
            for (std::sregex_iterator m(rest.begin(), rest.end(), option), end; m != end; ++m, ++used)
                EXPECT_NE(FindRenderOption(m->str()), nullptr) << m->str() << " in: " << line;
        }
        // Without this, a page whose examples had moved or changed their form would pass with
        // nothing checked.
        EXPECT_GT(used, 0);
    }
}
