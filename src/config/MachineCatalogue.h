#pragma once

#include "config/MachineConfig.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The catalogue of calculator models: one entry per configuration file, in the order the
// folder scan found them. The index of an entry is how the application names a model.
class TMachineInfoList {
public:
    // Appends an empty entry and returns its index.
    int Add();
    void Delete(int Index);
    void Clear()
    {
        FItems.clear();
        FProblems.clear();
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    TMachineInfo& Items(int Index) const { return *FItems.at(static_cast<std::size_t>(Index)); }

    // The first entry whose MachineFile equals FileName, ASCII letters compared without
    // regard to case; failing that, when ClassName is not empty, the first entry of that
    // machine class (same rule); else -1.
    int IndexOf(std::string_view FileName, std::string_view ClassName) const;

    // Reads every file of Folder (not its sub-folders) that matches Mask, in the order
    // the file system lists them.
    void ScanFolder(const std::filesystem::path& Folder, std::string_view Mask);

    // Appends the entry of one configuration file: MachineFile is Path relative to
    // Folder, the rest comes from the catalogue keys. The entry is dropped when no
    // registered machine class has the name in "Class", and the file is skipped, with a
    // log line and an entry in Problems, when it cannot be read (ReadInputFile) or is no
    // configuration stream.
    void ReadMachineFile(const std::filesystem::path& Folder, const std::filesystem::path& Path);

    // The files skipped since the list was made or cleared, one line each naming the file
    // and the reason, for the user to read.
    const std::vector<std::string>& Problems() const { return FProblems; }

private:
    void Skipped(const std::string& Reason);

    std::vector<std::unique_ptr<TMachineInfo>> FItems;
    std::vector<std::string> FProblems;
};

// The configuration file of a catalogue entry: its MachineFile in the folder
// "Calculators" of the application folder.
std::filesystem::path ConfigurationFile(const std::filesystem::path& ApplicationFolder, const TMachineInfo& Info);

} // namespace qv
