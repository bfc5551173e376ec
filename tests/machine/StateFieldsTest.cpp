#include "machine/StateFields.h"

#include "machine/ElektronikaMachine.h"
#include "models/B318AKeys.h"
#include "models/B318AMachine.h"
#include "models/B319MKeys.h"
#include "models/B319MMachine.h"
#include "models/B334Machine.h"
#include "models/MK33Keys.h"
#include "models/MK52Machine.h"
#include "stream/TextStateStream.h"
#include "support/B321KeySequence.h"
#include "support/KeySequence.h"
#include "support/MachineState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

// The number format of the Elektronika processors, for the packed records.
class TFormat final : public TBDProcessor {
public:
    TFormat() : TBDProcessor(nullptr, "Format") { MantissaDigits = 8; }
    void Execute(int) override {}
};

// One member of every kind the fields know.
struct TValues {
    int Integer = -5;
    std::int8_t ShortInt = -2;
    bool Boolean = true;
    std::uint8_t Byte = 0xAB;
    int IntegerByte = 0x102;
    bool BooleanByte = true;
    long double Extended = 2.5L;
    TIndicatorText Text;
    TBDR Record{1, 2};
    std::array<TBDR, 2> Records{};
    TBDR Packed{3, 0, 0, 0, 0, 0, 0, 4};
    std::array<int, 2> Integers{1, -1};
};

// Every kind, each under its own key, with the ranges the rows of the load test check.
TStateFields Declare(TValues& Values, const TFormat& Format)
{
    TStateFields fields;
    fields.Integer("Integer", Values.Integer, Clamped(-99, 99));
    fields.ShortInt("ShortInt", Values.ShortInt);
    fields.Boolean("Boolean", Values.Boolean);
    fields.Byte("Byte", Values.Byte, WithinOr(0, 5, 1));
    fields.Byte("IntegerByte", Values.IntegerByte);
    fields.Byte("BooleanByte", Values.BooleanByte);
    fields.Extended("Extended", Values.Extended, [](long double Value) { return std::min(Value, 10.0L); });
    fields.Text("Text", Values.Text);
    fields.Record("Record", Values.Record, [](TBDR& R) { R[15] = 0; });
    fields.Records("Records", Values.Records);
    fields.PackedRecord("Packed", Values.Packed, Format);
    fields.Integers("Integers", Values.Integers, AcceptedOr([](std::int64_t Value) { return Value % 2 == 0; }, 8));
    return fields;
}

std::string Saved(const TStateFields& Fields)
{
    std::ostringstream stream;
    TSimulatorTextWriter writer(stream);
    Fields.Save(writer);
    return stream.str();
}

void Load(const TStateFields& Fields, const std::string& Text)
{
    std::istringstream stream(Text);
    TSimulatorGroupTextReader reader(stream);
    Fields.Load(reader);
}

TEST(StateFields, EachKindKeepsItsFormInTheStream)
{
    const TFormat format;
    TValues values;
    values.Text.Assign("ab");
    values.Records[1][0] = 7;
    const std::string text = Saved(Declare(values, format));
    const std::string lines[] = {
        "Integer = -5",
        "ShortInt = 254",
        "Boolean = 1",
        "Byte = AB",
        "IntegerByte = 02",  // an int cut to its lowest byte
        "BooleanByte = 01",
        "Extended = 2.5",
        "Text = \"ab\"",
        "Record = 0100000002000000" + std::string(112, '0'),
        "Records = " + std::string(128, '0') + "07" + std::string(126, '0'),
        "Packed = 000400000000000003000000",  // sign, digits from the top, exponent
        "Integers = 01000000FFFFFFFF",
    };
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(text, expected);

    TValues back;
    Load(Declare(back, format), text);
    EXPECT_EQ(back.Packed, values.Packed);
    EXPECT_EQ(back.Records, values.Records);
    EXPECT_EQ(back.Text.View(), "ab");
}

