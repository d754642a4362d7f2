// velkor-render's command line read through its option table. Every value is checked completely
// (no trailing characters, finite numbers, the row's range); a bad one is reported with the
// option's name, in one line.
#include "tools/render/options/render_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <algorithm>

#include "engine/commands.h"
#include "engine/input.h"
#include "tools/render/options/render_option_table.h"

namespace {
// A whole number: digits with an optional sign, no spaces.
bool ParseWhole(const std::string& s, double lo, double hi, long* out)
{
    // std::strtol skips leading white space by itself, so the text is tested first; otherwise "
    // 12" would pass as a number.
    if (!PlainNumberText(s))
        return false;
    char* end = nullptr;
    // std::strtol sets errno on overflow but does not clear it on success, so an old error left
    // here would make a good number look out of range.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // The end pointer must reach the end of the text, so "12x" and "1.5" are refused although
    // strtol reads 12 and 1 from them. On failure *out keeps its value.
    if (errno != 0 || end != s.c_str() + s.size() || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Reads the argument as the row's kind says, or fails with why it is refused.
Result<void> ReadValue(const RenderOptionRow& row, std::string_view text, OptionValue* value)
{
    const std::string s(text);
    // The view refers to the caller's text and not to the local copy s, which is gone by the time
    // the row's setter looks at it.
    value->text = text;
    if (s.empty() && row.argument != OptionArgument::None && row.argument != OptionArgument::Text)
        return Fail(row.argument == OptionArgument::FileName ? "needs a file name"
                                                             : "needs a value (an empty one was given)");
    if ((row.argument == OptionArgument::Whole || row.argument == OptionArgument::Number ||
         row.argument == OptionArgument::Real) &&
        !PlainNumberText(text))
        return SpacedNumber(text);
    switch (row.argument) {
    case OptionArgument::None:
    case OptionArgument::Text: return Done();
    case OptionArgument::Whole:
        if (!ParseWhole(s, row.low, row.high, &value->whole))
            return Fail("must be a whole number from " + RangeText(row.low, row.high) + ": " + s);
        return Done();
    case OptionArgument::Number:
        if (const Result<float> number = ReadNumber(text); number)
            value->number = *number;
        else
            return number.Failed();
        // A row with low > high has no range, so its numbers skip this test; Whole has no such
        // exception and always needs a real range.
        if (row.low <= row.high && (value->number < row.low || value->number > row.high))
            return Fail("must lie between " + RangeText(row.low, row.high, " and ") + ": " + s);
        return Done();
    case OptionArgument::Real:
        if (const Result<double> real = ReadReal(text); real)
            value->real = *real;
        else
            return real.Failed();
        if (row.low <= row.high && (value->real < row.low || value->real > row.high))
            return Fail("must lie between " + RangeText(row.low, row.high, " and ") + ": " + s);
        return Done();
    case OptionArgument::FileName: {
        const std::string_view suffixes = row.suffixes;
        if (suffixes.empty())
            return Done();
        // Tries the space-separated endings one by one. With ".png .webp" the first space is at 4,
        // so ".png" is tried and start becomes 5; no further space is found, the minimum gives 10,
        // ".webp" is tried, and start = 11 ends the loop.
        for (size_t start = 0; start < suffixes.size();) {
            const size_t space = std::min(suffixes.find(' ', start), suffixes.size());
            if (HasSuffix(text, suffixes.substr(start, space - start)))
                return Done();
            start = space + 1;
        }
        std::string endings(suffixes);
        // Only the last space becomes " or ", so the message reads ".png or .webp".
        if (const size_t space = endings.rfind(' '); space != std::string::npos)
            endings.replace(space, 1, " or ");
        return Fail("the name must end in " + endings + " (in any letter case): " + s);
    }
    }
    return Done();
}
}  // namespace

// Works in passes: read and set each option in command line order, fill in a design's figures,
// then test the rules between options. The rules wait until everything is read, so the order in
// which options are given does not affect whether they fit together. The first failure ends the
// parse.
Result<RenderOptions> ParseRenderOptions(int argc, const char* const* argv)
{
    const auto bad = [](const std::string& option, const std::string& what) {
        return Fail("velkor-render: " + option + ": " + what);
    };
    RenderOptions options;
    RenderOptions* const o = &options;
    std::vector<const RenderOptionRow*> given;  // in the order first given
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i] ? argv[i] : "";
        const RenderOptionRow* row = FindRenderOption(opt);
        if (!row)
            return bad(opt.empty() ? std::string("\"\"") : opt, "unknown option (see --help)");
        // Rows are compared by address, so an option's short and long names count as the same
        // option. A repeated flag is let through and its setter simply runs again.
        const bool again = std::find(given.begin(), given.end(), row) != given.end();
        if (again && !row->repeatable && row->argument != OptionArgument::None)
            return bad(row->name, "given more than once (it takes one value)");
        if (!again)
            given.push_back(row);
        OptionValue value;
        if (row->argument != OptionArgument::None) {
            // The next argument is taken as the value whatever it looks like, so a negative number
            // such as "-5" is not mistaken for an option.
            if (i + 1 >= argc || !argv[i + 1])
                return bad(opt, row->argument == OptionArgument::FileName ? "needs a file name" : "needs a value");
            if (const Result<void> read = ReadValue(*row, argv[++i], &value); !read)
                return bad(opt, read.Reason());
        }
        if (const Result<void> set = row->set(*o, value); !set)
            return bad(opt, set.Reason());
    }
    // A design's flank, where none is given, is the built-in rotor's at the design's size.
    if (o->design) {
        // Done after the loop because the size may be given after --design-style options or before
        // them; the set flags keep figures the user gave from being overwritten. The rules' checks
        // below then see the completed design.
        const DesignInput scaled = DesignWithBuiltinRotor(o->designInput.generatingRadius, o->designInput.eccentricity,
                                                          o->designInput.width);
        if (!o->setFlankInset)
            o->designInput.flankInset = scaled.flankInset;
        if (!o->setRecessVolume)
            o->designInput.recessVolume = scaled.recessVolume;
    }
    // An unknown option or a refused value has already returned from the loop, even beside --help;
    // what is skipped here is the rules and the demand for an output.
    if (o->help)
        return options;  // --help answers alone, whatever else is given

