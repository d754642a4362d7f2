// --design R,E,B: three finite numbers in the C locale's notation; --flank-inset D and
// --recess-volume V beside it, each a finite number, else the built-in rotor's at the design's size.
// The engine is built before any window, so a bad design ends the run first.
#include "app/design_option.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/rotor_design.h"

namespace {

constexpr const char* kOption = "--design";
constexpr const char* kFlankInset = "--flank-inset";
constexpr const char* kRecessVolume = "--recess-volume";

std::string Refused(const std::string& what) { return std::string("velkor: ") + what; }

// A finite number in the C locale's notation, the whole text of it.
bool ReadNumber(std::string_view text, double* v)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *v);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(*v);
}

// The figures of "R,E,B", or why they are not three finite numbers.
Result<DesignInput> ReadFigures(std::string_view text)
{
    static const char* const kNames[] = {"the generating radius R", "the eccentricity E", "the width B"};
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string_view::npos ? text.size() - from : comma - from));
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    if (parts.size() != 3)
        return Fail(Refused(std::string(kOption) +
                            ": needs three numbers R,E,B (generating radius, eccentricity, "
                            "width), e.g. 27.4,4,15: " +
                            std::string(text)));
    double figures[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].empty())
            return Fail(Refused(std::string(kOption) + ": " + kNames[i] + " is empty: " + std::string(text)));
        if (!ReadNumber(parts[i], &figures[i]))
            return Fail(Refused(std::string(kOption) + ": not a finite number: " + std::string(parts[i])));
    }
    return DesignWithBuiltinRotor(figures[0], figures[1], figures[2]);
}

// One of the viewer's own options: where it stands in argv (-1: not given), or why it is refused.
Result<int> FindOption(int argc, char** argv, const char* name, const char* metavariable)
{
    int at = -1;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i] || std::strcmp(argv[i], name) != 0)
            continue;
        if (at >= 0)
            return Fail(Refused(std::string(name) + ": given more than once (it takes one value)"));
        at = i;
    }
    if (at >= 0 && (at + 1 >= argc || !argv[at + 1]))
        return Fail(Refused(std::string(name) + ": needs a value " + metavariable));
    return at;
}

}  // namespace

Result<std::unique_ptr<meshgen::DesignedEngine>> TakeDesignOption(int& argc, char** argv)
{
    const Result<int> at = FindOption(argc, argv, kOption, "R,E,B");
    const Result<int> inset = FindOption(argc, argv, kFlankInset, "D");
    const Result<int> recess = FindOption(argc, argv, kRecessVolume, "V");
    for (const Result<int>* found : {&at, &inset, &recess})
        if (!*found)
            return found->Failed();
    if (*at < 0) {
        for (const auto& [where, name] : {std::pair{*inset, kFlankInset}, std::pair{*recess, kRecessVolume}})
            if (where >= 0)
                return Fail(Refused(std::string(name) + ": applies only with --design R,E,B (the built-in rotor's "
                                                        "flank is its own)"));
        return std::unique_ptr<meshgen::DesignedEngine>();
    }
    Result<DesignInput> design = ReadFigures(argv[*at + 1]);
    if (!design)
        return design.Failed();
    for (const auto& [where, name, figure] : {std::tuple{*inset, kFlankInset, &design->flankInset},
                                              std::tuple{*recess, kRecessVolume, &design->recessVolume}})
        if (where >= 0 && !ReadNumber(argv[where + 1], figure))
            return Fail(Refused(std::string(name) + ": not a finite number: " + argv[where + 1]));
    DesignInputPart part = DesignInputPart::Figures;
    const Result<RotorDesign> rotor = RotorDesign::Make(*design, &part);
    auto engine = meshgen::DesignedEngine::Make(*design);
    if (!engine)
        return Fail(
            Refused(DesignRefusalLine(*design, *inset >= 0, *recess >= 0, rotor ? engine.Reason() : rotor.Reason(),
                                      rotor ? DesignInputPart::Figures : part)));
    // The options and their values leave argv, the last first so that the earlier places hold;
    // argv[argc] (null) moves down with the rest.
    std::vector<int> taken;
    for (int where : {*at, *inset, *recess})
        if (where >= 0)
            taken.push_back(where);
    std::sort(taken.rbegin(), taken.rend());
    for (int where : taken) {
        for (int i = where; i + 2 <= argc; ++i)
            argv[i] = argv[i + 2];
        argc -= 2;
    }
    return std::move(*engine);
}
