// The list of golden states, read from its file and applied through velkor-render's own parser.
#include "tests/support/golden_states.h"

#include <fstream>
#include <sstream>

#include "tools/render/options/render_options.h"

#ifndef VELKOR_GOLDEN_STATES
#error "VELKOR_GOLDEN_STATES must name tests/golden/golden_states.txt"
#endif

// Reads the list of named states, one per line, and turns one entry into a view state or a
// designed engine. Both lookups go through GoldenOptions, which rereads the file on each call and
// rebuilds a velkor-render command line, so a state's options pass through that program's parser.
// A failure comes back as null with a reason naming the state.
std::vector<GoldenState> GoldenStates()
{
    std::vector<GoldenState> states;
    std::ifstream in(VELKOR_GOLDEN_STATES);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // Words split at whitespace with no quoting, so an option's value cannot contain a space:
        // "name --design 27.4,4,15" gives the name and two args.
        std::istringstream words(line);
        GoldenState state;
        words >> state.name;
        for (std::string word; words >> word;)
            state.args.push_back(word);
        states.push_back(std::move(state));
    }
    return states;
}

namespace {
// The options of the golden state `name` as the suite gives them to velkor-render (tests/tools).
bool GoldenOptions(const std::string& name, RenderOptions* options, std::string* reason)
{
    for (const GoldenState& state : GoldenStates()) {
        if (state.name != name)
            continue;
        const std::string golden = std::string(VELKOR_GOLDEN_DIR) + "/" + name + ".png";
        // argv only borrows the characters of golden and state.args, so both must stay alive until
        // the parse returns.
        std::vector<const char*> argv = {"velkor-render", "--no-overlay", "--reference", golden.c_str()};
        for (const std::string& arg : state.args)
            argv.push_back(arg.c_str());
        Result<RenderOptions> parsed = ParseRenderOptions(static_cast<int>(argv.size()), argv.data());
        if (!parsed) {
            *reason = name + ": " + parsed.Reason();
            return false;
        }
        *options = std::move(*parsed);
        return true;
    }
    *reason = "no golden state " + name + " in " VELKOR_GOLDEN_STATES;
    return false;
}
}  // namespace

std::unique_ptr<ViewState> GoldenViewState(const std::string& name, std::string* reason)
{
    RenderOptions options;
    if (!GoldenOptions(name, &options, reason))
        return nullptr;
    std::unique_ptr<ViewState> vs = NewViewState();
    if (const std::vector<std::string> refused = ApplyRenderOptions(options, *vs); !refused.empty()) {
        *reason = name + ": " + refused.front();
        return nullptr;
    }
    return vs;
}

std::unique_ptr<meshgen::DesignedEngine> GoldenDesignedEngine(const std::string& name, std::string* reason)
{
    RenderOptions options;
    // A state without --design also ends here, but with *reason untouched. That tells the built-in
    // engine from a failure, provided the caller passes an empty string.
    if (!GoldenOptions(name, &options, reason) || !options.design)
        return nullptr;
    auto engine = meshgen::DesignedEngine::Make(options.designInput);
    if (!engine) {
        *reason = name + ": " + engine.Reason();
        return nullptr;
    }
    return std::move(*engine);
}
