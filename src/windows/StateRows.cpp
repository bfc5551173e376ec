/*
 * Builds the rows of the state windows from what the machine's first TElektronikaProcessor
 * declares: stack, registers, return stack and cycled stack. Each row reads, checks and writes a
 * value the processor keeps, through references, and calls BringIntoRange after a successful
 * write. Each public function asks the processor to declare its rows again. Without a processor
 * the declared lists stay empty, so no rows are built.
 */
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

// Names for the registers after the first ten, taken in order from register 10 onward.
constexpr std::array<std::string_view, 5> LetterKeys{"SLetterA", "SLetterB", "SLetterC", "SLetterD", "SLetterE"};

// A row showing and taking a number record the processor keeps.
TStateRow NumberRow(std::string Name, TBDR& Record, TElektronikaProcessor& Processor)
{
    TStateRow row;
    row.Name = std::move(Name);
    // The lambdas capture Record and Processor by reference, so both must outlive the row.
    row.Read = [&Record] { return BDToText(Record); };
    row.Apply = [&Record, &Processor](std::string_view Text) {
        // The processor is only brought into range after the text has parsed into Record.
        if (TextToBD(Text, Record))
            Processor.BringIntoRange();
    };
    row.Accepts = [](std::string_view Text) {
        // Validation parses into a throwaway record, so checking text never touches the stored
        // value.
        TBDR record{};
        return TextToBD(Text, record);
    };
    return row;
}

// A row showing and taking an integer the processor keeps.
TStateRow IntegerRow(const TIntegerRow& Row, TElektronikaProcessor& Processor)
{
    TStateRow row;
    row.Name = Row.Name;
    // The integer is captured by reference through the declared pointer. Its text is plain
    // std::to_string.
    row.Read = [&Value = *Row.Value] { return std::to_string(Value); };
    row.Apply = [&Value = *Row.Value, &Processor](std::string_view Text) {
        std::int32_t read = 0;
        if (!TryTextToInt32(Text, read))
            return;
        // The stored value is written only after the whole text has parsed as an int32.
        Value = read;
        Processor.BringIntoRange();
    };
    row.Accepts = [](std::string_view Text) {
        std::int32_t read = 0;
        return TryTextToInt32(Text, read);
    };
    return row;
}

// The machine's first Elektronika processor and what it shows; no rows without one.
struct TDeclaredRows {
    TElektronikaProcessor* Processor = nullptr;
    TProcessorRows Rows;
};

TDeclaredRows DeclaredRows(const TMachine& Machine)
{
    TDeclaredRows declared;
    // DeclareRows runs only when a processor is found, so the row lists stay empty without one.
    declared.Processor = Machine.FindDevice<TElektronikaProcessor>();
    if (declared.Processor)
        declared.Processor->DeclareRows(declared.Rows);
    return declared;
}

TStateRows NumberRows(const TDeclaredRows& Declared, const std::vector<TRecordRow>& Records)
{
    TStateRows rows;
    for (const TRecordRow& record : Records)
        rows.push_back(NumberRow(record.Name, *record.Record, *Declared.Processor));
    return rows;
}

} // namespace

TStateRows StackRows(const TMachine& Machine)
{
    const TDeclaredRows declared = DeclaredRows(Machine);
    return NumberRows(declared, declared.Rows.Stack);
}

TStateRows RegisterRows(const TMachine& Machine)
{
    TStateRows rows;
    const TDeclaredRows declared = DeclaredRows(Machine);
    const std::span<TBDR> registers = declared.Rows.Registers;
    // A single register becomes one row, whose name is the language key "SRegisterWord" and which
    // is marked SoleRegister, so its caption is the word alone.
    if (registers.size() == 1) {
        TStateRow row = NumberRow("SRegisterWord", registers[0], *declared.Processor);
        row.NameIsKey = true;
        row.SoleRegister = true;
        rows.push_back(std::move(row));
        return rows;
    }
    for (std::size_t i = 0; i < registers.size(); ++i) {
        // Registers 0 to 9 are named by their digits as plain text. From 10 on, a letter key is
        // used and resolved through GetText.
        if (i < 10) {
            rows.push_back(NumberRow(std::to_string(i), registers[i], *declared.Processor));
        } else {
            TStateRow row = NumberRow(std::string(LetterKeys[i - 10]), registers[i], *declared.Processor);
            row.NameIsKey = true;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

TStateRows ReturnStackRows(const TMachine& Machine)
{
    TStateRows rows;
    const TDeclaredRows declared = DeclaredRows(Machine);
    for (const TIntegerRow& row : declared.Rows.ReturnStack)
        rows.push_back(IntegerRow(row, *declared.Processor));
    return rows;
}

TStateRows CycledStackRows(const TMachine& Machine)
{
    const TDeclaredRows declared = DeclaredRows(Machine);
    return NumberRows(declared, declared.Rows.CycledStack);
}

std::string StateRowName(const TStateRow& Row)
{
    return Row.NameIsKey ? GetText(Row.Name) : Row.Name;
}

std::string StateRowCaption(const TStateRow& Row)
{
    // Example: a register named "3" gets the looked-up word, a space and "3". A sole register gets
    // the word alone.
    const std::string word = GetText("SRegisterWord");
    return Row.SoleRegister ? word : word + " " + StateRowName(Row);
}

} // namespace qv
