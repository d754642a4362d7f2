// The software GL's rasteriser threads: one more than the cores the process may run on, and the
// user's own setting left alone. Each case runs in a child process, whose affinity and environment
// are its own.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gl_threads.h"

TEST(SoftwareGLThreads, OneMoreThanTheCoresUnlessTheUserChose)
{
    const struct {
        const char* name;
        int cores;          // the child's affinity: cores 0 to cores - 1
        const char* given;  // LP_NUM_THREADS before, or nullptr
        const char* after;
    } cases[] = {
        {"one core", 1, nullptr, "2"},
        {"two cores", 2, nullptr, "3"},
        {"the user's two threads on two cores", 2, "2", "2"},
        {"the user's choice of none", 1, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cpu_set_t all;
        ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
        if (CPU_COUNT(&all) < c.cores || !CPU_ISSET(0, &all) || (c.cores > 1 && !CPU_ISSET(1, &all)))
            GTEST_SKIP() << "this process may not run on cores 0 and 1";
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int i = 0; i < c.cores; ++i)
                CPU_SET(i, &set);
            sched_setaffinity(0, sizeof set, &set);
            if (c.given)
                setenv("LP_NUM_THREADS", c.given, 1);
            else
                unsetenv("LP_NUM_THREADS");
            ChooseSoftwareGLThreads();
            const char* value = std::getenv("LP_NUM_THREADS");
            const std::string text = value ? value : "(unset)";
            if (write(pipes[1], text.data(), text.size()) < 0)
                _exit(2);
            _exit(0);
        }
        close(pipes[1]);
        char buffer[32] = {};
        const ssize_t n = read(pipes[0], buffer, sizeof buffer - 1);
        close(pipes[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), c.after);
    }
}
