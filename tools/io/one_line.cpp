// Control characters escaped, as C writes them.
#include "tools/io/one_line.h"

// Escapes byte by byte; doubling the backslash keeps a real newline distinct from a typed \n, and
// bytes from 0x80 up pass unchanged, so UTF-8 stays whole.
std::string OneLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A signed char could be negative and pass the test below 0x20.
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (u < 0x20 || u == 0x7f) {
                static const char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

void PrintOneLine(std::FILE* stream, std::string_view text) { std::fprintf(stream, "%s\n", OneLine(text).c_str()); }
