// localedef run through the shell into the test's folder.
#include "tests/support/german_locale.h"

#include <cstdlib>

// Creates the folder, then has localedef write the compiled locale into it. If the folder fails,
// localedef is not run; the reason is stored only when the caller passes a pointer.
bool MakeGermanLocale(const std::filesystem::path& folder, std::string* reason)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / kGermanLocale).string() + "' 2>&1";
    if (error || std::system(command.c_str()) != 0) {
        if (reason)
            *reason = "cannot make " + std::string(kGermanLocale) + " in " + folder.string() + " with localedef";
        return false;
    }
    return true;
}
