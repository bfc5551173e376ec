#include "windows/StateRows.h"

#include "machine/ElektronikaProcessor.h"
#include "machine/RegisterText.h"
#include "platform/NumberText.h"
#include "shell/Languages.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qv {

namespace {

constexpr std::array<std::string_view, 5> LetterKeys{"SLetterA", "SLetterB", "SLetterC", "SLetterD", "SLetterE"};

// A row showing and taking a number record the processor keeps.
TStateRow NumberRow(std::string Name, TBDR& Record)
{
    TStateRow row;
    row.Name = std::move(Name);
    row.Read = [&Record] { return BDToText(Record); };
    row.Apply = [&Record](std::string_view Text) { TextToBD(Text, Record); };
    return row;
}

// A row showing and taking an integer in Row.Min..Row.Max.
TStateRow IntegerRow(const TIntegerRow& Row)
{
    TStateRow row;
    row.Name = Row.Name;
    row.Read = [&Value = *Row.Value] { return std::to_string(Value); };
    row.Apply = [&Value = *Row.Value, Min = Row.Min, Max = Row.Max](std::string_view Text) {
        std::int32_t read = 0;
        if (TryTextToInt32(Text, read) && read >= Min && read <= Max)
            Value = read;
    };
    return row;
}

// What the machine's first Elektronika processor shows; nothing without one.
TProcessorRows DeclaredRows(const TMachine& Machine)
{
    TProcessorRows rows;
    if (auto* processor = Machine.FindDevice<TElektronikaProcessor>())
        processor->DeclareRows(rows);
    return rows;
}

TStateRows NumberRows(const std::vector<TRecordRow>& Records)
{
    TStateRows rows;
    for (const TRecordRow& record : Records)
        rows.push_back(NumberRow(record.Name, *record.Record));
    return rows;
}

} // namespace

TStateRows StackRows(const TMachine& Machine)
{
    return NumberRows(DeclaredRows(Machine).Stack);
}

TStateRows RegisterRows(const TMachine& Machine)
{
    TStateRows rows;
    const std::span<TBDR> registers = DeclaredRows(Machine).Registers;
    if (registers.size() == 1) {
        TStateRow row = NumberRow("SRegisterWord", registers[0]);
        row.NameIsKey = true;
        row.SoleRegister = true;
        rows.push_back(std::move(row));
        return rows;
    }
    for (std::size_t i = 0; i < registers.size(); ++i) {
        if (i < 10) {
            rows.push_back(NumberRow(std::to_string(i), registers[i]));
        } else {
            TStateRow row = NumberRow(std::string(LetterKeys[i - 10]), registers[i]);
            row.NameIsKey = true;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

TStateRows ReturnStackRows(const TMachine& Machine)
{
    TStateRows rows;
    for (const TIntegerRow& row : DeclaredRows(Machine).ReturnStack)
        rows.push_back(IntegerRow(row));
    return rows;
}

TStateRows CycledStackRows(const TMachine& Machine)
{
    return NumberRows(DeclaredRows(Machine).CycledStack);
}

std::string StateRowName(const TStateRow& Row)
{
    return Row.NameIsKey ? GetText(Row.Name) : Row.Name;
}

std::string StateRowCaption(const TStateRow& Row)
{
    const std::string word = GetText("SRegisterWord");
    return Row.SoleRegister ? word : word + " " + StateRowName(Row);
}

} // namespace qv
