#include "play/ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace tavro {

bool runInChildProcess(const std::function<bool()>& work)
{
    // Otherwise both processes would write what is still buffered.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace tavro