TEST(StateFields, WhatIsReadIsBroughtIntoTheFieldsRange)
{
    const TFormat format;
    TValues values;
    Load(Declare(values, format),
         "Integer = 1000\r\nByte = 06\r\nIntegerByte = FF\r\nBooleanByte = 07\r\nExtended = 12.5\r\n"
         "Record = FFFFFFFF20000000030000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000009000000\r\n"
         "Records = F6FFFFFF\r\nIntegers = 0300000004000000\r\n");
    EXPECT_EQ(values.Integer, 99);
    EXPECT_EQ(values.Byte, 1);           // outside 0..5
    EXPECT_EQ(values.IntegerByte, 255);  // no range: kept
    EXPECT_TRUE(values.BooleanByte);
    EXPECT_EQ(values.Extended, 10);
    EXPECT_EQ(values.Record[0], 0);   // places into 0..15 first
    EXPECT_EQ(values.Record[1], 15);
    EXPECT_EQ(values.Record[2], 3);
    EXPECT_EQ(values.Record[15], 0);  // then the record's own range
    EXPECT_EQ(values.Records[0][0], 0);
    EXPECT_EQ(values.Integers, (std::array<int, 2>{8, 4}));
    // Keys the stream lacks keep their values.
    EXPECT_EQ(values.ShortInt, -2);
    EXPECT_TRUE(values.Boolean);
    EXPECT_EQ(values.Packed[7], 4);
}

// Values put into the members from outside are brought into range as values read are.
TEST(StateFields, MembersAreBroughtIntoRangeAsWhatIsRead)
{
    const TFormat format;
    TValues values;
    values.Integer = 1000;
    values.Byte = 6;
    values.IntegerByte = 0x1FF;
    values.Extended = 12.5;
    values.Record = {-1, 32, 3};
    values.Record[15] = 9;
    values.Packed[0] = 20;
    values.Integers = {3, 4};
    int seen = -1;
    TStateFields fields = Declare(values, format);
    fields.AfterLoad([&] { seen = values.Integer; });
    fields.BringIntoRange();
    EXPECT_EQ(values.Integer, 99);
    EXPECT_EQ(values.Byte, 1);
    EXPECT_EQ(values.IntegerByte, 255);  // the lowest byte, as the stream holds it
    EXPECT_EQ(values.Extended, 10);
    EXPECT_EQ(values.Record[0], 0);
    EXPECT_EQ(values.Record[1], 15);
    EXPECT_EQ(values.Record[2], 3);
    EXPECT_EQ(values.Record[15], 0);
    EXPECT_EQ(values.Packed[0], 15);
    EXPECT_EQ(values.Integers, (std::array<int, 2>{8, 4}));
    EXPECT_EQ(seen, 99);
}

TEST(StateFields, StepsAfterLoadingSeeEveryFieldInRange)
{
    int first = 0;
    int second = 0;
    int seen = -1;
    TStateFields fields;
    fields.AfterLoad([&] { seen = first + second; });
    fields.Integer("First", first, Clamped(0, 10));
    fields.Integer("Second", second, Clamped(0, 10));
    Load(fields, "First = 50\r\nSecond = -3\r\n");
    EXPECT_EQ(seen, 10);
}

struct TStep {
    const char* Legends;
    const char* Display;
};

// A calculator brought into a state worth keeping: Prepare (switches, or what no key
// reaches) and the keys Before, then saved. The loaded calculator goes on with After.
struct TRoundTrip {
    std::string_view Model;
    std::string (*Keys)(std::string_view Legends);
    void (*Prepare)(TElektronikaMachine& Machine);
    const char* Before;
    std::vector<TStep> After;
};

