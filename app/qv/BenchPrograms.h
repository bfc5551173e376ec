#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The standard programs of "qv bench": program steps from address 0 and the registers
// they start with. Each runs until the benchmark's time is up; a program that stops is
// started again.

namespace qv::cli {

struct TBenchRegister {
    int Index;
    long double Value;
};

struct TBenchProgram {
    std::string_view Name;
    std::string_view MachineClass;
    std::span<const std::uint8_t> Steps;
    std::span<const TBenchRegister> Registers;
};

std::span<const TBenchProgram> BenchPrograms();

} // namespace qv::cli
