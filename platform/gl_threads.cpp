// The rasteriser threads' number, from the cores in the process's affinity mask (what taskset or a
// container leaves it), through the environment that Mesa reads when it creates its screen.
#include "platform/gl_threads.h"

#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>

void ChooseSoftwareGLThreads()
{
    if (std::getenv("LP_NUM_THREADS"))
        return;
    cpu_set_t set;
    int cores = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
    if (cores <= 0)
        cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores <= 0)
        return;
    setenv("LP_NUM_THREADS", std::to_string(cores + 1).c_str(), 0);
}
