// Runs a built program as a child process for the reliability tests: arguments, extra environment
// and working directory in; exit status and both output streams out. No shell is involved, so
// arguments reach the program byte for byte.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;     // exit status, or 128 + signal number when a signal ended it
    std::string out;     // standard output
    std::string err;     // standard error
};

// env entries are "NAME=value" and are added to (or override) this process's environment.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {}, const std::string& cwd = {});

// The lines of a text, without their line breaks; a last line without a break counts too.
std::vector<std::string> Lines(const std::string& text);
