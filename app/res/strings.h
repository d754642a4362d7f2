// The string table as data, and lookups by id. A command's string holds two parts separated by a
// line feed, the prompt and then the tooltip; the document template string holds seven parts.
// Toolkit-free; strings are UTF-8.
#pragma once

#include <span>
#include <string_view>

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

// Part `index` (from 0) of a string whose parts are separated by line feeds; empty when the
// string has fewer parts.
std::string_view StringPart(std::string_view text, int index);

// The prompt (first part) and the tooltip (second part) of a command's string; empty when the
// command has no string or no such part.
std::string_view CommandPrompt(UINT command);
std::string_view CommandTooltip(UINT command);

// The parts of the document template string (string 128).
enum class DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
std::string_view DocTemplateString(DocStringIndex index);

}  // namespace res
