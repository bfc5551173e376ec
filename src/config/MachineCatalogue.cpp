/*
 * Keeps the catalogue of calculator models. ScanFolder hands each matching file to
 * ReadMachineFile, which reads the catalogue keys from the binary stream and appends an entry only
 * when its class is registered. Files that cannot be read are recorded in Problems through
 * Skipped.
 */
#include "config/MachineCatalogue.h"

#include "stream/BinaryStateStream.h"
#include "machine/MachineRegistry.h"
#include "platform/InputFile.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/FileScanner.h"

#include <sstream>

namespace qv {

int TMachineInfoList::Add()
{
    FItems.push_back(std::make_unique<TMachineInfo>());
    return Count() - 1;
}

void TMachineInfoList::Delete(int Index)
{
    // Later entries shift down one index, and the index is how the application names a model.
    FItems.erase(FItems.begin() + Index);
}

int TMachineInfoList::IndexOf(std::string_view FileName, std::string_view ClassName) const
{
    // A file match always wins over a class match, even one found earlier in the list.
    for (int i = 0; i < Count(); ++i)
        if (SameName(Items(i).MachineFile, FileName))
            return i;
    if (!ClassName.empty())
        for (int i = 0; i < Count(); ++i)
            if (SameName(Items(i).MachineClass, ClassName))
                return i;
    return -1;
}

void TMachineInfoList::ScanFolder(const std::filesystem::path& Folder, std::string_view Mask)
{
    TFileScanner scanner;
    scanner.Mask = std::string(Mask);
    scanner.Recursive = false;
    scanner.OnFile = [&](TFileScanner&, const std::string& Path, const std::filesystem::directory_entry&) {
        ReadMachineFile(Folder, Path);
    };
    scanner.Scan(Folder.string());
}

void TMachineInfoList::Skipped(const std::string& Reason)
{
    Log().Write("Skipped machine file " + Reason);
    FProblems.push_back(Reason);
}

void TMachineInfoList::ReadMachineFile(const std::filesystem::path& Folder, const std::filesystem::path& Path)
{
    std::string bytes;
    std::string error;
    if (!TryReadInputFile(Path, TInputKind::Configuration, bytes, error)) {
        Skipped(error);
        return;
    }
    TMachineInfo info;
    // The relative path uses forward slashes on every platform.
    info.MachineFile = Path.lexically_relative(Folder).generic_string();
    try {
        std::istringstream in(bytes);
        TSimulatorGroupBinaryReader reader(in);
        ReadCatalogueKeys(reader, info);
    } catch (const EReadError& error) {
        Skipped(Path.string() + ": " + error.what());
        return;
    }
    // An unregistered class drops the file silently, without an entry in Problems.
    if (!FindMachineClass(info.MachineClass))
        return;
    // The entry is appended only after reading has succeeded, so a failed file leaves no empty
    // entry.
    Items(Add()) = std::move(info);
}

std::filesystem::path ConfigurationFile(const std::filesystem::path& ApplicationFolder, const TMachineInfo& Info)
{
    return ApplicationFolder / "Calculators" / Info.MachineFile;
}

} // namespace qv
