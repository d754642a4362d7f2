// The version block as data: the fixed part (file and product version, flags, system, type) and
// one string block with its key/value pairs. Toolkit-free. The program shows none of it; it is
// there to be read.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win_types.h"

namespace res {

constexpr std::uint32_t VOS__WINDOWS32 = 0x00000004;  // NOLINT(bugprone-reserved-identifier): its traditional name
constexpr std::uint32_t VFT_APP = 0x00000001;

struct VersionString {
    const char* key;
    const char* value;  // UTF-8
};

struct VersionInfo {
    UINT id;
    std::uint16_t fileVersion[4];  // most significant first: 2.0.1.0
    std::uint16_t productVersion[4];
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOs;
    std::uint32_t fileType;
    const char* stringBlock;       // language and code page in hex, "041104b0"
    std::uint16_t translation[2];  // language, code page
    std::span<const VersionString> strings;
};

// The version block with this resource id (VS_VERSION_INFO), or nullptr.
const VersionInfo* FindVersionInfo(UINT id);

// The value of `key` in the version block's strings, or nullptr.
const char* VersionValue(const VersionInfo& info, const char* key);

}  // namespace res
