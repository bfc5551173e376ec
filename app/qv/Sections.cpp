/*
 * Handles the "--show" sections of the output. TakeSections pulls every --show value out of the
 * arguments and rejects any name outside SectionNames before anything is printed. WriteSections
 * later walks the kept list in the given order. It prints the stack, register or return-stack
 * window rows as name-tab-value lines, or writes the document's whole state through a text writer.
 */
#include "Sections.h"

#include "CommandError.h"

#include "stream/TextStateStream.h"
#include "machine/DisplayText.h"
#include "windows/StateRows.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv::cli {

namespace {

constexpr std::array<std::string_view, 4> SectionNames{"stack", "registers", "returns", "state"};

void WriteRows(const TStateRows& Rows, std::ostream& Out)
{
    for (const TStateRow& row : Rows)
        Out << StateRowName(row) << '\t' << DisplayTextToUtf8(row.Read()) << '\n';
}

} // namespace

std::vector<std::string> TakeSections(TArguments& Args)
{
    std::vector<std::string> sections = Args.TakeValues("--show");
    for (const std::string& section : sections)
        if (std::find(SectionNames.begin(), SectionNames.end(), section) == SectionNames.end())
            UsageError("unknown value of --show: \"" + section + "\" (stack, registers, returns or state)");
    return sections;
}

void WriteSections(const std::vector<std::string>& Sections, TSession& Session, std::ostream& Out)
{
    const TMachine& machine = Session.Machine();
    for (const std::string& section : Sections) {
        if (section == "stack") {
            WriteRows(StackRows(machine), Out);
        } else if (section == "registers") {
            WriteRows(RegisterRows(machine), Out);
        } else if (section == "returns") {
            WriteRows(ReturnStackRows(machine), Out);
        } else {
            // Every other name is "state". That holds only because TakeSections has already
            // rejected any value outside the four names.
            TSimulatorTextWriter writer(Out);
            Session.Simulator().Document().WriteState(writer);
        }
    }
}

} // namespace qv::cli
