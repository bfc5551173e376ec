#pragma once

#include "machine/BDProcessor.h"

#include <span>
#include <string>
#include <vector>

// The parts of a processor's state that the stack, register, return-stack and cyclic-stack
// windows show as rows. Each processor names them (TElektronikaProcessor::DeclareRows);
// the windows build their rows from that alone.

namespace qv {

// A number record shown as a row under Name.
struct TRecordRow {
    std::string Name;
    TBDR* Record;
};

// An integer shown as a row under Name; an edit may store Min..Max.
struct TIntegerRow {
    std::string Name;
    int* Value;
    int Min;
    int Max;
};

// Every group in window order; an empty group has no window rows.
struct TProcessorRows {
    // The operand stack, top first.
    std::vector<TRecordRow> Stack;
    // The registers, R0 first.
    std::span<TBDR> Registers;
    // The return-stack index, then the return addresses.
    std::vector<TIntegerRow> ReturnStack;
    // The cyclic stack with the register before it.
    std::vector<TRecordRow> CycledStack;
};

} // namespace qv