    // The rows' rules: what each excludes and needs, then what each applies to.
    const auto isGiven = [&given](const char* name) {
        // Compares with the row's full name only, so the relations in the table must use that name
        // and not the short one.
        return std::any_of(given.begin(), given.end(),
                           [name](const RenderOptionRow* r) { return r->name == std::string_view(name); });
    };
    // Gathers the outputs of all given options before the second loop tests appliesTo, since an
    // option may stand ahead of the one that asks for its output.
    unsigned asked = 0;
    for (const RenderOptionRow* row : given) {
        asked |= row->rule.produces;
        for (const OptionRelation& other : row->rule.excludes)
            if (isGiven(other.option))
                return bad(row->name, std::string("not with ") + other.option + ": " + other.why);
        for (const OptionRelation& need : row->rule.needs)
            if (!isGiven(need.option)) {
                const RenderOptionRow* needed = FindRenderOption(need.option);
                return bad(row->name,
                           std::string("needs ") + need.option +
                               (needed && needed->metavariable ? std::string(" ") + needed->metavariable : "") +
                               " too: " + need.why);
            }
    }
    if (asked == 0) {
        // Every row that asks for an output, with its argument, as the table lists them; the line is
        // named after the first of them.
        std::vector<std::string> outputs;
        for (const RenderOptionRow& row : RenderOptionTable())
            if (row.rule.produces)
                outputs.push_back(std::string(row.name) +
                                  (row.metavariable ? std::string(" ") + row.metavariable : ""));
        std::string use;
        for (size_t i = 0; i < outputs.size(); ++i)
            use += (i == 0 ? "" : i + 1 == outputs.size() ? " or " : ", ") + outputs[i];
        // Cutting at the first space drops the argument from the name; a flag has no space and
        // stays whole. The table must hold at least one row that produces an output, or front()
        // has nothing to return.
        return bad(outputs.front().substr(0, outputs.front().find(' ')), "no output given: use " + use);
    }
    const unsigned subject = o->design ? kDesignedEngine : kBuiltinEngine;
    for (const RenderOptionRow* row : given) {
        const OptionRule& rule = row->rule;
        // One shared output bit is enough. With the report and the p-V plot asked for, asked is 8
        // | 32 = 40: a rule for 32 | 64 = 96 shares 32 and passes, one for 64 alone is refused.
        // The engine is tested only where appliesTo is not 0.
        if (rule.appliesTo && (!(rule.appliesTo & asked) || !(rule.subjects & subject)))
            return bad(row->name, "applies only to " + AppliesToText(rule));
        if (rule.check)
            if (const Result<void> checked = rule.check(*o); !checked)
                return bad(row->name, checked.Reason());
    }
    return options;
}

