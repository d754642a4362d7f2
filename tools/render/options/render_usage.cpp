// velkor-render --help, written from the option table: each option with its argument, its help
// line, its range and its default, under the table's headings. help2man makes the manual page of it.
#include <optional>
#include <string>

#include "tools/render/options/render_option_table.h"
#include "tools/render/options/render_options.h"

namespace {
// Counts from zero, so help text begins after 26 characters; AppendWrapped indents to this column
// and RenderUsage pads to it.
constexpr size_t kHelpColumn = 26;  // where the help lines start
constexpr size_t kLineWidth = 104;

// Appends `text` word by word, breaking lines before kLineWidth and indenting them to kHelpColumn.
void AppendWrapped(std::string& out, size_t column, const std::string& text)
{
    // Words are split at spaces only and counted in bytes. The caller passes the column at which
    // `out` already stands, since the text before it is never examined; an empty text adds just
    // the newline.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const size_t length = end - start;
        // The joining space counts towards the width: at column 98 a five-letter word ends at 104
        // and stays, a six-letter one moves down. A word at the start of a line is never moved, so
        // one too long for any line overruns it instead of leaving a blank line.
        if (column > kHelpColumn && column + 1 + length > kLineWidth) {
            out += "\n" + std::string(kHelpColumn, ' ');
            column = kHelpColumn;
        } else if (column > kHelpColumn) {
            out += ' ';
            ++column;
        }
        out.append(text, start, length);
        column += length;
        start = end + 1;
    }
    out += '\n';
}

std::string OptionLine(const RenderOptionRow& row)
{
    // The two-space indent is part of the returned line, so RenderUsage counts it when it measures
    // whether the help fits beside it.
    std::string line = "  ";
    if (row.shortName)
        line += std::string(row.shortName) + ", ";
    line += row.name;
    if (row.metavariable)
        line += std::string(" ") + row.metavariable;
    return line;
}

std::string HelpText(const RenderOptionRow& row)
{
    std::string help = row.help;
    // Whole numbers show their range in every case. For Number and Real, a row whose low is above
    // its high, such as 1 and 0, has no range to show.
    const bool ranged = row.argument == OptionArgument::Whole ||
                        ((row.argument == OptionArgument::Number || row.argument == OptionArgument::Real) &&
                         row.low <= row.high);
    if (ranged)
        help += std::string(row.argument == OptionArgument::Whole ? "; a whole number from " : "; from ") +
                RangeText(row.low, row.high);
    if (row.shownDefault)
        help += " (default " + row.shownDefault() + ")";
    if (row.repeatable)
        help += "; may be repeated";
    // The rule comes last, after range, default and repetition, and a row without one gets no
    // stray semicolon.
    if (const std::string rule = RuleText(row.rule); !rule.empty())
        help += "; " + rule;
    return help;
}
}  // namespace

const char* RenderUsage()
{
    // Built once, at the first call, and kept for the life of the program, so the returned pointer
    // stays valid after the function ends.
    static const std::string text = [] {
        std::string out =
            "Usage: velkor-render [options] --out FILE.png|FILE.webp | --out-pattern PATTERN | --reference FILE.png\n"
            "  or:  velkor-render [options] --report | --plot FILE.png | --plot-pv FILE.png\n"
            "  or:  velkor-render --design R,E,B [--flank-inset D] [--recess-volume V] [--scale MM] --report | --plot FILE.png\n"
            "  or:  velkor-render --design R,E,B [--flank-inset D] [--recess-volume V] [options] --out FILE.png|FILE.webp | ...\n"
            "Draws the engine as the viewer's window does (scene, then overlay) into PNG files or an animated WebP,\n"
            "without a display, and measures its working chambers from the model; in design mode computes an engine\n"
            "of the figures given from its trochoid, and draws it.\n";
        // Empty at first, so the first row always prints its heading. Rows of one section must
        // stand together in the table, or the heading is printed again.
        std::optional<OptionSection> section;
        for (const RenderOptionRow& row : RenderOptionTable()) {
            if (section != row.section) {
                section = row.section;
                out += std::string("\n") + SectionHeading(row.section) + ":\n";
            }
            std::string line = OptionLine(row);
            // At least two spaces must part option and help: 24 characters still share the line,
            // 25 put the help on the next one. Either way the text then stands at kHelpColumn, as
            // AppendWrapped is told.
            if (line.size() + 2 > kHelpColumn) {
                out += line + "\n";
                line = std::string(kHelpColumn, ' ');
            } else {
                line.resize(kHelpColumn, ' ');
            }
            out += line;
            AppendWrapped(out, kHelpColumn, HelpText(row));
        }
        // Carries its own line breaks, because AppendWrapped would indent it and take a newline
        // for part of a word.
        out += "\n"
               "An option that takes a value is given at most once, unless it says it may be repeated; an option\n"
               "that does not apply to the outputs asked for is refused. Numbers are written in decimal, without\n"
               "spaces around them, and may begin with + or -. No output, nor any frame a pattern will write, may\n"
               "name the same file as an input (the reference, the atlas) or as another output.\n"
               "Each picture is written whole or not at all: an earlier file under the name stays as it was\n"
               "until the new one is complete. On a terminal, stderr shows which frame is being drawn.\n"
               "\n"
               "Exit status: 0 written (or soak clean, or within the reference's tolerance), 1 drawing, measuring,\n"
               "writing or the soak failed or the frame differs from the reference (one line on stderr says what and\n"
               "why), 2 bad options (or a heat that drives the ideal cycle's pressure past what a double holds).\n";
        return out;
    }();
    return text.c_str();
}
