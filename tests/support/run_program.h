// Runs a built program as a child process for the tests of the command-line programs: arguments,
// extra environment, working directory, resource limits and where its standard streams go in;
// exit status and both output streams out. No shell is involved, so arguments reach the program byte for byte.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;  // exit status, or 128 + signal number when a signal ended it
    std::string out;  // standard output
    std::string err;  // standard error
};

struct ProgramLimit {
    int resource;  // RLIMIT_FSIZE, RLIMIT_AS, ...
    rlim_t value;
};

struct ProgramSetup {
    std::vector<std::string> env;      // "NAME=value", added to (or overriding) this environment
    std::string cwd;                   // empty: this process's
    std::vector<ProgramLimit> limits;  // set in the child before it starts
    enum Stdout { Captured, Closed, Full } stdoutTo = Captured;  // Full: /dev/full
    bool stderrTerminal = false;  // a pseudo-terminal instead of a file (its text is still captured)
};

// A started child; FinishProgram waits for it and collects what it wrote.
struct StartedProgram {
    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
    bool errTerminal = false;
};

StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const ProgramSetup& setup);
ProgramResult FinishProgram(StartedProgram& started);

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args, const ProgramSetup& setup);
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {}, const std::string& cwd = {});

// The lines of a text, without their line breaks; a last line without a break counts too.
std::vector<std::string> Lines(const std::string& text);
