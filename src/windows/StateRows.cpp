#include "windows/StateRows.h"

#include "machine/ElektronikaMachine.h"
#include "machine/ElektronikaProcessor.h"
#include "machine/RegisterText.h"
#include "models/B318A.h"
#include "models/B321.h"
#include "models/B334.h"
#include "models/MK33.h"
#include "models/MK60.h"
#include "platform/NumberText.h"
#include "shell/Languages.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// A row showing and taking an integer; Accept tells which values may be stored.
template <typename TAccept>
TStateRow IntegerRow(std::string Name, int& Value, TAccept Accept)
{
    TStateRow row;
    row.Name = std::move(Name);
    row.Read = [&Value] { return std::to_string(Value); };
    row.Apply = [&Value, Accept](std::string_view Text) {
        std::int32_t read = 0;
        if (TryTextToInt32(Text, read) && Accept(read))
            Value = read;
    };
    return row;
}

} // namespace

TStateRows StackRows(const TMachine& Machine)
{
    TStateRows rows;
    auto* processor = Machine.FindDevice<TElektronikaProcessor>();
    if (!processor)
        return rows;
    if (auto* p = dynamic_cast<TB318A*>(processor); p) {
        rows.push_back(NumberRow("Y", p->Y));
        rows.push_back(NumberRow("X", p->X));
    } else if (auto* p = dynamic_cast<TMK33*>(processor); p) {
        rows.push_back(NumberRow("Y", p->Y));
        rows.push_back(NumberRow("X", p->X));
    } else if (auto* p = dynamic_cast<TMK60*>(processor); p) {
        rows.push_back(NumberRow("Y", p->Y));
        rows.push_back(NumberRow("X", p->X));
    } else if (auto* p = dynamic_cast<TB321*>(processor); p) {
        rows.push_back(NumberRow("Y", p->Y()));
        rows.push_back(NumberRow("X", p->X()));
    } else if (auto* p = dynamic_cast<TB334*>(processor); p) {
        rows.push_back(NumberRow("T", p->T));
        rows.push_back(NumberRow("Z", p->Z));
        rows.push_back(NumberRow("Y", p->Y));
        rows.push_back(NumberRow("X", p->X));
        rows.push_back(NumberRow("X1", p->X1));
    }
    return rows;
}

TStateRows RegisterRows(const TMachine& Machine)
{
    TStateRows rows;
    auto* processor = Machine.FindDevice<TElektronikaProcessor>();
    if (!processor)
        return rows;
    const int count = std::min<int>(processor->RegisterCount, ElektronikaRegisters);
    if (count == 1) {
        TStateRow row = NumberRow("SRegisterWord", processor->Registers[0]);
        row.NameIsKey = true;
        row.SoleRegister = true;
        rows.push_back(std::move(row));
        return rows;
    }
    for (int i = 0; i < count; ++i) {
        TBDR& record = processor->Registers[static_cast<std::size_t>(i)];
        if (i < 10) {
            rows.push_back(NumberRow(std::to_string(i), record));
        } else {
            TStateRow row = NumberRow(std::string(LetterKeys[static_cast<std::size_t>(i - 10)]), record);
            row.NameIsKey = true;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

TStateRows ReturnStackRows(const TMachine& Machine)
{
    TStateRows rows;
    auto* processor = Machine.FindDevice<TElektronikaProcessor>();
    auto* programmable = dynamic_cast<const TElektronikaProgrammableMachine*>(&Machine);
    if (!processor || !programmable)
        return rows;
    const int depth = processor->SubDepth;
    const int size = programmable->ProgramMemory.Size();
    rows.push_back(IntegerRow("S", processor->SubIndex, [depth](int Value) { return Value >= 0 && Value <= depth; }));
    for (int i = 0; i < ElektronikaSubEntries; ++i)
        rows.push_back(IntegerRow(std::to_string(i), processor->Sub[static_cast<std::size_t>(i)],
                                  [size](int Value) { return Value >= 0 && Value < size; }));
    return rows;
}

TStateRows CycledStackRows(const TMachine& Machine)
{
    TStateRows rows;
    auto* processor = Machine.FindDevice<TB321>();
    if (!processor)
        return rows;
    rows.push_back(NumberRow("X", processor->X()));
    for (int i = 0; i < B321CycledStackSize; ++i)
        rows.push_back(NumberRow(std::to_string(i), processor->CS[static_cast<std::size_t>(i)]));
    return rows;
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
