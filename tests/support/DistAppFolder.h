#pragma once

#include "support/TempFolder.h"

#include <filesystem>

namespace qv::test {

// An application folder whose data folders ("Calculators", "Photographs", "Languages",
// "Tricks") are those of a built runnable tree, and whose "Base" and "Programs" folders
// are the test's own (with the tree's display graphics copied in).
class TDistAppFolder {
public:
    explicit TDistAppFolder(const std::filesystem::path& Dist);
    const std::filesystem::path& Path() const { return Folder.Path(); }

private:
    TTempFolder Folder;
};

} // namespace qv::test
