#pragma once

#include "program/CommandVocabulary.h"

// The vocabularies of the two instruction sets, built once from their command sets and
// the keys of their faces. Each holds, in this order of precedence: the listing names and
// their further forms (with the language keys of the register commands and the MK-61's
// printed names), the command table's legends, and the legends of the keys that give the
// command, with and without the F, K or R before them ("F sin", "Fsin", "sin";
// "К max", "max"), taken from every face of the instruction set.

namespace qv {

// The B3-34 family (B3-34, MK-54, MK-56, MK-61, MK-52).
const TCommandVocabulary& B334Vocabulary();

// The B3-21.
const TCommandVocabulary& B321Vocabulary();

} // namespace qv
