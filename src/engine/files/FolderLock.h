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

    bool isHeldByAnother() const { return m_heldByAnother; }

private:
    int m_handle;
    bool m_heldByAnother;
};

}  // namespace tavro
