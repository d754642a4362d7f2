// velkor-render-runs: velkor-render as users run it, two builds side by side. Each round runs
// both builds on each view (the default one, and the stroke display), alternating which goes
// first, every run a process of its own: once with one frame (start-up, the frame and its PNG)
// and once with FRAMES more, so that the difference is what the extra frames cost. Measured from
// outside: the wall time, the CPU time and page faults of the process (wait4), its peak resident
// size. The last frames' pictures of both builds must be the same bytes. Prints a table of medians
// over the rounds, with their range; --markdown writes the same as a section of docs/PERFORMANCE.md.
// The environment (taskset, LP_NUM_THREADS) is the caller's: children inherit it.
//   velkor-render-runs --before BIN --after BIN [--rounds N] [--frames N] [--atlas FILE]
//                      [--work DIR] [--markdown FILE]
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/io/save_file.h"

extern char** environ;

namespace {
struct Options {
    std::string before, after;
    int rounds = 5;
    int frames = 200;
    std::string atlas = "image.dat";
    std::string work = ".";
    std::string markdown;
};

struct View {
    const char* name;
    std::vector<std::string> args;
};

// One process's figures.
struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    long faults = 0;   // minor and major
    long peakKiB = 0;  // peak resident size
};

// Per frame beyond the first, from a short and a long run of one build and view.
struct Sample {
    double wallMs, cpuMs, faults;
    long peakKiB;
};

[[noreturn]] void Die(const std::string& why)
{
    std::fprintf(stderr, "velkor-render-runs: %s\n", why.c_str());
    std::exit(1);
}

double Ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Runs the program to its end; its stderr goes to `log`, shown when it fails.
Run Spawn(const std::vector<std::string>& argv, const std::string& log)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        Die(argv[0] + ": " + std::strerror(spawned));
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        Die(argv[0] + ": " + std::strerror(errno));
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(log);
        std::string line;
        std::getline(in, line);
        Die(argv[0] + " failed" + (line.empty() ? std::string() : ": " + line));
    }
    Run r;
    r.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    r.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    r.faults = usage.ru_minflt + usage.ru_majflt;
    r.peakKiB = usage.ru_maxrss;
    return r;
}

std::string ReadAll(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in.good() && !in.eof())
        Die(name + ": cannot read it back");
    return bytes;
}

struct Range {
    double median, low, high;
};

// The median (of an even count, the mean of the middle two), the least and the most.
Range Over(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

bool ParseOptions(int argc, char** argv, Options* o)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--before")
            o->before = value;
        else if (name == "--after")
            o->after = value;
        else if (name == "--rounds")
            o->rounds = std::atoi(value.c_str());
        else if (name == "--frames")
            o->frames = std::atoi(value.c_str());
        else if (name == "--atlas")
            o->atlas = value;
        else if (name == "--work")
            o->work = value;
        else if (name == "--markdown")
            o->markdown = value;
        else
            return false;
    }
    return argc % 2 == 1 && !o->before.empty() && !o->after.empty() && o->rounds > 0 && o->frames > 0;
}

// The CPUs this process may run on, and llvmpipe's thread setting, as the table's heading says them.
std::string Setting()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : -1;
    const char* threads = std::getenv("LP_NUM_THREADS");
    return std::to_string(cpus) + " CPUs, LP_NUM_THREADS=" + (threads ? threads : "(unset)");
}
}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, &o)) {
        std::fprintf(stderr, "usage: velkor-render-runs --before BIN --after BIN [--rounds N] [--frames N] "
                             "[--atlas FILE] [--work DIR] [--markdown FILE]\n");
        return 2;
    }
    const View views[] = {{"default view", {}}, {"stroke display", {"--strokes"}}};
    const std::string builds[] = {o.before, o.after};
    // samples[view][build]
    std::vector<Sample> samples[2][2];
    bool same = true;
    for (int round = 0; round < o.rounds; ++round) {
        for (int v = 0; v < 2; ++v) {
            std::string picture[2];
            for (int k = 0; k < 2; ++k) {
                const int b = (round + v + k) % 2;  // each build goes first as often as the other
                const std::string png = o.work + "/run-" + std::to_string(b) + ".png";
                const std::string log = o.work + "/run-" + std::to_string(b) + ".log";
                std::vector<std::string> argv = {builds[b], "--atlas", o.atlas, "--out", png};
                argv.insert(argv.end(), views[v].args.begin(), views[v].args.end());
                std::vector<std::string> one = argv, many = argv;
                one.insert(one.end(), {"--frames", "1"});
                many.insert(many.end(), {"--frames", std::to_string(o.frames + 1)});
                const Run first = Spawn(one, log);
                const Run all = Spawn(many, log);
                picture[b] = ReadAll(png);
                samples[v][b].push_back({(all.wallMs - first.wallMs) / o.frames, (all.cpuMs - first.cpuMs) / o.frames,
                                         double(all.faults - first.faults) / o.frames, all.peakKiB});
            }
            same = same && picture[0] == picture[1];
        }
    }

    std::string table;
    char line[512];
    std::snprintf(line, sizeof line,
                  "velkor-render at 700 x 540, %d frames after the first, %d rounds alternating the builds (%s).\n"
                  "Medians over the rounds, the range in brackets; time and faults per frame, the peak resident\n"
                  "size of the long run.\n\n",
                  o.frames, o.rounds, Setting().c_str());
    table += line;
    table += "| view | build | wall ms a frame | CPU ms a frame | page faults a frame | peak resident MiB |\n";
    table += "|---|---|---|---|---|---|\n";
    for (int v = 0; v < 2; ++v) {
        for (int b = 0; b < 2; ++b) {
            std::vector<double> wall, cpu, faults, peak;
            for (const Sample& s : samples[v][b]) {
                wall.push_back(s.wallMs);
                cpu.push_back(s.cpuMs);
                faults.push_back(s.faults);
                peak.push_back(s.peakKiB / 1024.0);
            }
            const Range w = Over(wall), c = Over(cpu), f = Over(faults), p = Over(peak);
            std::snprintf(line, sizeof line,
                          "| %s | %s | %.2f (%.2f to %.2f) | %.2f (%.2f to %.2f) | %.0f (%.0f to %.0f) | %.1f (%.1f to "
                          "%.1f) |\n",
                          views[v].name, b == 0 ? "before" : "after", w.median, w.low, w.high, c.median, c.low, c.high,
                          f.median, f.low, f.high, p.median, p.low, p.high);
            table += line;
        }
        // The change, round by round: each round's after against its own before.
        std::vector<double> change;
        for (int r = 0; r < o.rounds; ++r)
            change.push_back(100.0 * (1.0 - samples[v][1][r].wallMs / samples[v][0][r].wallMs));
        const Range d = Over(change);
        std::snprintf(line, sizeof line, "| %s | after's wall time shorter by | %.0f %% (%.0f to %.0f) | | | |\n",
                      views[v].name, d.median, d.low, d.high);
        table += line;
    }
    table += same ? "\nThe last frames' pictures of both builds are the same bytes.\n"
                  : "\nThe last frames' pictures of the two builds differ.\n";
    std::fputs(table.c_str(), stdout);
    if (!o.markdown.empty()) {
        if (const Result<void> saved = SaveFileWhole(o.markdown, table.data(), table.size()); !saved)
            Die(o.markdown + ": " + saved.Reason());
    }
    return same ? 0 : 1;
}
