// A German locale (a comma before the decimals) made for a test with localedef in a folder of the
// test's own, so that a test of locale-proof numbers cannot pass by falling back to C. Needs the
// locale sources of Debian's locales package; makes no change outside the folder.
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

// Builds kGermanLocale under folder, to be named by LOCPATH=folder. False, with the reason, when
// localedef fails.
bool MakeGermanLocale(const std::filesystem::path& folder, std::string* reason);
