// velkor-render's command line read through its option table. Every value is checked completely
// (no trailing characters, finite numbers, the row's range); a bad one is reported with the
// option's name, in one line.
#include "tools/render/render_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/commands.h"
#include "engine/input.h"
#include "tools/render/render_option_table.h"

namespace {
// Takes the text only if strtof consumes all of it: "1.5x" leaves end at the x and is refused. On
// refusal *out keeps its value.
bool ParseNumber(const std::string& s, float* out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an earlier call's
    // error would refuse a good number.
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    // The isfinite test is needed because strtof reads "inf" and "nan" as numbers without any
    // error.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// ParseNumber's steps in double: "1e50" overflows a float and is refused there, but is read here.
bool ParseReal(const std::string& s, double* out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// The bounds are double because the row's low and high are, and one row type serves every kind of
// number. Base 10 is fixed, so "010" is ten, and "0x10" stops at the x and is refused.
bool ParseWhole(const std::string& s, double lo, double hi, long* out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Reads the argument as the row's kind says; returns why it is refused, or an empty string.
std::string ReadValue(const RenderOptionRow& row, std::string_view text, OptionValue* value)
{
    const std::string s(text);
    value->text = text;
    switch (row.argument) {
    case OptionArgument::None:
    case OptionArgument::Text:
        return {};
    case OptionArgument::Whole:
        // Malformed text and a value out of range get the same message, since it names both the
        // kind of number and the range.
        if (!ParseWhole(s, row.low, row.high, &value->whole))
            return "must be a whole number from " + RangeText(row.low, row.high) + ": " + s;
        return {};
    case OptionArgument::Number:
        if (!ParseNumber(s, &value->number))
            return "not a number: " + s;
        // A row with low > high has no range, so the first comparison skips the check and any
        // finite number passes.
        if (row.low <= row.high && (value->number < row.low || value->number > row.high))
            return "must lie between " + RangeText(row.low, row.high, " and ") + ": " + s;
        return {};
    case OptionArgument::Real:
        if (!ParseReal(s, &value->real))
            return "not a finite number: " + s;
        if (row.low <= row.high && (value->real < row.low || value->real > row.high))
            return "must lie between " + RangeText(row.low, row.high, " and ") + ": " + s;
        return {};
    case OptionArgument::FileName: {
        if (s.empty())
            return "needs a file name";
        const std::string_view suffixes = row.suffixes;
        if (suffixes.empty())
            return {};
        // Tries the endings one by one. With ".png .webp" the first space is at 4, giving ".png";
        // the next search starts at 5, finds no space, and min turns npos into the length 10,
        // giving ".webp". The start then becomes 11 and the loop ends.
        for (size_t start = 0; start < suffixes.size();) {
            const size_t space = std::min(suffixes.find(' ', start), suffixes.size());
            if (HasSuffix(text, suffixes.substr(start, space - start)))
                return {};
            start = space + 1;
        }
        std::string endings(suffixes);
        // Only the last space becomes " or ", so ".png .webp" reads ".png or .webp"; a single
        // ending has no space and stays as it is.
        if (const size_t space = endings.rfind(' '); space != std::string::npos)
            endings.replace(space, 1, " or ");
        return "the name must end in " + endings + " (in any letter case): " + s;
    }
    }
    return {};
}
}  // namespace

// Stops at the first fault, and *o then holds what the earlier options set. The checks between
// options come after the loop, so the order on the command line does not matter to them.
bool ParseRenderOptions(int argc, const char* const* argv, RenderOptions* o, std::string* error)
{
    auto bad = [error](const std::string& option, const std::string& what) {
        *error = "velkor-render: " + option + ": " + what;
        return false;
    };
    // Holds rows, not the words typed, so an option's short and long names count as the same
    // option.
    std::set<const RenderOptionRow*> given;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i] ? argv[i] : "";
        const RenderOptionRow* row = FindRenderOption(opt);
        if (!row)
            return bad(opt.empty() ? std::string("\"\"") : opt, "unknown option (see --help)");
        // The insertion comes first in the condition so that every option is recorded. A flag may
        // be repeated, as it carries no second value that could contradict the first.
        if (!given.insert(row).second && !row->repeatable && row->argument != OptionArgument::None)
            return bad(row->name, "given more than once (it takes one value)");
        OptionValue value;
        if (row->argument != OptionArgument::None) {
            if (i + 1 >= argc || !argv[i + 1])
                return bad(opt, row->argument == OptionArgument::FileName ? "needs a file name" : "needs a value");
            // Stepping i here consumes the argument whatever it looks like, so a value such as
            // "-5" is not looked up as an option.
            if (std::string why = ReadValue(*row, argv[++i], &value); !why.empty())
                return bad(opt, why);
        }
        if (std::string why = row->set(*o, value); !why.empty())
            return bad(opt, why);
    }
    if ((o->setFlankInset || o->setRecessVolume) && !o->design)
        return bad(o->setFlankInset ? "--flank-inset" : "--recess-volume", "describes a designed rotor: give --design R,E,B too");
    if (o->design && (o->soak > 0 || !o->out.empty() || !o->outPattern.empty() || !o->reference.empty()))
        return bad("--design", "answers --report and --plot only: the frames drawn are the built-in engine's");
    if (!o->help && o->design && !o->report && o->plot.empty())
        return bad("--design", "no output given: use --report or --plot FILE.png");
    // The ideal cycle needs the built-in engine's ports; a design has none.
    for (const auto& [option, given] : {std::pair{"--plot-pv", !o->plotPv.empty()},
                                        {"--intake-pressure", o->setIntakePressure},
                                        {"--polytropic-exponent", o->setExponent},
                                        {"--pressure-rise", o->setPressureRise},
                                        {"--heat", o->heatJoules.has_value()}})
        if (given && o->design)
            return bad(option, "the ideal cycle runs between the built-in engine's ports, which a design does not have");
    if (!o->help && o->soak == 0 && o->out.empty() && o->outPattern.empty() && o->reference.empty() && !o->report &&
        o->plot.empty() && o->plotPv.empty())
        return bad("--out", "no output given: use --out FILE.png, --out-pattern PATTERN, --reference FILE.png, --report, "
                            "--plot FILE.png or --plot-pv FILE.png");
    // The cycle's settings and the scale change only the measurement's outputs.
    const bool measured = o->report || !o->plot.empty() || !o->plotPv.empty();
    for (const auto& [option, given] : {std::pair{"--scale", o->scale.has_value()},
                                        {"--intake-pressure", o->setIntakePressure},
                                        {"--polytropic-exponent", o->setExponent},
                                        {"--pressure-rise", o->setPressureRise},
                                        {"--heat", o->heatJoules.has_value()}})
        if (given && !measured && !o->help)
            return bad(option, "applies to the measurement only: use --report, --plot FILE.png or --plot-pv FILE.png");
    if (o->rpm && !o->report && !o->help)
        return bad("--rpm", "applies to --report only: its figures at a speed are the report's");
    if (o->heatJoules && !o->scale)
        return bad("--heat", "joules need the engine's size: give --scale MM too, or the heat as --pressure-rise R");
    // RunMeasurements puts the converted joules into the cycle's heat whatever the settings
    // already hold, so only one of the two may be given.
    if (o->heatJoules && o->setPressureRise)
        return bad("--heat", "gives the heat a second time beside --pressure-rise: give one of them");
    if (!o->help && !o->diff.empty() && o->reference.empty())
        return bad("--diff", "compares nothing without --reference FILE.png");
    // Zero counts as a quality given; only a negative value passes without an animation. An empty
    // --out is not an animation name, so a quality without --out is refused too.
    if (o->quality >= 0 && !IsAnimationName(o->out))
        return bad("--quality", "applies to an animation only: use --out NAME.webp");
    return true;
}

// Each value is copied only if its option was given, so the view state's own values stand
// otherwise. Returns the lines for the commands that were not carried out and leaves printing them
// to the caller.
std::vector<std::string> ApplyRenderOptions(const RenderOptions& o, ViewState& vs)
{
    std::vector<std::string> notCarriedOut;
    if (o.setRotor) vs.m_rotorAngle = o.rotor;
    if (o.setSpeed) vs.m_speed = o.speed;
    if (o.accel) vs.m_accelMode = 1;
    if (o.setYaw) vs.m_viewYaw = o.yaw;
    if (o.setPitch) vs.m_viewPitch = o.pitch;
    if (o.setDistance) vs.m_viewDistance = o.distance;
    if (o.setPan) vs.m_viewPanX = o.pan;
    if (o.strokes) vs.m_showStrokes = 1;
    if (o.hideHousing) vs.m_showHousing = 0;
    if (o.hideCenter) vs.m_showCenterHousing = 0;
    if (o.hideIntake) vs.m_showIntake = 0;
    if (o.hideExhaust) vs.m_showExhaust = 0;
    if (o.setHousingAlpha) vs.m_housingAlpha = o.housingAlpha;
    if (o.setIntakeAlpha) vs.m_intakeAlpha = o.intakeAlpha;
    if (o.setExhaustAlpha) vs.m_exhaustAlpha = o.exhaustAlpha;
    // The actions run last and in their order, because each works on the state left by the
    // settings and by the actions before it.
    for (const RenderAction& a : o.actions) {
        if (a.kind == RenderAction::Key) {
            KeyAction(vs, a.code);
            // Clamped after each key, so that the next one starts from a camera within its limits.
            ClampCamera(vs);
        } else if (const CommandEntry* e = FindCommand(a.code)) {
            // Tested at this command's turn, since an earlier action may have changed the state. A
            // disabled command is noted and the remaining actions still run.
            if (CommandEnabled(*e, vs))
                e->handler(vs);
            else
                notCarriedOut.push_back(std::string("velkor-render: --command ") + e->name +
                                        ": disabled in the present state, as in the window; not carried out");
        }
    }
    return notCarriedOut;
}

// Expands "%d", "%4d", "%04d" and "%%" itself, so the pattern never reaches printf as a format.
// "f%04d.png" with index 7 gives "f0007.png". The character after the width is passed over
// unchecked: the pattern must have its 'd' there.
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
        // A leading zero selects the padding and is not part of the width: "%04d" pads to 4 with
        // zeros, "%4d" with spaces.
        const bool zero = j < pattern.size() && pattern[j] == '0';
        if (zero)
            ++j;
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
            width = width * 10 + (pattern[j++] - '0');
        std::string digits = std::to_string(index);
        // A number longer than the width keeps all its digits: 12345 under "%04d" stays 12345, so
        // it cannot collide with another frame's name.
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<size_t>(width) - digits.size(), zero ? '0' : ' ');
        out += digits;
        i = j;  // at the 'd'
    }
    return out;
}

bool HasSuffix(std::string_view name, std::string_view suffix)
{
    // Without this test the subtraction below would wrap round for a name shorter than the suffix
    // and index outside it.
    if (name.size() < suffix.size())
        return false;
    // Compares from the suffix's first character, ignoring case: "A.PNG" ends in ".png". The casts
    // matter because tolower is undefined for negative values, which the bytes of a UTF-8 name can
    // be where char is signed.
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

bool IsAnimationName(const std::string& path) { return HasSuffix(path, ".webp"); }
