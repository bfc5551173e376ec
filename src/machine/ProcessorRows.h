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

// An integer shown as a row under Name. An edit may store any value; the processor then
// brings it into its range (TElektronikaProcessor::BringIntoRange).
struct TIntegerRow {
    std::string Name;
    int* Value;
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
