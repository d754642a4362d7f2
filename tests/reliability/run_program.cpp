// fork and exec with the streams sent to temporary files (no pipes, so a chatty child cannot block).
#include "tests/reliability/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {
// Runs a program to completion and returns its exit status with everything it printed. RunProgram
// points the child's stdout and stderr at two temporary files, waits for the child to end, then
// reads both back through ReadAll. Lines separately splits text into lines.
std::string ReadAll(int fd)
{
    std::string text;
    // The child writes through duplicates that share this offset, so without the rewind reading
    // would start at the end.
    lseek(fd, 0, SEEK_SET);
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    return text;
}

int TempFile()
{
    char name[] = "/tmp/velkor-run-XXXXXX";
    const int fd = mkstemp(name);
    // The open descriptor keeps the nameless file alive; closing the last one frees it.
    if (fd >= 0)
        unlink(name);
    return fd;
}
}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const std::string& cwd)
{
    ProgramResult result;
    const int outFd = TempFile(), errFd = TempFile();
    if (outFd < 0 || errFd < 0) {
        result.err = "cannot make a temporary file";
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        // Precedes execv, so a relative program path resolves against cwd.
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));  // the child's own copy of the string
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the atexit handlers inherited from the parent.
        _exit(127);
    }
    int status = 0;
    // Death by signal 9 gives 128 + 9 = 137.
    if (pid > 0 && waitpid(pid, &status, 0) == pid)
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadAll(outFd);
    result.err = ReadAll(errFd);
    close(outFd);
    close(errFd);
    return result;
}

// "a\n\nb\n" gives "a", "", "b"; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
