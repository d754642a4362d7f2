// The soak loop and the range check of the view state. The order of inputs comes from std::mt19937
// and an own Fisher-Yates shuffle (std::shuffle differs between libraries), so a seed names the
// same run everywhere.
#include "tools/render/soak.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/commands.h"
#include "engine/input.h"
#include "engine/view_limits.h"

namespace {
bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

Failure Describe(const char* field, double value)
{
    char line[96];
    std::snprintf(line, sizeof line, "%s = %.9g", field, value);
    return Fail(line);
}

// No GL error pending, or the pending ones, oldest first ("GL error 0x0501, 0x0502"). A lost
// context may report an error on every call, hence the bound.
Result<void> NoGLError()
{
    std::string errors;
    GLenum e = GL_NO_ERROR;
    for (int n = 0; n < 8 && (e = glGetError()) != GL_NO_ERROR; ++n) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(e));
        errors += (errors.empty() ? "GL error " : ", ") + std::string(hex);
    }
    if (errors.empty())
        return Done();
    return Fail(errors);
}
}  // namespace

std::vector<SoakInput> SoakInputs()
{
    std::vector<SoakInput> inputs;
    for (const CommandEntry& e : CommandTable())
        inputs.push_back({SoakInput::Command, e.id, e.name});
    static const struct {
        UINT vk;
        const char* name;
    } keys[] = {
        {VK_UP, "key Up"}, {VK_DOWN, "key Down"}, {'X', "key X"}, {VK_RIGHT, "key Right"}, {VK_LEFT, "key Left"},
        {'D', "key D"},    {'F', "key F"},        {'G', "key G"}, {'H', "key H"},          {'S', "key S"},
        {'A', "key A"},    {'Q', "key Q"},        {'Z', "key Z"}, {'0', "key 0"},          {'L', "key L"},
        {'J', "key J"},    {'K', "key K"},        {'P', "key P"}, {'O', "key O"},          {'M', "key M"},
        {'C', "key C"},    {'R', "key R"},        {'5', "key 5"}, {'6', "key 6"},          {VK_NUMPAD0, "keypad 0"},
    };
    for (const auto& k : keys)
        inputs.push_back({SoakInput::Key, k.vk, k.name});
    return inputs;
}

namespace {
// How far a yaw lies outside [0, 360].
float OutsideATurn(float yaw) { return yaw < 0 ? -yaw : yaw > kFullTurn ? yaw - kFullTurn : 0; }
}  // namespace

Result<void> ViewStateInRange(const ViewState& vs, float startYaw)
{
    const struct {
        const char* name;
        float value, lo, hi;
    } ranges[] = {
        {"m_speed", vs.m_speed, kMinSpeed, kAccelSpeedCap},
        {"m_housingAlpha", vs.m_housingAlpha, kAlphaFloor, kAlphaCap},
        {"m_intakeAlpha", vs.m_intakeAlpha, kAlphaFloor, kAlphaCap},
        {"m_exhaustAlpha", vs.m_exhaustAlpha, kAlphaFloor, kAlphaCap},
        {"m_viewDistance", vs.m_viewDistance, kMinViewDistance, kMaxViewDistance},
        {"m_viewPitch", vs.m_viewPitch, kMinViewPitch, kMaxViewPitch},
        {"m_rotorAngle", vs.m_rotorAngle, 0.0f, kFullTurn},
        {"m_shaftAngle", vs.m_shaftAngle, 0.0f, kFullTurn},
    };
    for (const auto& r : ranges)
        if (!InRange(r.value, r.lo, r.hi))
            return Describe(r.name, r.value);
    // A reset leaves the yaw at kDefaultViewYaw until the next clamp; otherwise one wrap step keeps
    // it in a turn.
    if (!(InRange(vs.m_viewYaw, 0.0f, kFullTurn) || vs.m_viewYaw == kDefaultViewYaw ||
          (std::isfinite(vs.m_viewYaw) && OutsideATurn(vs.m_viewYaw) <= OutsideATurn(startYaw))))
        return Describe("m_viewYaw", vs.m_viewYaw);
    if (!std::isfinite(vs.m_viewPanX))
        return Describe("m_viewPanX", vs.m_viewPanX);
    // Stepped up only while below the cap, so one step past it at most. P also steps a stopped spin up
    // from 0 (0.1, 0.2, ...), so small rates below the floor that O stops at are reachable too.
    if (!(std::isfinite(vs.m_spinStep) && vs.m_spinStep >= 0.0f && vs.m_spinStep < kSpinStepCap + kSpinStepDelta))
        return Describe("m_spinStep", vs.m_spinStep);
    if (vs.m_spinDir < -1 || vs.m_spinDir > 1)
        return Describe("m_spinDir", vs.m_spinDir);

    const struct {
        const char* name;
        int32_t value;
    } flags[] = {
        {"m_accelMode", vs.m_accelMode},           {"m_showAngles", vs.m_showAngles},
        {"m_gaugeHighlight", vs.m_gaugeHighlight}, {"m_showStrokes", vs.m_showStrokes},
        {"m_showIntakeFlow", vs.m_showIntakeFlow}, {"m_showExhaustFlow", vs.m_showExhaustFlow},
        {"m_showHousing", vs.m_showHousing},       {"m_showCenterHousing", vs.m_showCenterHousing},
        {"m_showExhaust", vs.m_showExhaust},       {"m_showIntake", vs.m_showIntake},
    };
    for (const auto& f : flags)
        if (f.value != 0 && f.value != 1)
            return Describe(f.name, f.value);

    if (!std::memchr(vs.m_speedText, '\0', sizeof vs.m_speedText))
        return Fail("m_speedText has no terminating NUL");
    for (int c = 0; c < kChamberCount; ++c)
        for (int p = 0; p < kChamberPoints; ++p)
            for (int k = 0; k < 2; ++k)
                if (!std::isfinite(vs.m_chamberHousingPts[c][p][k]) || !std::isfinite(vs.m_chamberFlankPts[c][p][k]))
                    return Fail("chamber outline " + std::to_string(c) + " point " + std::to_string(p) + " not finite");
    return Done();
}

bool RunSoak(ViewState& vs, long frames, uint32_t seed, const std::function<void(ViewState&)>& drawFrame,
             std::FILE* out)
{
    std::fprintf(out, "soak: %ld frames, seed %u\n", frames, seed);
    const float startYaw = vs.m_viewYaw;  // as the options set it
    std::mt19937 rng(seed);
    std::vector<SoakInput> order = SoakInputs();
    size_t next = order.size();
    for (long frame = 0; frame < frames; ++frame) {
        if (next == order.size()) {
            for (size_t i = order.size() - 1; i > 0; --i)
                std::swap(order[i], order[rng() % (i + 1)]);
            next = 0;
        }
        const SoakInput& input = order[next++];
        if (input.kind == SoakInput::Key) {
            KeyAction(vs, input.code);
            ClampCamera(vs);
        } else {
            FindCommand(input.code)->handler(vs);
        }

        drawFrame(vs);

        Result<void> clean = NoGLError();
        if (clean)
            clean = ViewStateInRange(vs, startYaw);
        if (!clean) {
            std::fprintf(out, "soak: FAULT at frame %ld after %s (seed %u): %s\n", frame, input.name, seed,
                         clean.Reason().c_str());
            return false;
        }
    }
    std::fprintf(out, "soak: clean after %ld frames (seed %u)\n", frames, seed);
    return true;
}
