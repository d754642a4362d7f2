// --design R,E,B: three finite numbers in the C locale's notation, the flank and recess the
// built-in rotor's at the design's size; the engine is built before any window, so a bad design ends the run first.
#include "app/design_option.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kOption = "--design";

std::string Refused(const std::string& what) { return std::string("velkor: ") + what; }

// The figures of "R,E,B", or why they are not three finite numbers.
Result<DesignInput> ReadFigures(std::string_view text)
{
    std::vector<double> figures;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string_view part = text.substr(from, comma == std::string_view::npos ? text.size() - from : comma - from);
        double v = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || !std::isfinite(v))
            return Fail(Refused(std::string(kOption) + ": not a finite number: " + std::string(part)));
        figures.push_back(v);
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    if (figures.size() != 3)
        return Fail(Refused(std::string(kOption) + ": needs three numbers R,E,B (generating radius, eccentricity, "
                                                   "width), e.g. 27.4,4,15: " + std::string(text)));
    return DesignWithBuiltinRotor(figures[0], figures[1], figures[2]);
}

}  // namespace

Result<std::unique_ptr<meshgen::DesignedEngine>> TakeDesignOption(int& argc, char** argv)
{
    int at = -1;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i] || std::strcmp(argv[i], kOption) != 0)
            continue;
        if (at >= 0)
            return Fail(Refused(std::string(kOption) + ": given more than once (it takes one value)"));
        at = i;
    }
    if (at < 0)
        return std::unique_ptr<meshgen::DesignedEngine>();
    if (at + 1 >= argc || !argv[at + 1])
        return Fail(Refused(std::string(kOption) + ": needs a value R,E,B"));
    const std::string text = argv[at + 1];
    const Result<DesignInput> design = ReadFigures(text);
    if (!design)
        return design.Failed();
    auto engine = meshgen::DesignedEngine::Make(*design);
    if (!engine)
        return Fail(Refused(std::string(kOption) + " " + text + ": " + engine.Reason()));
    for (int i = at; i + 2 <= argc; ++i)
        argv[i] = argv[i + 2];  // argv[argc] (null) moves down with the rest
    argc -= 2;
    return std::move(*engine);
}