// Copies only what was given, so the rest of the view state stays as the caller had it. Actions
// run last and in their given order, so keys and commands start from the state the options set.
// Returns one message for each command that was disabled when its turn came.
std::vector<std::string> ApplyRenderOptions(const RenderOptions& o, ViewState& vs)
{
    std::vector<std::string> notCarriedOut;
    if (o.setRotor)
        vs.m_rotorAngle = o.rotor;
    if (o.setSpeed)
        vs.m_speed = o.speed;
    if (o.accel)
        vs.m_accelMode = 1;
    if (o.setYaw)
        vs.m_viewYaw = o.yaw;
    if (o.setPitch)
        vs.m_viewPitch = o.pitch;
    if (o.setDistance)
        vs.m_viewDistance = o.distance;
    if (o.setPan)
        vs.m_viewPanX = o.pan;
    if (o.strokes)
        vs.m_showStrokes = 1;
    if (o.hideHousing)
        vs.m_showHousing = 0;
    if (o.hideCenter)
        vs.m_showCenterHousing = 0;
    if (o.hideIntake)
        vs.m_showIntake = 0;
    if (o.hideExhaust)
        vs.m_showExhaust = 0;
    if (o.setHousingAlpha)
        vs.m_housingAlpha = o.housingAlpha;
    if (o.setIntakeAlpha)
        vs.m_intakeAlpha = o.intakeAlpha;
    if (o.setExhaustAlpha)
        vs.m_exhaustAlpha = o.exhaustAlpha;
    for (const RenderAction& a : o.actions) {
        if (a.kind == RenderAction::Key) {
            KeyAction(vs, a.code);
            // Clamped after every key, so the next action starts from a camera within its limits.
            ClampCamera(vs);
        } else if (const CommandEntry* e = FindCommand(a.code)) {
            // Asked at the command's turn, because earlier actions may have enabled or disabled
            // it.
            if (CommandEnabled(*e, vs))
                e->handler(vs);
            else
                notCarriedOut.push_back(std::string("velkor-render: --command ") + e->name +
                                        ": disabled in the present state, as in the window; not carried out");
        }
    }
    return notCarriedOut;
}

// Puts the index in place of a %d, %4d or %04d and turns %% into a single percent sign. The
// pattern is expanded by hand, so it never reaches printf as a format string.
std::string FrameFileName(const std::string& pattern, int index)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        const bool zero = j < pattern.size() && pattern[j] == '0';
        if (zero)
            ++j;
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
            width = width * 10 + (pattern[j++] - '0');
        std::string digits = std::to_string(index);
        // Pads on the left and never cuts: index 7 gives "0007" for %04d and three spaces before
        // the 7 for %4d, while 12345 stays whole in both.
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<size_t>(width) - digits.size(), zero ? '0' : ' ');
        out += digits;
        // The character at j is passed over without being looked at, so the pattern must be known
        // to be well formed before it comes here.
        i = j;  // at the 'd'
    }
    return out;
}

// Compares from the end without regard to letter case; an empty suffix matches every name.
bool HasSuffix(std::string_view name, std::string_view suffix)
{
    if (name.size() < suffix.size())
        return false;
    // The casts matter: std::tolower is undefined for negative values other than EOF, which bytes
    // above 127 become where char is signed.
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

// Decided by the name alone, in any letter case, without opening the file.
bool IsAnimationName(const std::string& path) { return HasSuffix(path, ".webp"); }
