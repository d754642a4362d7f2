// Writes velkor-render(1) in Japanese: the page's template with its line @VELKOR_RENDER_OPTIONS@
// replaced by every option of the option table, under the table's headings, each with its Japanese
// help line, range and default. An option or heading without Japanese text is refused (exit 1, one
// line naming it) rather than left out of the page.
// Usage: velkor-render-page-ja TEMPLATE PAGE
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tools/io/save_file.h"
#include "tools/render/options/render_option_help_ja.h"
#include "tools/render/options/render_option_table.h"

namespace {
const char kHelpSource[] = "tools/render/options/render_option_help_ja.cpp";

// Text as roff prints it: backslashes and hyphens escaped.
std::string Escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string Sentences(const RenderOptionRow& row, const JapaneseOptionHelp& ja)
{
    std::string text = ja.help + "。";
    if (row.argument == OptionArgument::Whole)
        text += RangeText(row.low, row.high, " から ") + " までの整数。";
    else if ((row.argument == OptionArgument::Number || row.argument == OptionArgument::Real) && row.low <= row.high)
        text += RangeText(row.low, row.high, " から ") + " まで。";
    const std::string shown = ja.shownDefault ? ja.shownDefault() : row.shownDefault ? row.shownDefault() : "";
    if (!shown.empty())  // a space only before a number or a name
        text += (static_cast<unsigned char>(shown[0]) < 0x80 ? "既定値は " : "既定値は") + shown + "。";
    if (row.repeatable)
        text += "繰り返して指定できる。";
    const OptionRule& rule = row.rule;
    if (rule.appliesTo) {
        const char* engine = rule.subjects == kBuiltinEngine    ? "（組み込みのエンジン）"
                             : rule.subjects == kDesignedEngine ? "（--design の設計）"
                                                                : "";
        text += OutputOptionsText(rule.appliesTo, "、") + engine + " と一緒にだけ使う。";
    }
    for (const OptionRelation& need : rule.needs)
        text += std::string(need.option) + " も指定する。";
    for (const OptionRelation& other : rule.excludes)
        text += std::string(other.option) + " とは一緒に使えない。";
    return text;
}

// The options as roff, or false with the one line that says what is missing.
bool OptionsText(std::string* out, std::string* error)
{
    std::optional<OptionSection> section;
    for (const RenderOptionRow& row : RenderOptionTable()) {
        const JapaneseOptionHelp* ja = FindJapaneseOptionHelp(row.name);
        if (!ja || ja->help.empty()) {
            *error = std::string(row.name) + " has no Japanese help line: add one to " + kHelpSource;
            return false;
        }
        if (section != row.section) {
            section = row.section;
            const char* heading = FindJapaneseHeading(row.section);
            if (!heading) {
                *error = "the heading \"" + std::string(SectionHeading(row.section)) +
                         "\" has no Japanese text: add it to " + kHelpSource;
                return false;
            }
            *out += ".SS \"" + Escape(heading) + "\"\n";
        }
        *out += ".TP\n";
        if (row.shortName)
            *out += "\\fB" + Escape(row.shortName) + "\\fR, ";
        *out += "\\fB" + Escape(row.name) + "\\fR";
        if (row.metavariable)
            *out += " \\fI" + Escape(row.metavariable) + "\\fR";
        *out += "\n\\&" + Escape(Sentences(row, *ja)) + "\n";  // \& keeps a leading dot text
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: velkor-render-page-ja TEMPLATE PAGE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream read;
    if (in)
        read << in.rdbuf();
    if (!in || read.str().empty()) {
        std::fprintf(stderr, "velkor-render-page-ja: %s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::string marker = "@VELKOR_RENDER_OPTIONS@\n";
    std::string page = read.str();
    const size_t at = page.find(marker);
    if (at == std::string::npos) {
        std::fprintf(stderr, "velkor-render-page-ja: %s: no line @VELKOR_RENDER_OPTIONS@\n", argv[1]);
        return 1;
    }
    std::string options, error;
    if (!OptionsText(&options, &error)) {
        std::fprintf(stderr, "velkor-render-page-ja: %s\n", error.c_str());
        return 1;
    }
    page.replace(at, marker.size(), options);
    if (const Result<void> saved = SaveFileWhole(argv[2], page.data(), page.size()); !saved) {
        std::fprintf(stderr, "velkor-render-page-ja: %s: %s\n", argv[2], saved.Reason().c_str());
        return 1;
    }
    return 0;
}
