// The string table as data, and the lookup by id. A command's string holds two parts separated by a
// line feed, the prompt and then the tooltip; the document template string holds seven parts (the
// framework splits them with AfxExtractSubString). Toolkit-free; strings are UTF-8.
#pragma once

#include <span>

#include "platform/win_types.h"

namespace res {

struct StringEntry {
    UINT id;
    const char* text;
};

// Every string of the table, in ascending id order.
std::span<const StringEntry> StringTable();

// The string with this id, or nullptr when the table has none.
const char* FindString(UINT id);

}  // namespace res
