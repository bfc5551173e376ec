/*
 * Holds the process-wide registry of assembler classes, the do-nothing defaults every assembler
 * inherits, and the front that owns one assembler at a time. LoadDefinition picks that assembler
 * by class name, and Assemble then forwards to it.
 */
#include "program/Assembler.h"

#include "platform/Text.h"
#include "platform/QvMemIniFile.h"

namespace qv {

TAssemblerRegistry& AssemblerClasses()
{
    // A function-local static is built on its first call, so code that registers during start-up
    // finds it constructed whatever the order of other files' statics.
    static TAssemblerRegistry registry;
    return registry;
}

bool TAssembler::TakesAddress(std::uint8_t) const
{
    return false;
}

bool TAssembler::AssembleAddress(std::string_view, std::uint8_t&) const
{
    return false;
}

int TAssembler::StepAddress(int Step) const
{
    return Step;
}

std::string TAssembler::Describe(std::span<const std::uint8_t>) const
{
    return {};
}

TUniAssembler::TUniAssembler(const TAssemblerRegistry& Registry) : FRegistry(Registry) {}

void TUniAssembler::LoadDefinition(const std::filesystem::path& FileName)
{
    // Resetting before the new assembler is created frees the old one first, so two assemblers
    // never live at once.
    FAssembler.reset();
    const TQvMemIniFile ini(FileName);
    if (const TAssemblerClass* entry = FRegistry.Find(ini.ReadString("COMMON", "CLASS", "")))
        FAssembler = entry->Create();
}

void TUniAssembler::Assemble(std::string_view Text, TProgramBytes& Code)
{
    // Cleared before forwarding so that steps from an earlier call never survive, whether or not
    // an assembler is loaded.
    Code.clear();
    if (FAssembler)
        FAssembler->Assemble(Text, Code);
}

} // namespace qv