const TRoundTrip RoundTrips[] = {
    // exponent entry with F pending: F 2 recalls R2 into the entry
    {"TB321Machine", test::B321KeyNumbers, nullptr, "Р ШГ← F 3 1 − Р ШГ→ 4 Р . 5 Р 2 В↑ 1 . 5 ВП 1 F",
     {{"2", " 5,         "}}},
    // the constant subtraction, the correction key and the angle switch at degrees
    {"TB318AMachine", test::FaceKeyNumbers<B318AFace>, [](TElektronikaMachine& M) { M.Control(B318AAngleSwitch, 0); },
     "7 F П 1 0 − 3 = 4 . 5 F", {{"F", "        4."}, {"C =", "        1."}}},
    {"TB337Machine", test::FaceKeyNumbers<B318AFace>, [](TElektronikaMachine& M) { M.Control(B318AAngleSwitch, 0); },
     "7 F П 1 0 − 3 = 4 . 5 F", {{"F", "        4."}, {"C =", "        1."}}},
    // exponent entry over a full stack, registers in use
    {"TB334Machine", test::B334KeyNumbers, nullptr, "F ВП 1 2 + F /-/ 3 П 4 1 В↑ 2 В↑ 5 ВП 1",
     {{"2 +", " 5.        12"}}},
    // grads and the random generator
    {"TMK61Machine", test::B334KeyNumbers, [](TElektronikaMachine& M) { M.Control(B334AngleSwitch, 1); },
     "7 П В↑ К В↑ К В↑ 4 2", {{"К В↑", " 5.02967  -01"}}},
    // degrees, the random generator and a store address
    {"TMK52Machine", test::B334KeyNumbers,
     [](TElektronikaMachine& M) {
         M.Control(MK52AngleSwitch, 1);
         dynamic_cast<TMK52Machine&>(M).Cpu().SetROMAddress({0, 2, 0, 0, 0, 1, 1});
     },
     "К В↑ 3 F 7", {{"К В↑", " 5.3963366-01"}}},
    // the rounding to cents, a pending multiplication and an entry after the point
    {"TMK33Machine", test::FaceKeyNumbers<MK33Face>, nullptr, "4 П+ 1 0 ÷ 3 = = 2 × 1 . 5",
     {{"=", "       3. "}, {"ИП", "       4. "}}},
    {"TS333Machine", test::FaceKeyNumbers<MK33Face>, nullptr, "4 П+ 1 0 ÷ 3 = = 2 × 1 . 5",
     {{"=", "       3. "}, {"ИП", "       4. "}}},
    // a constant subtraction and an entry after the point
    {"TMK60Machine", test::FaceKeyNumbers<MK60Face>, nullptr, "4 П+ 1 0 − 3 = 2 . 5", {{"=", "      0.5-p"}}},
    // the angle unit a document gives, the constant subtraction and F pending
    {"TB319MMachine", test::FaceKeyNumbers<B319MFace>,
     [](TElektronikaMachine& M) { dynamic_cast<TB319MMachine&>(M).Cpu().AngleSwitch = 0; },
     "6 F П 1 0 − 3 = 4 . 5 F", {{"←", "        4."}, {"=", "-       1."}}},
    // as the B3-34, in grads from the angle switch
    {"TMK56Machine", test::B334KeyNumbers, [](TElektronikaMachine& M) { M.Control(B334AngleSwitch, 2); },
     "F ВП 1 2 + F /-/ 3 П 4 1 В↑ 2 В↑ 5 ВП 1", {{"2 +", " 5.        12"}}},
    {"TMK54Machine", test::B334KeyNumbers, [](TElektronikaMachine& M) { M.Control(B334AngleSwitch, 1); },
     "F ВП 1 2 + F /-/ 3 П 4 1 В↑ 2 В↑ 5 ВП 1", {{"2 +", " 5.        12"}}},
};

