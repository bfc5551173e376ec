#include "program/Assembler.h"

#include "platform/Text.h"
#include "platform/QvMemIniFile.h"

namespace qv {

const TAssemblerClass* TAssemblerRegistry::Find(std::string_view Name) const
{
    for (const TAssemblerClass& entry : FClasses)
        if (SameName(entry.Name, Name))
            return &entry;
    return nullptr;
}

TAssemblerRegistry& AssemblerClasses()
{
    static TAssemblerRegistry registry;
    return registry;
}

TUniAssembler::TUniAssembler(const TAssemblerRegistry& Registry) : FRegistry(Registry) {}

void TUniAssembler::LoadDefinition(const std::filesystem::path& FileName)
{
    FAssembler.reset();
    const TQvMemIniFile ini(FileName);
    if (const TAssemblerClass* entry = FRegistry.Find(ini.ReadString("COMMON", "CLASS", "")))
        FAssembler = entry->Create();
}

void TUniAssembler::Assemble(std::string_view Text, TProgramBytes& Code)
{
    Code.clear();
    if (FAssembler)
        FAssembler->Assemble(Text, Code);
}

} // namespace qv
