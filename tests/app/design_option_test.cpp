// The viewer's --design option: taken out of the arguments with its value (the rest, the
// framework's and Qt's, left as they were, in order), absent without a trace, and refused in one
// line for a value that is not a design it can draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/design_option.h"

namespace {

// A main-style argc and argv over strings it owns. The pointers in argv refer to the characters in
// text, so a copied Args would still point into the strings of its source, and text must not grow
// or change once the constructor has run.
struct Args {
    std::vector<std::string> text;
    std::vector<char*> argv;
    int argc;
    explicit Args(std::vector<std::string> a) : text(std::move(a))
    {
        for (std::string& s : text)
            argv.push_back(s.data());
        // As in main, a null pointer follows the last argument and argc does not count it:
        // {"velkor", "--design"} gives argc 2 and three pointers.
        argv.push_back(nullptr);
        argc = static_cast<int>(text.size());
    }
    // Reads back what the call under test left, by the argc it may have lowered, not by the size
    // of text, which still holds every original argument.
    std::vector<std::string> Left() const
    {
        std::vector<std::string> left;
        for (int i = 0; i < argc; ++i)
            left.push_back(argv[i]);
        // The shortened list must end in a null again: when five arguments become three, argv[3]
        // has to be null. This is an EXPECT because the fatal ASSERT form cannot be used in a
        // function that returns a value.
        EXPECT_EQ(argv[argc], nullptr);
        return left;
    }
};

TEST(DesignOption, IsTakenOutAndLeavesTheOtherArgumentsAsTheyWere)
{
    // The flank's middle in these rows is R - 2E less the inset, scaled to a generating radius of
    // 27.4. For 27.4,4,15 that is 27.4 - 8 = 19.4, and the default inset of 0.405 leaves 18.995.
    // For 54.8,8,30 the scale is 2, so an inset of 2 counts as 1 and leaves 18.4.
    const struct {
        const char* name;
        std::vector<std::string> args, left;
        bool designed;
        double flankMiddle;  // the drawn rotor's, at the built-in size; 0: not looked at
        // clang-format off
    } cases[] = {
        {"no option", {"velkor", "-platform", "xcb", "file.vlk"}, {"velkor", "-platform", "xcb", "file.vlk"}, false, 0},
        {"first", {"velkor", "--design", "27.4,3.0444,15", "-platform", "xcb"}, {"velkor", "-platform", "xcb"}, true, 0},
        {"last", {"velkor", "-style", "fusion", "--design", "27.4,4,15"}, {"velkor", "-style", "fusion"}, true, 18.995},
        {"alone", {"velkor", "--design", "54.8,8,30"}, {"velkor"}, true, 0},
        // The flank's options, anywhere beside the design: the middle 19.4 less the inset given.
        {"a flank", {"velkor", "--flank-inset", "0.5", "-style", "fusion", "--design", "27.4,4,15", "--recess-volume", "100"},
         {"velkor", "-style", "fusion"}, true, 18.9},
        {"a flank at twice the size", {"velkor", "--design", "54.8,8,30", "--flank-inset", "2", "x.vlk"}, {"velkor", "x.vlk"},
         true, 19.4 - 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Args a(c.args);
        // Edits argc and the pointer array in place, so Left() has to be called after it.
        auto taken = TakeDesignOption(a.argc, a.argv.data());
        ASSERT_TRUE(taken) << taken.Reason();
        // Two levels of answer: taken itself says whether the arguments were accepted, and the
        // value inside says whether a design was given. No option at all is a success with an
        // empty value.
        EXPECT_EQ(static_cast<bool>(*taken), c.designed);
        EXPECT_EQ(a.Left(), c.left);
        // Rows with a nonzero middle all carry a design, so the inner value is expected to be
        // there to look into.
        if (c.flankMiddle != 0) {
            EXPECT_NEAR((*taken)->Shape().flankMiddle, c.flankMiddle, 1e-9);
        }
    }
}

TEST(DesignOption, AValueThatIsNoDrawableDesignIsRefusedInOneLine)
{
    // The rows go from text that cannot be read to numbers that cannot be drawn. 1e999 overflows a
    // double and so is not finite; "27,4 ,15" splits into three fields, but the second keeps its
    // trailing space and is refused. A repeated option is refused even with the same value. For
    // 12,4,15, K = 12 / 4 = 3, exactly on the limit that must be exceeded; for 27.4,1.7125,15, K =
    // 16, past the upper limit of 15.
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"velkor", "--design"}, "velkor: --design: needs a value R,E,B"},
        {{"velkor", "--design", "27.4,4"},
         "velkor: --design: needs three numbers R,E,B (generating radius, eccentricity, width), e.g. 27.4,4,15: 27.4,4"},
        {{"velkor", "--design", "27.4,4,1e999"}, "velkor: --design: not a finite number: 1e999"},
        {{"velkor", "--design", "27.4,,15"}, "velkor: --design: the eccentricity E is empty: 27.4,,15"},
        {{"velkor", "--design", ",4,15"}, "velkor: --design: the generating radius R is empty: ,4,15"},
        {{"velkor", "--design", "27.4,4,"}, "velkor: --design: the width B is empty: 27.4,4,"},
        {{"velkor", "--design", "27,4 ,15"}, "velkor: --design: not a finite number: 4 "},
        {{"velkor", "--design", "27.4,4,15", "--design", "27.4,4,15"},
         "velkor: --design: given more than once (it takes one value)"},
        {{"velkor", "--design", "12,4,15"},
         "velkor: --design 12,4,15: K = R / e = 3 is not above 3: the epitrochoid has a cusp (K = 3) or loops (below) "
         "and no rotor fits it"},
        {{"velkor", "--design", "27.4,5.48,15"},
         "velkor: --design 27.4,5.48,15: the rotor cannot hold its ring gear: the gear (pitch radius 3e = 16.44) with "
         "its teeth and rim reaches 18.08 from the rotor centre, past the flank's middle at 16.03; K = R / e = 5 must "
         "be at least 5.38 for this flank"},
        // Figures that print alike at four digits are told apart.
        {{"velkor", "--design", "27.4,5.0935,15"},
         "velkor: --design 27.4,5.0935,15: the rotor cannot hold its ring gear: the gear (pitch radius 3e = 15.28) "
         "with its teeth and rim reaches 16.809 from the rotor centre, past the flank's middle at 16.808; K = R / e = "
         "5.379 must be at least 5.38 for this flank"},
        // The flank's options are refused as velkor-render refuses them.
        {{"velkor", "--design", "27.4,4,15", "--flank-inset", "30"},
         "velkor: --flank-inset 30: a flank inset of 30 puts the flank's middle at or behind the rotor centre (the inner "
         "envelope's middle lies 19.4 from it)"},
        {{"velkor", "--design", "27.4,4,15", "--recess-volume", "1e9"},
         "velkor: --recess-volume 1e+09: a recess of 1e+09 is no smaller than the rotor behind its flank "
         "(7414.090542): it would swallow the rotor"},
        {{"velkor", "--design", "27.4,4,15", "--recess-volume", "x"},
         "velkor: --recess-volume: not a finite number: x"},
        {{"velkor", "--design", "27.4,4,15", "--recess-volume"}, "velkor: --recess-volume: needs a value V"},
        {{"velkor", "--design", "27.4,4,15", "--flank-inset", "1", "--flank-inset", "1"},
         "velkor: --flank-inset: given more than once (it takes one value)"},
        {{"velkor", "--flank-inset", "0.5"},
         "velkor: --flank-inset: applies only with --design R,E,B (the built-in rotor's flank is its own)"},
        {{"velkor", "--design", "27.4,9.133,15"},
         "velkor: --design 27.4,9.133,15: the flank reaches 0.5043771678 outside the rotor's inner envelope, "
         "119.6432598 degrees from an apex: it would cut the running surface (a flank inset of 0.405 is too small); "
         "that is the default flank inset at this design's size (the built-in rotor's): give --flank-inset D"},
        // Designs the 3-D engine is not built for.
        {{"velkor", "--design", "27.4,1.7125,15"},
         "velkor: --design 27.4,1.7125,15: K = R / e = 16 is above 15, the most the 3-D engine is built for: beyond it "
         "the rotor housing's faces about the plug bores do not mesh (--report and --plot answer for it)"},
    };
    for (const auto& c : cases) {
        // The rows have no name, so the expected line identifies a failing one.
        SCOPED_TRACE(c.line);
        Args a(c.args);
        const auto taken = TakeDesignOption(a.argc, a.argv.data());
        // Fatal, because Reason() is read next and is wanted only from a refusal.
        ASSERT_FALSE(taken);
        // Compares the whole text, so a change in wording, in the order of checks or in the
        // rounding of a figure shows up here.
        EXPECT_EQ(taken.Reason(), c.line);
    }
}

}  // namespace
