// A message as one line on stderr, whatever the names in it hold: a file name may contain a newline
// or any other control character, which would break the line or move the terminal's cursor.
// Pure text work; no I/O beyond the one write.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The text with every control character, and the backslash, written as a C escape (\n, \t, \\,
// \x1b), so that nothing in it ends the line.
std::string OneLine(std::string_view text);

// Writes the text as one line, ended by a newline.
void PrintOneLine(std::FILE* stream, std::string_view text);
