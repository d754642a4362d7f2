// The command line of velkor-render: what to draw (the view state to set, keys and commands to
// apply, frames to run) and where to write it. Parsing is separate so it can be tested and fuzzed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ideal_cycle.h"
#include "analysis/rotor_design.h"
#include "analysis/units.h"
#include "base/result.h"
#include "engine/view_state.h"

struct RenderAction {
    enum Kind { Key, Command } kind;
    UINT code;  // virtual-key code or command identifier
};

struct RenderOptions {
    int width = 700;
    int height = 540;
    int frames = 1;
    std::string out;         // one PNG: the last frame; a name ending in .webp: every frame, animated
    std::string outPattern;  // one PNG per frame, a single %d conversion such as %04d
    std::string atlas;       // empty: not given, FindDefaultAtlas chooses
    bool noOverlay = false;  // paint the scene alone
    std::string reference;   // compare the last frame with this PNG
    std::string diff;        // with a reference: write the difference mask here
    bool help = false;
    bool report = false;        // the engine's measured figures as JSON on stdout
    std::string plot;           // the chamber volume plot (PNG, 1280 x 720)
    std::string plotPv;         // the ideal cycle's pressure-volume plot (PNG, 1280 x 720)
    std::string plotPorts;      // the ports' open areas against the shaft angle (PNG, 1280 x 720)
    std::string plotTorque;     // the gas torque against the shaft angle (PNG, 1280 x 720)
    OptionalScale scale;        // millimetres per model unit: physical units beside the model's
    std::optional<double> rpm;  // the shaft speed the report's figures at a speed are for
    CycleSettings cycle;        // the ideal cycle of the report and the p-V plot
    bool setIntakePressure = false, setExponent = false, setPressureRise = false;  // given on the command line
    std::optional<double> heatJoules;  // the heat per charge in joules (needs the scale; excludes --pressure-rise)
    int quality = -1;                  // an animation's lossy quality, 0 to 100; -1 lossless
    int effort = -1;                   // an animation's encoding effort, 0 to 6; -1 the default
    // Design mode: --report and --plot answer for an engine of these figures, computed from its
    // trochoid; the flank's figures only with a design.
    bool design = false;
    DesignInput designInput = kBuiltinDesign;
    bool setFlankInset = false, setRecessVolume = false;
    // Exports: the parts as drawn at the view state, and the housing's and rotor's profiles.
    std::string exportMesh;        // one file of every drawn part: .stl, .obj (with .mtl), .gltf (with .bin), .glb
    std::string exportParts;       // a folder: each drawn part as its own binary STL
    std::string exportProfile;     // the profiles: .dxf or .svg
    int soak = 0;                  // frames of the soak run before any output (0: none)
    unsigned soakSeed = 20261218;  // the soak's input order

    // View state settings, applied over the defaults before any key or command.
    bool setRotor = false, setSpeed = false, setYaw = false, setPitch = false, setDistance = false, setPan = false;
    float rotor = 0, speed = 0, yaw = 0, pitch = 0, distance = 0, pan = 0;
    bool accel = false;
    bool strokes = false;
    bool hideHousing = false, hideCenter = false, hideIntake = false, hideExhaust = false;
    bool setHousingAlpha = false, setIntakeAlpha = false, setExhaustAlpha = false;
    float housingAlpha = 1, intakeAlpha = 1, exhaustAlpha = 1;

    std::vector<RenderAction> actions;  // keys and commands in command-line order
};

// Parses argv[1..]. A bad option or value fails with a one-line message naming it.
Result<RenderOptions> ParseRenderOptions(int argc, const char* const* argv);

// Whether every output names a file apart from the inputs (the reference, the atlas) and from the
// other outputs; if not, fails with the line that says which. Parsing leaves the files alone; this
// looks at them.
Result<void> OutputsApartFromInputs(const RenderOptions& options);

// Applies the settings and then the actions (each key followed by the camera clamp, as a key press;
// each command only where the window's update rule leaves it enabled in the state of that moment).
// Returns one line for each command not carried out, naming it.
std::vector<std::string> ApplyRenderOptions(const RenderOptions& options, ViewState& vs);

// The file name of frame `index` under a pattern holding one %d conversion (flags and width allowed).
// The pattern was validated by the parser; it is never handed to printf.
std::string FrameFileName(const std::string& pattern, int index);

// Whether a name ends in `suffix`, in any letter case.
bool HasSuffix(std::string_view name, std::string_view suffix);

// Whether an output name asks for an animation: it ends in .webp, in any case.
bool IsAnimationName(const std::string& path);

// --help: the usage lines, then every option of the table with its range and default.
const char* RenderUsage();
