#include "play/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace tavro {

namespace {

/// The copy's status as waitpid gives it, or nothing when it could not be started.
std::optional<int> statusOfChild(const std::function<bool()>& work, bool killed)
{
    // Otherwise both processes would write what is still buffered.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool passed = work();
        if (passed && killed)
            raise(SIGKILL);
        std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child)
        return std::nullopt;
    return status;
}

}  // namespace

bool runInChildProcess(const std::function<bool()>& work)
{
    return statusOfChild(work, false) == 0;
}

bool runInKilledChildProcess(const std::function<bool()>& work)
{
    const auto status = statusOfChild(work, true);
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL;
}

}  // namespace tavro
