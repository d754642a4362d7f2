// Version block 1: release 2.01a, numerically 2.0.1.0, in one Japanese (0x0411) Unicode (0x04B0)
// string block. The string values write the version with its letter: "2, 0, 1a, 0".
#include "app/res/version.h"

#include <cstring>

#include "app/res/makers_notice.h"
#include "app/res/resource_ids.h"

namespace res {
namespace {

constexpr VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", ""},
    {"FileDescription", "velkor MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
    {"FileVersion", "2, 0, 1a, 0"},
    {"InternalName", "velkor"},
    {"LegalCopyright", kMakersNoticeOneLine},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "velkor.exe"},
    {"PrivateBuild", ""},
    {"ProductName", "velkor ｱﾌﾟﾘｹｰｼｮﾝ"},
    {"ProductVersion", "2, 0, 1a, 0"},
    {"SpecialBuild", ""},
};

// clang-format off
constexpr VersionInfo kVersions[] = {
    {VS_VERSION_INFO, {2, 0, 1, 0}, {2, 0, 1, 0}, 0x3F, 0, VOS__WINDOWS32, VFT_APP, "041104b0", {0x0411, 0x04B0},
     kStrings},
};
// clang-format on

}  // namespace

const VersionInfo* FindVersionInfo(UINT id)
{
    for (const VersionInfo& v : kVersions)
        if (v.id == id)
            return &v;
    return nullptr;
}

const char* VersionValue(const VersionInfo& info, const char* key)
{
    if (key == nullptr)
        return nullptr;
    for (const VersionString& s : info.strings)
        if (std::strcmp(s.key, key) == 0)
            return s.value;
    return nullptr;
}

}  // namespace res
