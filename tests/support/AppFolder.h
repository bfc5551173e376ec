#pragma once

#include "stream/StateStream.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qv::test {

// A temporary application folder with the folders the application expects, an English
// language file and machine configuration files written with the binary stream writer.
// The machine classes of every model are registered.
class TAppFolder {
public:
    TAppFolder();

    const std::filesystem::path& Path() const { return Folder.Path(); }

    // Writes "Languages/<Name>.txt" with the given [STRINGS] lines ("SKey=\"Text\"\r\n").
    void AddLanguage(std::string_view Name, std::string_view Strings);
    // Writes "Calculators/<FileName>" with "Name" and "Class", a display of DigitCount
    // places, one key mapping (key 21 typed as "2"), and whatever More writes.
    void AddMachine(std::string_view FileName, std::string_view ClassName,
                    const std::function<void(TSimulatorWriter&)>& More = {});

private:
    TTempFolder Folder;
};

} // namespace qv::test
