// velkor-render's options in Japanese, for its Japanese manual page: a help line for each option of
// the option table, by name, and the table's headings. Ranges and defaults come from the table
// itself; only a default the table words in English has a Japanese wording here.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct JapaneseOptionHelp {
    const char* name;  // "--width", as in the option table
    std::string help;  // a phrase without the closing "。"; the page adds the range and the default
    // The default in Japanese where the table's is words ("lossless"); nullptr: the table's own.
    std::string (*shownDefault)();
};

struct JapaneseHeading {
    const char* section;  // a heading of the option table, in English
    const char* japanese;
};

std::span<const JapaneseOptionHelp> JapaneseOptionHelps();
std::span<const JapaneseHeading> JapaneseHeadings();

// The entry of an option or a heading, or nullptr.
const JapaneseOptionHelp* FindJapaneseOptionHelp(std::string_view name);
const char* FindJapaneseHeading(std::string_view section);
