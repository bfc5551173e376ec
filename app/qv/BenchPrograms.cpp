#include "BenchPrograms.h"

#include <array>

namespace qv::cli {

namespace {

// ИП0 1 + П0 БП 00: R0 counts up.
constexpr std::uint8_t CountingLoop[] = {0x60, 0x01, 0x10, 0x40, 0x51, 0x00};
constexpr TBenchRegister CountingRegisters[] = {{0, 0}};

// 00 FL0 00: R0 counts down to 1; then ИП1 П0 БП 00 starts the count again.
constexpr std::uint8_t LoopJumps[] = {0x5D, 0x00, 0x61, 0x40, 0x51, 0x00};
constexpr TBenchRegister LoopRegisters[] = {{0, 99999999}, {1, 99999999}};

// ИП0 F√ Fsin ИП1 × ИП2 + П0 БП 00: R0 := sin √R0 × R1 + R2, which stays within 0 .. 2.
constexpr std::uint8_t Functions[] = {0x60, 0x21, 0x1C, 0x61, 0x12, 0x62, 0x10, 0x40, 0x51, 0x00};
constexpr TBenchRegister FunctionRegisters[] = {{0, 1}, {1, 1}, {2, 1}};

// The B3-21: F3 1 + Р3 БП Р0: R3 counts up.
constexpr std::uint8_t B321CountingLoop[] = {50, 20, 150, 49, 88, 1};
constexpr TBenchRegister B321Registers[] = {{3, 0}};

// Rows 1 .. 8 keep the column of their queen in R4 .. RB; RC points at the register of
// the current row, R1 holds its column, R0 walks up the rows above it (КИП0 counts it
// down before it reads) and R2 is the distance to that row; RD counts the solutions.
constexpr std::uint8_t EightQueens[] = {
    0x0D, 0x4D,             // 00 Cx ПD           no solutions yet
    0x04, 0x4C,             // 02 4 ПC            row 1
    0x0D, 0xBC,             // 04 Cx КПC          column 0
    0xDC, 0x01, 0x10, 0x41, // 06 КИПC 1 + П1     next column
    0xBC, 0x09, 0x11,       // 10 КПC 9 -
    0x5C, 0x60,             // 13 Fx<0 60         past column 8: back a row
    0x6C, 0x40, 0x0D, 0x42, // 15 ИПC П0 Cx П2
    0x60, 0x04, 0x11,       // 19 ИП0 4 -         every row above checked?
    0x57, 0x40,             // 22 Fx≠0 40         then the queen stands
    0x62, 0x01, 0x10, 0x42, // 24 ИП2 1 + П2      one row further up
    0x61, 0xD0, 0x11,       // 28 ИП1 КИП0 -
    0x57, 0x06,             // 31 Fx≠0 06         same column: next column
    0x31, 0x62, 0x11,       // 33 K|x| ИП2 -
    0x57, 0x06,             // 36 Fx≠0 06         same diagonal: next column
    0x51, 0x19,             // 38 БП 19
    0x6C, 0x01, 0x01, 0x11, // 40 ИПC 1 1 -
    0x57, 0x54,             // 44 Fx≠0 54         row 8: a solution
    0x6C, 0x01, 0x10, 0x4C, // 46 ИПC 1 + ПC      the next row
    0x0D, 0xBC,             // 50 Cx КПC          from column 0
    0x51, 0x06,             // 52 БП 06
    0x6D, 0x01, 0x10, 0x4D, // 54 ИПD 1 + ПD      count it
    0x51, 0x06,             // 58 БП 06
    0x6C, 0x01, 0x11, 0x4C, // 60 ИПC 1 - ПC      back a row
    0x03, 0x11,             // 64 3 -
    0x57, 0x70,             // 66 Fx≠0 70         above row 1: done
    0x51, 0x06,             // 68 БП 06
    0x6D, 0x50,             // 70 ИПD С/П
};

constexpr std::array<TBenchProgram, 5> Programs{{
    {"mk61-counting-loop", "TMK61Machine", CountingLoop, CountingRegisters},
    {"mk61-fl0-loop", "TMK61Machine", LoopJumps, LoopRegisters},
    {"mk61-functions-loop", "TMK61Machine", Functions, FunctionRegisters},
    {"b321-counting-loop", "TB321Machine", B321CountingLoop, B321Registers},
    {"mk61-eight-queens", "TMK61Machine", EightQueens, {}},
}};

} // namespace

std::span<const TBenchProgram> BenchPrograms()
{
    return Programs;
}

} // namespace qv::cli
