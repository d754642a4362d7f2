// The Japanese manual page of velkor-render lists the option table with a Japanese help line for
// each option: every option and heading of the table has Japanese text, and nothing else does.
#include <gtest/gtest.h>

#include <string>

#include "tools/render/render_option_help_ja.h"
#include "tools/render/render_option_table.h"

namespace {
// Goes into the failure messages, so that they name the file to edit.
const char kWhere[] = "tools/render/render_option_help_ja.cpp";
}

// Goes from the table to the Japanese text; the test after it goes the other way, and only both
// together show that the two lists match.
TEST(JapaneseOptionHelp, EveryOptionAndHeadingOfTheTableHasJapaneseText)
{
    for (const RenderOptionRow& row : RenderOptionTable()) {
        const JapaneseOptionHelp* ja = FindJapaneseOptionHelp(row.name);
        // Later checks read through ja, so a row without an entry is reported and skipped, and the
        // loop goes on to list the remaining gaps in the same run.
        if (!ja || ja->help.empty()) {
            ADD_FAILURE() << row.name << " has no Japanese help line: add one to " << kWhere;
            continue;
        }
        EXPECT_FALSE(ja->help.ends_with("。")) << row.name << ": the page adds the closing 。 itself";
        const std::string shown = row.shownDefault ? row.shownDefault() : "";
        // A lower-case letter is the sign of English words: a default shown as "12" needs no
        // translation, one shown as "none" does.
        if (shown.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
            EXPECT_NE(ja->shownDefault, nullptr)
                << row.name << "'s default \"" << shown << "\" is in English words: give its Japanese wording in "
                << kWhere;
        }
        EXPECT_NE(FindJapaneseHeading(row.section), nullptr)
            << "the heading \"" << row.section << "\" has no Japanese text: add it to " << kWhere;
    }
}

TEST(JapaneseOptionHelp, NamesOnlyOptionsAndHeadingsOfTheTable)
{
    for (const JapaneseOptionHelp& ja : JapaneseOptionHelps())
        EXPECT_NE(FindRenderOption(ja.name), nullptr) << ja.name << " is not an option of velkor-render: remove it";
    for (const JapaneseHeading& heading : JapaneseHeadings()) {
        bool used = false;
        // Several rows can share a section, so one match anywhere in the table is enough.
        for (const RenderOptionRow& row : RenderOptionTable())
            used = used || heading.section == std::string(row.section);
        EXPECT_TRUE(used) << "\"" << heading.section << "\" is not a heading of the option table: remove it";
    }
}
