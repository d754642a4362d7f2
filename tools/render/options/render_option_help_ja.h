// velkor-render's options in Japanese, for its Japanese manual page: a help line for each option of
// the option table, by name, and a heading for each of the table's sections, by its identifier.
// Ranges and defaults come from the table itself; only a default the table words in English has a
// Japanese wording here. Each line keeps the fingerprint of the English it translates, so that a
// change to the English fails a test until its Japanese has been looked at again.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tools/render/options/render_option_table.h"

// A fingerprint of an English text (32-bit FNV-1a): equal for the same text, different as a rule
// for a changed one. Shown in hexadecimal by the test that compares it.
std::uint32_t EnglishFingerprint(std::string_view english);

struct JapaneseOptionHelp {
    const char* name;       // "--width", as in the option table
    std::uint32_t english;  // EnglishFingerprint of the row's English help it translates
    std::string help;       // a phrase without the closing "。"; the page adds the range and the default
    // The default in Japanese where the table's is words ("lossless"); nullptr: the table's own.
    std::string (*shownDefault)();
};

struct JapaneseHeading {
    OptionSection section;
    std::uint32_t english;  // EnglishFingerprint of SectionHeading(section)
    const char* japanese;
};

std::span<const JapaneseOptionHelp> JapaneseOptionHelps();
std::span<const JapaneseHeading> JapaneseHeadings();

// The entry of an option or a section, or nullptr.
const JapaneseOptionHelp* FindJapaneseOptionHelp(std::string_view name);
const char* FindJapaneseHeading(OptionSection section);
