// Option parsing for velkor-render. Every value is checked completely (no trailing characters,
// finite numbers, sane ranges); a bad one is reported with the option's name.
#include "tools/render/render_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/commands.h"
#include "engine/input.h"
#include "engine/view_limits.h"
#include "tools/render/image_difference.h"

namespace {
// "LO to HI" or "between LO and HI" for a range of the view state, in the shortest decimal form.
std::string Range(const char* form, float lo, float hi)
{
    char text[64];
    std::snprintf(text, sizeof text, form, static_cast<double>(lo), static_cast<double>(hi));
    return text;
}

std::string Between(float lo, float hi) { return Range("must lie between %g and %g: ", lo, hi); }

bool ParseFloat(std::string_view text, float* out)
{
    const std::string s(text);
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

bool ParseInt(std::string_view text, long lo, long hi, int* out)
{
    const std::string s(text);
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || v < lo || v > hi)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// A key by name: Up, Down, Left, Right, a letter A-Z or a digit 0-9.
bool ParseKey(std::string_view name, UINT* vk)
{
    if (name == "Up") *vk = VK_UP;
    else if (name == "Down") *vk = VK_DOWN;
    else if (name == "Left") *vk = VK_LEFT;
    else if (name == "Right") *vk = VK_RIGHT;
    else if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        *vk = static_cast<UINT>(name[0]);
    else
        return false;
    return true;
}

bool ParseCommand(std::string_view text, UINT* id)
{
    if (const CommandEntry* e = FindCommand(text)) {
        *id = e->id;
        return true;
    }
    int n = 0;
    if (ParseInt(text, 0, 65535, &n) && FindCommand(static_cast<UINT>(n))) {
        *id = static_cast<UINT>(n);
        return true;
    }
    return false;
}

// Exactly one conversion of the form %[0-][width]d, with %% allowed elsewhere.
bool ValidPattern(std::string_view p)
{
    int conversions = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '%')
            continue;
        if (i + 1 < p.size() && p[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        if (j < p.size() && p[j] == '0')
            ++j;
        size_t digits = 0;
        while (j < p.size() && p[j] >= '0' && p[j] <= '9' && digits < 2) {
            ++j;
            ++digits;
        }
        if (j >= p.size() || p[j] != 'd')
            return false;
        ++conversions;
        i = j;
    }
    return conversions == 1;
}

std::vector<std::string_view> Split(std::string_view list)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        parts.push_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return parts;
}
}  // namespace

