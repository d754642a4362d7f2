// Test helper: code points of a UTF-8 string, to tell half-width from full-width katakana and to
// find the ideographic space. Malformed input yields U+FFFD so that a test fails visibly.
#pragma once

#include <string_view>
#include <vector>

inline std::vector<char32_t> CodePoints(std::string_view s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

inline bool IsHalfWidthKatakana(char32_t c) { return c >= 0xFF65 && c <= 0xFF9F; }
inline bool IsFullWidthKatakana(char32_t c) { return c >= 0x30A0 && c <= 0x30FF; }

inline int CountIf(std::string_view s, bool (*pred)(char32_t))
{
    int n = 0;
    for (char32_t c : CodePoints(s))
        if (pred(c))
            ++n;
    return n;
}
