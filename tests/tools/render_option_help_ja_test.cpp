// The Japanese manual page of velkor-render lists the option table with a Japanese help line for
// each option: every option and section of the table has Japanese text, nothing else does, and
// each Japanese line was written for the English line the table holds now (its stored fingerprint
// of the English is the English's).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "tools/render/options/render_option_help_ja.h"
#include "tools/render/options/render_option_table.h"

namespace {
const char kWhere[] = "tools/render/options/render_option_help_ja.cpp";

std::string Hex(std::uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", v);
    return text;
}
}  // namespace

TEST(JapaneseOptionHelp, EveryOptionAndSectionOfTheTableHasJapaneseText)
{
    for (const RenderOptionRow& row : RenderOptionTable()) {
        const JapaneseOptionHelp* ja = FindJapaneseOptionHelp(row.name);
        if (!ja || ja->help.empty()) {
            ADD_FAILURE() << row.name << " has no Japanese help line: add one to " << kWhere;
            continue;
        }
        EXPECT_FALSE(ja->help.ends_with("。")) << row.name << ": the page adds the closing 。 itself";
        const std::string shown = row.shownDefault ? row.shownDefault() : "";
        if (shown.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
            EXPECT_NE(ja->shownDefault, nullptr) << row.name << "'s default \"" << shown
                                                 << "\" is in English words: give its Japanese wording in " << kWhere;
        }
        EXPECT_NE(FindJapaneseHeading(row.section), nullptr)
            << "the section \"" << SectionHeading(row.section) << "\" has no Japanese heading: add it to " << kWhere;
    }
}

TEST(JapaneseOptionHelp, NamesOnlyOptionsAndSectionsOfTheTable)
{
    for (const JapaneseOptionHelp& ja : JapaneseOptionHelps())
        EXPECT_NE(FindRenderOption(ja.name), nullptr) << ja.name << " is not an option of velkor-render: remove it";
    std::set<OptionSection> used;
    for (const RenderOptionRow& row : RenderOptionTable())
        used.insert(row.section);
    for (const JapaneseHeading& heading : JapaneseHeadings())
        EXPECT_TRUE(used.count(heading.section))
            << "\"" << SectionHeading(heading.section) << "\" is no section of the option table: remove it";
}

// An English line that changes fails here until its Japanese line is read again, mended if need
// be, and given the new fingerprint.
TEST(JapaneseOptionHelp, EachJapaneseLineTranslatesTheEnglishOfNow)
{
    for (const RenderOptionRow& row : RenderOptionTable())
        if (const JapaneseOptionHelp* ja = FindJapaneseOptionHelp(row.name)) {
            EXPECT_EQ(Hex(ja->english), Hex(EnglishFingerprint(row.help)))
                << "the English help of " << row.name << " is not the one its Japanese line was written for: check "
                << "the Japanese in " << kWhere << ", then store the English's fingerprint beside it";
        }
    for (const JapaneseHeading& heading : JapaneseHeadings())
        EXPECT_EQ(Hex(heading.english), Hex(EnglishFingerprint(SectionHeading(heading.section))))
            << "the English heading \"" << SectionHeading(heading.section) << "\" is not the one its Japanese "
            << "heading was written for: check the Japanese in " << kWhere << ", then store the English's fingerprint";
}

// The fingerprint itself: FNV-1a's published values, and a one-letter change moves it.
TEST(JapaneseOptionHelp, TheFingerprintIsFnv1a)
{
    const struct {
        const char* text;
        std::uint32_t fingerprint;
    } cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    for (const auto& c : cases)
        EXPECT_EQ(Hex(EnglishFingerprint(c.text)), Hex(c.fingerprint)) << c.text;
    EXPECT_NE(EnglishFingerprint("image width in pixels"), EnglishFingerprint("image width in pixel"));
}