bool ParseRenderOptions(int argc, const char* const* argv, RenderOptions* o, std::string* error)
{
    auto bad = [error](const std::string& option, const std::string& what) {
        *error = "velkor-render: " + option + ": " + what;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        const std::string opt(arg);
        auto value = [&](std::string_view* v) {
            if (i + 1 >= argc || !argv[i + 1])
                return false;
            *v = argv[++i];
            return true;
        };
        std::string_view v;
        auto floatOption = [&](bool* set, float* field) {
            if (!value(&v))
                return bad(opt, "needs a value");
            if (!ParseFloat(v, field))
                return bad(opt, "not a number: " + std::string(v));
            *set = true;
            return true;
        };
        auto alphaOption = [&](bool* set, float* field) {
            if (!floatOption(set, field))
                return false;
            if (*field < kAlphaFloor || *field > kAlphaCap)
                return bad(opt, Between(kAlphaFloor, kAlphaCap) + std::string(v));
            return true;
        };

        if (arg == "--help" || arg == "-h") {
            o->help = true;
        } else if (arg == "--width" || arg == "--height") {
            if (!value(&v))
                return bad(opt, "needs a value");
            if (!ParseInt(v, 1, 8192, arg == "--width" ? &o->width : &o->height))
                return bad(opt, "must be a whole number from 1 to 8192: " + std::string(v));
        } else if (arg == "--soak") {
            if (!value(&v))
                return bad(opt, "needs a value");
            if (!ParseInt(v, 1, 100000000, &o->soak))
                return bad(opt, "must be a whole number from 1 to 100000000: " + std::string(v));
        } else if (arg == "--seed") {
            int seed = 0;
            if (!value(&v))
                return bad(opt, "needs a value");
            if (!ParseInt(v, 0, 2147483647, &seed))
                return bad(opt, "must be a whole number from 0 to 2147483647: " + std::string(v));
            o->soakSeed = static_cast<unsigned>(seed);
        } else if (arg == "--frames") {
            if (!value(&v))
                return bad(opt, "needs a value");
            if (!ParseInt(v, 1, 1000000, &o->frames))
                return bad(opt, "must be a whole number from 1 to 1000000: " + std::string(v));
        } else if (arg == "--out") {
            if (!value(&v) || v.empty())
                return bad(opt, "needs a file name");
            o->out = v;
        } else if (arg == "--report") {
            o->report = true;
        } else if (arg == "--plot") {
            if (!value(&v) || v.empty())
                return bad(opt, "needs a file name");
            o->plot = v;
        } else if (arg == "--quality") {
            if (!value(&v))
                return bad(opt, "needs a value");
            if (!ParseInt(v, 0, 100, &o->quality))
                return bad(opt, "must be a whole number from 0 to 100: " + std::string(v));
        } else if (arg == "--out-pattern") {
            if (!value(&v) || v.empty())
                return bad(opt, "needs a pattern");
            if (!ValidPattern(v))
                return bad(opt, "needs exactly one %d conversion, such as frame%04d.png: " + std::string(v));
            o->outPattern = v;
        } else if (arg == "--no-overlay") {
            o->noOverlay = true;
        } else if (arg == "--reference" || arg == "--diff") {
            if (!value(&v) || v.empty())
                return bad(opt, "needs a file name");
            (arg == "--reference" ? o->reference : o->diff) = v;
        } else if (arg == "--atlas") {
            if (!value(&v) || v.empty())
                return bad(opt, "needs a file name");
            o->atlas = v;
        } else if (arg == "--rotor") {
            if (!floatOption(&o->setRotor, &o->rotor))
                return false;
            if (o->rotor < 0 || o->rotor > 360)
                return bad(opt, "must lie between 0 and 360: " + std::string(v));
        } else if (arg == "--speed") {
            if (!floatOption(&o->setSpeed, &o->speed))
                return false;
            if (o->speed < kMinSpeed || o->speed > kAccelSpeedCap)
                return bad(opt, Between(kMinSpeed, kAccelSpeedCap) + std::string(v));
        } else if (arg == "--yaw") {
            if (!floatOption(&o->setYaw, &o->yaw))
                return false;
        } else if (arg == "--pitch") {
            if (!floatOption(&o->setPitch, &o->pitch))
                return false;
            if (o->pitch < kMinViewPitch || o->pitch > kMaxViewPitch)
                return bad(opt, Between(kMinViewPitch, kMaxViewPitch) + std::string(v));
        } else if (arg == "--distance") {
            if (!floatOption(&o->setDistance, &o->distance))
                return false;
            if (o->distance < kMinViewDistance || o->distance > kMaxViewDistance)
                return bad(opt, Between(kMinViewDistance, kMaxViewDistance) + std::string(v));
        } else if (arg == "--pan") {
            if (!floatOption(&o->setPan, &o->pan))
                return false;
        } else if (arg == "--housing-alpha") {
            if (!alphaOption(&o->setHousingAlpha, &o->housingAlpha))
                return false;
        } else if (arg == "--intake-alpha") {
            if (!alphaOption(&o->setIntakeAlpha, &o->intakeAlpha))
                return false;
        } else if (arg == "--exhaust-alpha") {
            if (!alphaOption(&o->setExhaustAlpha, &o->exhaustAlpha))
                return false;
        } else if (arg == "--accel") {
            o->accel = true;
        } else if (arg == "--strokes") {
            o->strokes = true;
        } else if (arg == "--hide") {
            if (!value(&v))
                return bad(opt, "needs a list of housing, center, intake, exhaust");
            for (std::string_view part : Split(v)) {
                if (part == "housing") o->hideHousing = true;
                else if (part == "center") o->hideCenter = true;
                else if (part == "intake") o->hideIntake = true;
                else if (part == "exhaust") o->hideExhaust = true;
                else return bad(opt, "unknown part (housing, center, intake, exhaust): " + std::string(part));
            }
        } else if (arg == "--keys") {
            if (!value(&v))
                return bad(opt, "needs a comma-separated list of keys");
            for (std::string_view key : Split(v)) {
                UINT vk = 0;
                if (!ParseKey(key, &vk))
                    return bad(opt, "unknown key (Up, Down, Left, Right, A-Z, 0-9): " + std::string(key));
                o->actions.push_back({RenderAction::Key, vk});
            }
        } else if (arg == "--command") {
            if (!value(&v))
                return bad(opt, "needs a command identifier");
            UINT id = 0;
            if (!ParseCommand(v, &id))
                return bad(opt, "unknown command: " + std::string(v));
            o->actions.push_back({RenderAction::Command, id});
        } else {
            return bad(opt.empty() ? std::string("\"\"") : opt, "unknown option (see --help)");
        }
    }
    if (!o->help && o->soak == 0 && o->out.empty() && o->outPattern.empty() && o->reference.empty() && !o->report &&
        o->plot.empty())
        return bad("--out", "no output given: use --out FILE.png, --out-pattern PATTERN, --reference FILE.png, --report or "
                            "--plot FILE.png");
    if (!o->help && !o->diff.empty() && o->reference.empty())
        return bad("--diff", "compares nothing without --reference FILE.png");
    if (o->quality >= 0 && !IsAnimationName(o->out))
        return bad("--quality", "applies to an animation only: use --out NAME.webp");
    return true;
}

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
    for (const RenderAction& a : o.actions) {
        if (a.kind == RenderAction::Key) {
            KeyAction(vs, a.code);
            ClampCamera(vs);
        } else if (const CommandEntry* e = FindCommand(a.code)) {
            if (CommandEnabled(*e, vs))
                e->handler(vs);
            else
                notCarriedOut.push_back(std::string("velkor-render: --command ") + e->name +
                                        ": disabled in the present state, as in the window; not carried out");
        }
    }
    return notCarriedOut;
}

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
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<size_t>(width) - digits.size(), zero ? '0' : ' ');
        out += digits;
        i = j;  // at the 'd'
    }
    return out;
}

