// The maker's notice, shown in the About box on two lines and carried by the version block on one.
// Neutral wording that names no company. Both forms must say the same (a test checks it).
#pragma once

namespace res {

inline constexpr const char* kMakersNoticeTwoLines = "Copyright (C)\nthe Velkor authors";
inline constexpr const char* kMakersNoticeOneLine = "Copyright (C) the Velkor authors";

}  // namespace res
