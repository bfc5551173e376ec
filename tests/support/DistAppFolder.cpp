/*
 * Makes an application folder whose data folders are symbolic links into a built tree. Base and
 * Programs are real folders of its own, and Base holds a copy of Indicator.qct.
 */
#include "support/DistAppFolder.h"

namespace qv::test {

namespace fs = std::filesystem;

TDistAppFolder::TDistAppFolder(const fs::path& Dist)
{
    for (const char* name : {"Calculators", "Photographs", "Languages", "Tricks"})
        fs::create_directory_symlink(Dist / name, Folder.Path() / name);
    fs::create_directories(Folder.Path() / "Base");
    fs::create_directories(Folder.Path() / "Programs");
    fs::copy_file(Dist / "Base" / "Indicator.qct", Folder.Path() / "Base" / "Indicator.qct");
}

} // namespace qv::test
