#pragma once

#include <string>

namespace tavro {

/// Keeps other copies of the game out of a data folder while it lives. The system lifts it when the process dies.
class FolderLock final {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Only then may this copy write to the folder.
    bool isHeld() const { return m_error == 0; }
    bool isHeldByAnother() const;
    /// Why the lock is not held, or empty when it is.
    std::string getFailure() const;

private:
    int m_handle;
    int m_error = 0;
};

}  // namespace tavro
