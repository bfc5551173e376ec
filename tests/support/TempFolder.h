#pragma once

#include <filesystem>

namespace qv::test {

// A fresh, empty folder under the system's temporary folder, removed with everything in
// it when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

} // namespace qv::test
