// The version block: fixed part, string block and translation, and every key with its value.
#include <gtest/gtest.h>

#include "app/res/makers_notice.h"
#include "app/res/resource_ids.h"
#include "app/res/version.h"

TEST(Version, FixedPart)
{
    const res::VersionInfo* v = res::FindVersionInfo(VS_VERSION_INFO);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->id, 1u);
    // These are plain numbers, so the letter in the textual version "2, 0, 1a, 0" has no
    // counterpart here; the third number is just 1.
    const std::uint16_t expected[4] = {2, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v->fileVersion[i], expected[i]);
        EXPECT_EQ(v->productVersion[i], expected[i]);
    }
    EXPECT_EQ(v->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(v->fileFlags, 0u);
    EXPECT_EQ(v->fileOs, 0x4u);    // 32-bit Windows
    EXPECT_EQ(v->fileType, 0x1u);  // application
    // The block name is the two translation words below written as eight hex digits, 0411 then
    // 04b0, so the three values must change together.
    EXPECT_STREQ(v->stringBlock, "041104b0");
    EXPECT_EQ(v->translation[0], 0x0411);
    EXPECT_EQ(v->translation[1], 0x04B0);
    // 128 does name other resources, such as the document template string, but no version block.
    EXPECT_EQ(res::FindVersionInfo(128), nullptr);
}

TEST(Version, StringsInOrder)
{
    // The order counts, because the entries are compared by position. Keys without text must still
    // be present with an empty string: EXPECT_STREQ treats null and "" as different.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"Comments", ""},
        {"CompanyName", ""},
        {"FileDescription", "velkor MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
        {"FileVersion", "2, 0, 1a, 0"},
        {"InternalName", "velkor"},
        {"LegalCopyright", res::kMakersNoticeOneLine},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "velkor.exe"},
        {"PrivateBuild", ""},
        {"ProductName", "velkor ｱﾌﾟﾘｹｰｼｮﾝ"},
        {"ProductVersion", "2, 0, 1a, 0"},
        {"SpecialBuild", ""},
    };
    const res::VersionInfo* v = res::FindVersionInfo(VS_VERSION_INFO);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->strings.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        EXPECT_STREQ(v->strings[i].key, cases[i].key);
        EXPECT_STREQ(v->strings[i].value, cases[i].value);
        // The lookup by key must find the same value as the position does.
        EXPECT_STREQ(res::VersionValue(*v, cases[i].key), cases[i].value);
    }
    // Null means that there is no such key, unlike the empty string of a key without text. A null
    // key is accepted and finds nothing.
    EXPECT_EQ(res::VersionValue(*v, "Nonexistent"), nullptr);
    EXPECT_EQ(res::VersionValue(*v, nullptr), nullptr);
}
