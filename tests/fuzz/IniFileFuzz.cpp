// Any bytes as an INI file: every section and key is looked up and read as text, integer
// and Boolean, and one key is written and removed again.
#include "FuzzFiles.h"

#include "platform/QvMemIniFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::filesystem::path file = qv::fuzz::FuzzFolder().Write("Definition.ini", Data, Size);
    qv::TQvMemIniFile ini(file);
    for (const std::string& section : ini.ReadSections()) {
        for (const std::string& key : ini.ReadSection(section)) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
        }
        ini.ReadSectionValues(section);
    }
    ini.WriteString("Fuzz", "Key", "Value");
    ini.DeleteKey("Fuzz", "Key");
    ini.EraseSection("Fuzz");
    return 0;
}