bool IsAnimationName(const std::string& path)
{
    const std::string suffix = ".webp";
    if (path.size() < suffix.size())
        return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

const char* RenderUsage()
{
    // The tolerance is the image tests' own, so the text takes its numbers from there.
    char mean[16];
    std::snprintf(mean, sizeof mean, "%g", kPictureMeanDifference);
    static const std::string text = std::string(
           "Usage: velkor-render [options] --out FILE.png|FILE.webp | --out-pattern PATTERN | --reference FILE.png\n"
           "  or:  velkor-render [options] --report | --plot FILE.png\n"
           "Draws the engine as the viewer's window does (scene, then overlay) into PNG files or an animated WebP,\n"
           "without a display, and measures its working chambers from the model.\n"
           "\n"
           "Output:\n"
           "  --out FILE.png          write the last frame\n"
           "  --out FILE.webp         write every frame as one looping animation, 50 ms a frame (20 a second)\n"
           "  --quality Q             the animation lossy at quality 0 to 100 (default: lossless)\n"
           "  --out-pattern PATTERN   write every frame, e.g. frames/%04d.png (one %d conversion)\n"
           "  --width N, --height N   image size in pixels (default 700 x 540)\n"
           "  --frames N              paints to run, each ending with the frame advance (default 1)\n"
           "  --atlas PATH            texture atlas (default image.dat in the working directory)\n"
           "  --no-overlay            the scene alone: no speed text or tachometer\n"
           "  --reference FILE.png    compare the last frame with FILE.png: a channel may differ by up to ") +
        std::to_string(kPictureMaxDifference) + ",\n"
           "                          the mean over all channels by up to " + mean + " (the image tests' tolerance)\n"
           "  --diff FILE.png         with --reference, write the difference mask (grey where pixels differ)\n"
           "\n"
           "View state (applied over the defaults, before keys and commands):\n"
           "  --rotor DEG             rotor angle, 0 to 360\n"
           "  --speed V               rotor degrees per frame, " + Range("%g to %g", kMinSpeed, kAccelSpeedCap) +
           " (rpm = 10 x V)\n"
           "  --accel                 accelerator mode (tachometer)\n"
           "  --yaw DEG, --pitch DEG (" + Range("%g to %g", kMinViewPitch, kMaxViewPitch) + "), --distance D (" +
           Range("%g to %g", kMinViewDistance, kMaxViewDistance) + "), --pan X   camera\n"
           "  --hide LIST             hide parts: housing, center, intake, exhaust (comma-separated)\n"
           "  --housing-alpha A, --intake-alpha A, --exhaust-alpha A   opacities, " +
           Range("%g to %g", kAlphaFloor, kAlphaCap) + "\n"
           "  --strokes               stroke display on\n"
           "\n"
           "Input, applied in the order given:\n"
           "  --keys SEQ              key presses, e.g. Up,Up,M,C,Q (Up Down Left Right A-Z 0-9)\n"
           "  --command ID            a command by number or name, e.g. ID_STROKE_SHOW (repeatable);\n"
           "                          one the window would disable then is not carried out (a note says so)\n"
           "\n"
           "Measurement (from the model's own housing, plug and rotor meshes; no frame is drawn for it):\n"
           "  --report                one JSON object on stdout: generating radius, eccentricity, k, width,\n"
           "                          a chamber's displacement from 3 sqrt(3) e R B and from the model (largest\n"
           "                          minus smallest volume between running surface and flank, the flank's\n"
           "                          recess and the plug bores' mouths included, integrated over the width),\n"
           "                          both volumes, the compression ratio, the engine's displacement (counted\n"
           "                          as one chamber per rotor per shaft turn: 2 x the chamber's) and the first\n"
           "                          front chamber's volume and stroke at every shaft degree of a cycle (0 to\n"
           "                          1080); model units\n"
           "  --plot FILE.png         the three front chambers' volumes against the shaft angle, each stroke\n"
           "                          shaded in the mean colour of its atlas band; 1280 x 720 whatever the size\n"
           "\n"
           "Soak (no output needed; --out writes the frame after it):\n"
           "  --soak N                N frames, a command or key before each in a seeded order, checking\n"
           "                          the GL error state and every view-state range after each frame\n"
           "  --seed S                the order's seed, 0 to 2147483647 (printed)\n"
           "\n"
           "Each picture is written whole or not at all: an earlier file under the name stays as it was\n"
           "until the new one is complete. On a terminal, stderr shows which frame is being drawn.\n"
           "\n"
           "Exit status: 0 written (or soak clean, or within the reference's tolerance), 1 drawing, measuring,\n"
           "writing or the soak failed or the frame differs from the reference (one line on stderr says what and\n"
           "why), 2 bad options.\n";
    return text.c_str();
}
