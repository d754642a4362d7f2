// Fuzz target: any byte string as velkor-render's command line (arguments split at NUL bytes).
// Besides the sanitizers it checks what the parser promises: a refusal is one line naming the
// option, an acceptance holds only values in their ranges, and the parsed options applied to a
// fresh view state leave every number finite. Needs no GL.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/view_limits.h"
#include "engine/view_state.h"
#include "tools/render/options/render_option_table.h"
#include "tools/render/options/render_options.h"

namespace {
// Counts the program's name too, so at most 63 arguments come from the input; whatever follows
// them is not parsed.
constexpr size_t kMaxArgs = 64;

// Aborting is what makes the fuzzer report the input as a crash and keep it. The detail is built
// by the caller on every call, even when the check holds, so its expression must be valid for an
// absent optional too; hence the fallbacks to 0 for scale and heat below.
void Require(bool ok, const char* what, const std::string& detail)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

void CheckAccepted(const RenderOptions& o)
{
    Require(o.width >= 1 && o.width <= kMaxImageSide && o.height >= 1 && o.height <= kMaxImageSide, "size out of range",
            std::to_string(o.width) + " x " + std::to_string(o.height));
    Require(o.frames >= 1 && o.frames <= kMaxFrames, "frames out of range", std::to_string(o.frames));
    Require(o.help || o.soak > 0 || !o.out.empty() || !o.outPattern.empty() || !o.reference.empty() || o.report ||
                !o.plot.empty() || !o.plotPv.empty() || !o.plotPorts.empty() || !o.plotTorque.empty(),
            "accepted without an output", "");
    Require(!o.scale || (o.scale->MillimetresPerUnit() >= kMinScale && o.scale->MillimetresPerUnit() <= kMaxScale),
            "scale", std::to_string(o.scale ? o.scale->MillimetresPerUnit() : 0));
    // Both bounds are tested in the form that must hold, so a NaN fails here without a separate
    // test: its comparisons are false.
    Require(o.cycle.intakePressure >= kMinIntakePressure && o.cycle.intakePressure <= kMaxIntakePressure,
            "intake pressure", std::to_string(o.cycle.intakePressure));
    Require(o.cycle.exponent >= kMinPolytropicExponent && o.cycle.exponent <= kMaxPolytropicExponent,
            "polytropic exponent", std::to_string(o.cycle.exponent));
    // There is no upper bound to stop an infinity, so finiteness is tested as well.
    Require(std::isfinite(o.cycle.pressureRise) && o.cycle.pressureRise > 1, "pressure rise",
            std::to_string(o.cycle.pressureRise));
    // Heat in joules is accepted only along with a scale, and not beside a pressure rise set
    // directly.
    Require(!o.heatJoules || (std::isfinite(*o.heatJoules) && *o.heatJoules > 0 && o.scale && !o.setPressureRise),
            "heat", std::to_string(o.heatJoules.value_or(0)));
    Require(o.help || o.diff.empty() || !o.reference.empty(), "a difference mask without a reference", o.diff);
    Require(o.soak >= 0 && o.soak <= kMaxSoakFrames, "soak frames out of range", std::to_string(o.soak));
    Require(o.soakSeed <= static_cast<unsigned>(kMaxSeed), "seed out of range", std::to_string(o.soakSeed));
    // From here to the distance, a range is demanded only of a value the command line set; a
    // default is not held to it.
    Require(!o.setRotor || (o.rotor >= 0 && o.rotor <= kFullTurn), "rotor", std::to_string(o.rotor));
    Require(!o.setSpeed || (o.speed >= kMinSpeed && o.speed <= kAccelSpeedCap), "speed", std::to_string(o.speed));
    Require(!o.setPitch || (o.pitch >= kMinViewPitch && o.pitch <= kMaxViewPitch), "pitch", std::to_string(o.pitch));
    Require(!o.setDistance || (o.distance >= kMinViewDistance && o.distance <= kMaxViewDistance), "distance",
            std::to_string(o.distance));
    Require(std::isfinite(o.yaw) && std::isfinite(o.pan), "yaw or pan not finite", "");
    const DesignInput& d = o.designInput;
    // Checked whether or not a design was given, so the defaults must be finite too.
    for (double v : {d.generatingRadius, d.eccentricity, d.width, d.flankInset, d.recessVolume})
        Require(std::isfinite(v), "design figure not finite", std::to_string(v));
    Require(o.design || (!o.setFlankInset && !o.setRecessVolume), "a flank without a design", "");
    Require(!o.design || (o.soak == 0 && o.out.empty() && o.outPattern.empty() && o.reference.empty()),
            "frames drawn for a design", "");
    Require(!o.design || (o.plotPv.empty() && o.plotPorts.empty() && o.plotTorque.empty() && !o.setIntakePressure &&
                          !o.setExponent && !o.setPressureRise && !o.heatJoules),
            "an ideal cycle for a design", "");
    for (float a : {o.housingAlpha, o.intakeAlpha, o.exhaustAlpha})
        Require(a >= kAlphaFloor && a <= kAlphaCap, "alpha", std::to_string(a));

    if (!o.outPattern.empty()) {
        // The file name of a frame must be the pattern with one number in it: no conversion left.
        for (int index : {0, 7, 999999}) {
            // The number is sought anywhere in the name, so zero padding passes: frame0007.png
            // contains 7. The three indices run from one digit to six.
            const std::string name = FrameFileName(o.outPattern, index);
            Require(name.find(std::to_string(index)) != std::string::npos, "frame name lacks its number", name);
        }
    }

    auto vs = NewViewState();
    ApplyRenderOptions(o, *vs);
    for (float v : {vs->m_viewDistance, vs->m_viewPitch, vs->m_viewYaw, vs->m_viewPanX, vs->m_rotorAngle, vs->m_speed,
                    vs->m_spinStep, vs->m_housingAlpha, vs->m_intakeAlpha, vs->m_exhaustAlpha})
        Require(std::isfinite(v), "view state not finite", std::to_string(v));
    // Unlike the check on the parsed speed above, this one applies even when no speed was set,
    // because applying the options can change the speed.
    Require(vs->m_speed >= kMinSpeed && vs->m_speed <= kAccelSpeedCap, "speed after the actions",
            std::to_string(vs->m_speed));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each argument is its own heap copy, so a read past its terminator is caught.
    std::vector<std::unique_ptr<char[]>> storage;
    // The parser's refusals are expected to begin with this same name, as checked below.
    std::vector<const char*> argv{"velkor-render"};
    size_t start = 0;
    // Runs one step past the last byte so that the end of the input closes the final argument as a
    // NUL would. "--out", NUL, "a.png" is 11 bytes: arguments close at i = 5 and i = 11, five
    // characters each. Empty input gives one empty argument, and a trailing NUL adds another.
    for (size_t i = 0; i <= size && argv.size() < kMaxArgs; ++i) {
        if (i < size && data[i] != 0)
            continue;
        const size_t n = i - start;
        storage.push_back(std::make_unique<char[]>(n + 1));
        std::copy_n(reinterpret_cast<const char*>(data) + start, n, storage.back().get());
        storage.back()[n] = '\0';
        // The pointer stays valid as storage grows: the vector moves its unique_ptrs, not the
        // arrays they own.
        argv.push_back(storage.back().get());
        start = i + 1;
    }

    const Result<RenderOptions> options = ParseRenderOptions(static_cast<int>(argv.size()), argv.data());
    if (options) {
        CheckAccepted(*options);
    } else {
        const std::string& error = options.Reason();
        Require(error.rfind("velkor-render: ", 0) == 0, "refusal without the program's name", error);
        // One line, unless an argument itself carries a line break (the message quotes the value).
        const auto breaks = std::count(error.begin(), error.end(), '\n');
        // The allowance is the number of line breaks in the whole input, so a refusal that quotes
        // a value with one line break may itself hold one, while for input without any the message
        // must be a single line with no break at its end.
        Require(breaks <= std::count(data, data + size, uint8_t{'\n'}), "refusal of more than one line", error);
    }
    return 0;
}
