#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tavro {

/// Lets the process open no further file while it lives, as when every handle that it may have is taken.
class NoHandlesLeft final {
public:
    NoHandlesLeft()
    {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        // Found without opening anything, so that it holds whichever of the standard handles are closed.
        int lowestFree = 0;
        while (fcntl(lowestFree, F_GETFD) != -1)
            ++lowestFree;
        const rlimit none{static_cast<rlim_t>(lowestFree), m_limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    NoHandlesLeft(const NoHandlesLeft&) = delete;
    NoHandlesLeft& operator=(const NoHandlesLeft&) = delete;
    ~NoHandlesLeft() { setrlimit(RLIMIT_NOFILE, &m_limit); }

private:
    rlimit m_limit{};
};

}  // namespace tavro