// Every registered model: the state written after loading a saved state is the saved
// state, and the loaded calculator goes on as the one that saved it.
TEST(ModelState, EveryModelLoadsWhatItSavedAndGoesOn)
{
    for (const TMachineClass* machineClass : test::ModelMachineClasses()) {
        SCOPED_TRACE(machineClass->Name);
        const TRoundTrip* row = test::ModelRow(RoundTrips, machineClass->Name);
        ASSERT_NE(row, nullptr) << "no round trip for this model";
        const auto original = machineClass->Create({});
        auto& saving = dynamic_cast<TElektronikaMachine&>(*original);
        if (row->Prepare)
            row->Prepare(saving);
        saving.SetActive(true);
        test::TypeKeyNumbers(saving, row->Keys(row->Before));
        const std::string text = test::StateText(saving);
        // A state worth keeping is already in range.
        saving.Processor->BringIntoRange();
        EXPECT_EQ(test::StateText(saving), text);

        const auto loadedMachine = machineClass->Create({});
        auto& loaded = dynamic_cast<TElektronikaMachine&>(*loadedMachine);
        test::LoadStateText(loaded, text);
        EXPECT_EQ(test::StateText(loaded), text);
        loaded.SetActive(true);
        for (const TStep& step : row->After) {
            const std::string keys = row->Keys(step.Legends);
            EXPECT_EQ(test::TypeKeyNumbers(loaded, keys), step.Display) << step.Legends;
            EXPECT_EQ(test::TypeKeyNumbers(saving, keys), step.Display) << step.Legends;
        }
    }
}

using TKeys = std::vector<std::string>;

const TKeys ProcessorBase = {"Stack", "Sub", "SubIndex", "IP", "Registers"};
const TKeys B334Keys = {"State", "Indicator", "IndicatorPoint", "IndicatorPointPos", "OldExp", "FE", "FM", "X", "Y",
                        "Z", "T", "X1", "Angle", "DigitPos", "PointPos", "PointState", "PrvOpCode", "Doubled"};
const TKeys MK61Keys = {"Angle", "OldRandom"};  // the angle a second time
const TKeys SchemeFront = {"X", "Y", "Operation"};
const TKeys SchemeBack = {"State", "DigitPos", "PointPos", "PointState"};

TKeys Join(std::initializer_list<TKeys> Parts)
{
    TKeys keys;
    for (const TKeys& part : Parts)
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// The keys each registered model writes, in the order every file of the system has them.
TEST(ModelState, KeysInTheirStreamOrder)
{
    const TKeys b321 = Join({ProcessorBase, {"State", "Indicator", "OldExp", "DigitPos", "PointPos", "PointState",
                                             "PrvOpCode", "Doubled", "CS0", "CS1", "CS2", "CS3", "CS4", "CS5"}});
    const TKeys b334 = Join({ProcessorBase, B334Keys});
    const TKeys scientific = Join({ProcessorBase, SchemeFront, {"ConstantOperation", "Angle"}, SchemeBack});
    const TKeys mk33 = Join({ProcessorBase, SchemeFront, SchemeBack});
    const struct TModelKeys {
        std::string_view Model;
        TKeys Processor;
        TKeys Keyboard;
    } rows[] = {
        {"TB321Machine", b321, {"F", "R", "IP", "P"}},
        {"TB318AMachine", scientific, {"F", "Arc", "DV"}},
        {"TB337Machine", scientific, {"F", "Arc", "DV"}},
        {"TB334Machine", b334, {}},
        {"TMK61Machine", Join({b334, MK61Keys}), {}},
        {"TMK52Machine", Join({b334, MK61Keys, {"ROMAddress"}}), {}},
        {"TMK33Machine", mk33, {}},
        {"TS333Machine", mk33, {}},
        {"TMK60Machine", Join({ProcessorBase, SchemeFront, {"ConstantOperation"}, SchemeBack}), {}},
        {"TB319MMachine", scientific, {"F", "DV"}},
        {"TMK56Machine", b334, {}},
        {"TMK54Machine", b334, {}},
    };
    for (const TMachineClass* machineClass : test::ModelMachineClasses()) {
        SCOPED_TRACE(machineClass->Name);
        const TModelKeys* row = test::ModelRow(rows, machineClass->Name);
        ASSERT_NE(row, nullptr) << "no keys for this model";
        const std::string text = test::StateText(*machineClass->Create({}));
        EXPECT_EQ(test::StateKeys(text, "Processor"), row->Processor);
        EXPECT_EQ(test::StateKeys(text, "Keyboard"), row->Keyboard);
    }
}

} // namespace
} // namespace qv
