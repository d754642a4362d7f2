// Preloaded into velkor-render by the interruption tests: the n-th fsync (the moment a picture's
// temporary file is complete but not yet renamed) tells the test through a FIFO and then waits for
// the signal the test sends. Without its environment it is a plain fsync.
//   VELKOR_HOLD_FIFO=path   the FIFO to report on     VELKOR_HOLD_AT=n   which fsync (1 first)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

extern "C" int fsync(int fd)
{
    static std::atomic<int> calls{0};
    const char* fifo = std::getenv("VELKOR_HOLD_FIFO");
    const char* at = std::getenv("VELKOR_HOLD_AT");
    if (fifo && ++calls == (at ? std::atoi(at) : 1)) {
        const int report = open(fifo, O_WRONLY);
        if (report >= 0) {
            const char held = 'h';
            if (write(report, &held, 1) == 1)
                for (;;)
                    pause();  // until the test's signal ends the process
            close(report);
        }
    }
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}
