#pragma once

#include <string>

namespace tavro {

/// An empty folder that is removed, with all that is in it, when this object dies.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends with "/".
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace tavro
