// fork and exec with the streams sent to temporary files (no pipes, so a chatty child cannot block),
// or stderr to a pseudo-terminal whose text is read after the child has closed it.
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {
// Starts a child with redirected streams and later gathers its exit status and text. StartProgram
// prepares the descriptors, forks and returns without waiting; FinishProgram reads, reaps the
// child and closes the descriptors, so each start needs one finish, even a failed one. RunProgram
// does both in a row. A StartedProgram carries the state between them, and a pid that is not
// positive means that nothing was started.
std::string ReadAll(int fd, bool fromStart)
{
    std::string text;
    if (fromStart)
        lseek(fd, 0, SEEK_SET);
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
        if (n > 0)
            text.append(buf, static_cast<size_t>(n));
    return text;  // a terminal's master ends with EIO once the child's side is closed
}

int TempFile()
{
    char name[] = "/tmp/velkor-run-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0)
        unlink(name);
    return fd;
}
}  // namespace

StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& args, const ProgramSetup& setup)
{
    StartedProgram started;
    started.outFd = TempFile();
    int terminal = -1;
    if (setup.stderrTerminal) {
        started.errFd = posix_openpt(O_RDWR | O_NOCTTY);
        // An early return leaves pid at -1 and keeps the descriptors opened so far in started,
        // where FinishProgram closes them.
        if (started.errFd < 0 || grantpt(started.errFd) != 0 || unlockpt(started.errFd) != 0)
            return started;
        terminal = open(ptsname(started.errFd), O_RDWR | O_NOCTTY);
        started.errTerminal = true;
    } else {
        started.errFd = TempFile();
    }
    if (started.outFd < 0 || started.errFd < 0 || (setup.stderrTerminal && terminal < 0))
        return started;
    started.pid = fork();
    if (started.pid == 0) {
        switch (setup.stdoutTo) {
        case ProgramSetup::Captured: dup2(started.outFd, STDOUT_FILENO); break;
        case ProgramSetup::Closed: close(STDOUT_FILENO); break;
        case ProgramSetup::Full: {
            // Writes to /dev/full fail with ENOSPC, which shows the program a full disk.
            const int full = open("/dev/full", O_WRONLY);
            dup2(full, STDOUT_FILENO);
            break;
        }
        }
        dup2(setup.stderrTerminal ? terminal : started.errFd, STDERR_FILENO);
        if (!setup.cwd.empty() && chdir(setup.cwd.c_str()) != 0)
            _exit(126);
        for (const std::string& e : setup.env)
            putenv(const_cast<char*>(e.c_str()));  // the child's own copy of the string
        for (const ProgramLimit& l : setup.limits) {
            // Soft and hard limit are set alike, so an unprivileged program cannot raise its own
            // limit again.
            const rlimit limit{l.value, l.value};
            if (setrlimit(l.resource, &limit) != 0)
                _exit(125);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv does not search PATH, and the chdir has already happened, so a relative program
        // path is resolved against setup.cwd.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (terminal >= 0)
        close(terminal);  // the child holds the only other end: reading ends when it is gone
    return started;
}

ProgramResult FinishProgram(StartedProgram& started)
{
    ProgramResult result;
    if (started.pid <= 0) {
        result.err = "cannot start the program";
    } else {
        // A terminal buffers little, so its text is drained before the wait; a child blocked on a
        // full terminal would never exit.
        if (started.errTerminal)
            result.err = ReadAll(started.errFd, false);
        int status = 0;
        if (waitpid(started.pid, &status, 0) == started.pid)
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // The child wrote through the same open file and moved the shared offset to the end, hence
        // the rewind; after the wait the child has finished writing.
        result.out = ReadAll(started.outFd, true);
        if (!started.errTerminal)
            result.err = ReadAll(started.errFd, true);
    }
    for (int* fd : {&started.outFd, &started.errFd}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    started.pid = -1;
    return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args, const ProgramSetup& setup)
{
    StartedProgram started = StartProgram(program, args, setup);
    return FinishProgram(started);
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const std::string& cwd)
{
    ProgramSetup setup;
    setup.env = env;
    setup.cwd = cwd;
    return RunProgram(program, args, setup);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
