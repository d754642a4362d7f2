// The viewer's --design option: taken out of the arguments with its value (the rest, the
// framework's and Qt's, left as they were, in order), absent without a trace, and refused in one
// line for a value that is not a design it can draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/design_option.h"

namespace {

struct Args {
    std::vector<std::string> text;
    std::vector<char*> argv;
    int argc;
    explicit Args(std::vector<std::string> a) : text(std::move(a))
    {
        for (std::string& s : text) argv.push_back(s.data());
        argv.push_back(nullptr);
        argc = static_cast<int>(text.size());
    }
    std::vector<std::string> Left() const
    {
        std::vector<std::string> left;
        for (int i = 0; i < argc; ++i) left.push_back(argv[i]);
        EXPECT_EQ(argv[argc], nullptr);
        return left;
    }
};

TEST(DesignOption, IsTakenOutAndLeavesTheOtherArgumentsAsTheyWere)
{
    const struct {
        const char* name;
        std::vector<std::string> args, left;
        bool designed;
    } cases[] = {
        {"no option", {"velkor", "-platform", "xcb", "file.vlk"}, {"velkor", "-platform", "xcb", "file.vlk"}, false},
        {"first", {"velkor", "--design", "27.4,3.0444,15", "-platform", "xcb"}, {"velkor", "-platform", "xcb"}, true},
        {"last", {"velkor", "-style", "fusion", "--design", "27.4,4,15"}, {"velkor", "-style", "fusion"}, true},
        {"alone", {"velkor", "--design", "54.8,8,30"}, {"velkor"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Args a(c.args);
        auto taken = TakeDesignOption(a.argc, a.argv.data());
        ASSERT_TRUE(taken) << taken.Reason();
        EXPECT_EQ(static_cast<bool>(*taken), c.designed);
        EXPECT_EQ(a.Left(), c.left);
    }
}

TEST(DesignOption, AValueThatIsNoDrawableDesignIsRefusedInOneLine)
{
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"velkor", "--design"}, "velkor: --design: needs a value R,E,B"},
        {{"velkor", "--design", "27.4,4"},
         "velkor: --design: needs three numbers R,E,B (generating radius, eccentricity, width), e.g. 27.4,4,15: 27.4,4"},
        {{"velkor", "--design", "27.4,4,1e999"}, "velkor: --design: not a finite number: 1e999"},
        {{"velkor", "--design", "27.4,,15"}, "velkor: --design: not a finite number: "},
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Args a(c.args);
        const auto taken = TakeDesignOption(a.argc, a.argv.data());
        ASSERT_FALSE(taken);
        EXPECT_EQ(taken.Reason(), c.line);
    }
}

}  // namespace
