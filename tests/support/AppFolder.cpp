/*
 * Builds a temporary application folder for tests. The constructor makes the expected subfolders
 * and registers the model classes, and the Add methods drop a language file or a machine
 * configuration into those folders.
 */
#include "support/AppFolder.h"

#include "stream/BinaryStateStream.h"
#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "support/FileWriting.h"

#include <sstream>

namespace qv::test {

TAppFolder::TAppFolder()
{
    // A function-local static runs RegisterModelClasses once per process, however many folders the
    // tests create.
    static const bool registered = [] {
        RegisterModelClasses();
        return true;
    }();
    (void)registered;
    for (const char* folder : {"Base", "Calculators", "Languages", "Photographs", "Programs"})
        std::filesystem::create_directory(Path() / folder);
}

void TAppFolder::AddLanguage(std::string_view Name, std::string_view Strings)
{
    // The file holds a [COMMON] section carrying the name, then Strings, written verbatim as the
    // [STRINGS] section.
    WriteFile(Path() / "Languages" / (std::string(Name) + ".txt"),
              "[COMMON]\r\nNAME=" + std::string(Name) + "\r\nLOCALE=9\r\nINDEX=0\r\n[STRINGS]\r\n" +
                  std::string(Strings));
}

void TAppFolder::AddMachine(std::string_view FileName, std::string_view ClassName,
                            const std::function<void(TSimulatorWriter&)>& More)
{
    std::ostringstream out;
    {
        // The writer is scoped so it is destroyed before out.str() is taken, which puts whatever
        // it emits at its end into the file.
        TSimulatorBinaryWriter writer(out);
        writer.WriteString("Name", std::string(ClassName) + " model");
        writer.WriteString("Class", ClassName);
        writer.WriteInteger("IndicatorDigitCount", 12);
        writer.WriteString("IndicatorOffValue", "8.8.8.8.8.8.8.8.8.8.8.8.");
        writer.BeginGroup("Keys");
        writer.WriteInteger("Count", 1);
        writer.BeginGroup("0");
        writer.WriteInteger("Index", 21);
        writer.WriteString("Value", "2");
        writer.EndGroup("0");
        writer.EndGroup("Keys");
        // More runs last, at the root with Keys already closed; reads take the first of duplicate
        // keys, so a key More writes again does not replace the one written above.
        if (More)
            More(writer);
    }
    WriteFile(Path() / "Calculators" / FileName, out.str());
}

} // namespace qv::test
