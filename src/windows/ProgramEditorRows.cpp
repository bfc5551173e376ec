/*
 * Turns program bytes into what the editor's rows show. Refresh keeps one listing row per step and
 * reports only the rows whose text differs. The free functions build each row's address, code and
 * hint text, and choose the address style from the simulator's machine and its setting.
 */
#include "windows/ProgramEditorRows.h"

#include "machine/DisplayText.h"
#include "machine/MachineRegistry.h"
#include "program/ListingAssembler.h"
#include "shell/Simulator.h"

#include <algorithm>

namespace qv {

std::vector<int> TProgramEditorRows::Refresh(const TUniDisassembler& Disassembler,
                                             std::span<const std::uint8_t> Program)
{
    std::vector<int> changed;
    // FRefreshed makes the first call build the rows even when Program equals the still-empty
    // FProgram. Later calls with the same bytes return an empty list without disassembling.
    if (FRefreshed && std::ranges::equal(Program, FProgram))
        return changed;
    FRefreshed = true;
    FProgram.assign(Program.begin(), Program.end());
    std::vector<TListingRow> rows = ListingRows(Disassembler, Program);
    if (FLines.size() > rows.size())
        FLines.resize(rows.size());
    // Example: there are 3 old rows and 5 new ones, and row 1's text differs, so changed is {1, 3,
    // 4}. When the program shrinks, the cut rows are trimmed first and their indices are not
    // listed.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == FLines.size())
            FLines.push_back(std::move(rows[i]));
        else if (FLines[i].Text != rows[i].Text)
            FLines[i] = std::move(rows[i]);
        else
            continue;
        changed.push_back(static_cast<int>(i));
    }
    return changed;
}

std::string EditorHint(const TUniAssembler& Assembler, std::span<const std::uint8_t> Program, int Row)
{
    const TAssembler* assembler = Assembler.Assembler();
    if (!assembler || Row < 0 || Row >= static_cast<int>(Program.size()))
        return {};
    // Row is used as a byte index. The description starts at the step CommandStart returns, so an
    // address step is described by the command it belongs to.
    return assembler->Describe(Program.subspan(static_cast<std::size_t>(CommandStart(*assembler, Program, Row))));
}

std::string EditorAddressText(int Step, int Size, bool B321Addresses)
{
    return StepAddressText(Step, Size, B321Addresses) + ". ";
}

std::string EditorCodeText(std::uint8_t Code)
{
    return DisplayTextToUtf8(StepCodeText(Code));
}

bool ShowsB321Addresses(const TSimulator& Simulator)
{
    const TMachineClass* machineClass = ClassOf(Simulator.Machine());
    // ClassOf may return no class. Both the class's SixPerTen style and the simulator setting must
    // hold.
    return machineClass && machineClass->Addresses == TAddressStyle::SixPerTen && Simulator.ShowTrueAddressesB321;
}

} // namespace qv
