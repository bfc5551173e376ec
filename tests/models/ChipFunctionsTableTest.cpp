#include "models/MK61Machine.h"

#include "machine/MachineRegistry.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Several thousand answers measured on the MK-61's chips: every function in every angle
// mode, the four operations and x^y, each row the keys from a fresh calculator and the
// display, X, Y and X1 after them. With the chip-exact mode on, the simulator must give
// the same display, X and X1.

namespace qv {
namespace {

struct MeasuredRow {
    std::string Group;
    int AngleSwitch = 0;
    std::string Keys;
    std::string Display;
    std::string X;
    std::string X1;
};

std::vector<std::string> Fields(const std::string& Line)
{
    std::vector<std::string> fields;
    std::istringstream in(Line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

std::vector<MeasuredRow> MeasuredRows()
{
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/data/chip/functions.tsv");
    std::vector<MeasuredRow> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 7)
            continue;
        const int angle = f[1] == "g" ? 1 : (f[1] == "d" ? 2 : 0);
        rows.push_back({f[0], angle, f[2], f[3].substr(1, f[3].size() - 2), f[4], f[6]});
    }
    return rows;
}

// The record a measured decimal number gives.
TBDR Measured(const TB334& Cpu, const std::string& Text)
{
    TBDR record{};
    Cpu.ToBD(std::strtold(Text.c_str(), nullptr), record);
    return record;
}

bool SameNumber(const TB334& Cpu, const TBDR& Value, const std::string& Text)
{
    const TBDR measured = Measured(Cpu, Text);
    if (Cpu.FromBD(measured) == 0)
        return Cpu.FromBD(Value) == 0;
    for (int place = 0; place < 16; ++place)
        if (place != 8 && place != 9 && place != 10 && place != 11 && Value[place] != measured[place])
            return false;
    return true;
}

TEST(ChipFunctionsTable, EveryMeasuredRowAgreesUpToEachFunctionsFloor)
{
    const std::vector<MeasuredRow> rows = MeasuredRows();
    ASSERT_EQ(rows.size(), 5140u);

    const auto machine = NewMachine<TMK61Machine>();
    machine->SetActive(true);
    TMK61& cpu = machine->Cpu();
    std::map<std::string, int> agreeing;
    std::map<std::string, int> total;
    for (const MeasuredRow& row : rows) {
        machine->Reset();
        machine->SetChipExact(true);
        machine->Control(31, row.AngleSwitch);
        const std::string display = test::PressKeys(*machine, row.Keys);
        ++total[row.Group];
        if (display == row.Display && SameNumber(cpu, cpu.X, row.X) && SameNumber(cpu, cpu.X1, row.X1))
            ++agreeing[row.Group];
    }

    // Rows whose display, X and X1 agree with the chips, by function: all of them where
    // the chips' digit algorithm is reproduced (the four operations, x², √ and 1/x); for
    // the others (the recurrences of ln and the powers not yet exact, the trigonometric
    // cotangent's last place and the inverse tangent not yet the chips' own), the count
    // they reach now, so that a change that loses agreement shows.
    const std::map<std::string, int> floors = {
        {"+", 300},    {"-", 300},    {"*", 300},    {"/", 300},       {"x^2", 160},     {"sqrt", 160},
        {"1/x", 160},  {"10^x", 132}, {"e^x", 121},  {"ln", 156},      {"lg", 153},      {"x^y", 101},
        {"sin", 268},  {"cos", 316},  {"tg", 269},   {"arcsin", 263},  {"arccos", 425},  {"arctg", 454},
    };
    for (const auto& [group, count] : total) {
        const auto floor = floors.find(group);
        ASSERT_NE(floor, floors.end()) << group;
        EXPECT_GE(agreeing[group], floor->second) << group << ": " << agreeing[group] << " of " << count;
        std::cout << "[ chip     ] " << group << ' ' << agreeing[group] << " of " << count << '\n';
    }
}

} // namespace
} // namespace qv
