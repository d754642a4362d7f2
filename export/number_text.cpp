// std::to_chars never looks at the locale, unlike printf, which a toolkit's start may have set to
// the user's (a comma for the decimal point would break every format written here).
#include "export/number_text.h"

#include <charconv>

void AppendNumber(std::string& out, double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v == 0 ? 0.0 : v).ptr;
    out.append(text, end);
}
