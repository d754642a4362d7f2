// The benchmarks' entry point: Google Benchmark's own flags, plus --tsv=PATH, which writes one
// line per benchmark (name, median wall ms per iteration, triangles, vertices, differing bytes,
// median CPU ms) for scripts/bench to tabulate. The console output stays as usual.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
class MedianCapture : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                m_medians.push_back(run);
        ConsoleReporter::ReportRuns(runs);
    }

    bool WriteTsv(const char* path) const
    {
        std::FILE* out = std::fopen(path, "w");
        if (!out)
            return false;
        for (const Run& run : m_medians) {
            const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            std::fprintf(out, "%s\t%.6f\t%.0f\t%.0f\t%.0f\t%.6f\n", run.run_name.function_name.c_str(),
                         run.GetAdjustedRealTime() * toMs, Counter(run, "triangles"), Counter(run, "vertices"),
                         Counter(run, "differing_bytes"), run.GetAdjustedCPUTime() * toMs);
        }
        return std::fclose(out) == 0;
    }

private:
    static double Counter(const Run& run, const char* name)
    {
        const auto it = run.counters.find(name);
        return it == run.counters.end() ? -1.0 : it->second.value;
    }

    std::vector<Run> m_medians;
};
}  // namespace

int main(int argc, char** argv)
{
    const char* tsv = nullptr;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], "--tsv=", 6) == 0)
            tsv = argv[i] + 6;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    // The overlay's text needs a GUI application for its fonts (the offscreen platform needs no
    // display). It lives for the whole run and goes before Qt's own globals do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    MedianCapture reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (tsv && !reporter.WriteTsv(tsv)) {
        std::fprintf(stderr, "velkor-bench: %s: cannot write the table\n", tsv);
        return 1;
    }
    return 0;
}
