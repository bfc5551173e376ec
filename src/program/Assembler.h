#pragma once

#include "platform/ClassRegistry.h"
#include "program/Disassembler.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Entry of program steps as text: assembler classes by name, and the front the program
// editor calls, which loads the class a definition file names.

namespace qv {

class TAssembler {
public:
    virtual ~TAssembler() = default;

    // Translates one command typed by the user into its program steps, one byte per step.
    // Code is empty when Text is no command. Never throws, whatever the text.
    virtual void Assemble(std::string_view Text, TProgramBytes& Code) = 0;

    // Whether the command of code Code is followed by an address step. None by default.
    virtual bool TakesAddress(std::uint8_t Code) const;

    // The address step a jump's target written as Text stands for; false when Text is
    // no address. None by default.
    virtual bool AssembleAddress(std::string_view Text, std::uint8_t& Step) const;

    // The number a listing prints as the address of step Step: Step itself by default.
    virtual int StepAddress(int Step) const;

    // The hint of the command at the front of Code in the words of the current language,
    // with the address of a two-step command when Code holds it. Empty by default and for
    // a code the instruction set does not name.
    virtual std::string Describe(std::span<const std::uint8_t> Code) const;
};

// A registered assembler class: its name and its factory.
struct TAssemblerClass {
    std::string_view Name;
    std::unique_ptr<TAssembler> (*Create)();
};

// Assembler classes by name, in registration order.
using TAssemblerRegistry = TClassRegistry<TAssemblerClass>;

// The process-wide registry, filled at start-up (RegisterAssemblerClasses).
TAssemblerRegistry& AssemblerClasses();

class TUniAssembler {
public:
    // Looks classes up in Registry, which must outlive the front. No assembler at first.
    explicit TUniAssembler(const TAssemblerRegistry& Registry = AssemblerClasses());

    // Frees the current assembler, then creates the one of the class named by the key
    // "CLASS" of the section "COMMON" of the definition file (INI syntax). A missing file,
    // key or class leaves no assembler.
    void LoadDefinition(const std::filesystem::path& FileName);

    // The assembler's translation of Text; an empty Code without an assembler.
    void Assemble(std::string_view Text, TProgramBytes& Code);

    // The current assembler, or null.
    TAssembler* Assembler() const { return FAssembler.get(); }

private:
    const TAssemblerRegistry& FRegistry;
    std::unique_ptr<TAssembler> FAssembler;
};

} // namespace qv
