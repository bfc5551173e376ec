#pragma once

#include "program/Assembler.h"
#include "program/UniDisassembler.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Programs as text listings, as books and magazines print them, read with a model's
// assembler and written with its disassembler.
//
// The grammar of a listing, line by line (UTF-8, a byte order mark ignored; lines end in
// LF or CR LF):
//   line     = [address] {command [code]} [";" comment]
//   address  = two or three decimal digits, alone or followed by ".", ":" or ")"
//              ("05", "05.", "05:", "05)"); only as the first word of a line; it must be
//              the address of the step the line's first command goes to
//   command  = mnemonic [target] | code
//              (a step with no name: its code, then the same code as its code column,
//              as the writer gives the codes the disassembler does not know: "1F 1F")
//   mnemonic = a spelling of a command in the model's vocabulary (InstructionVocabularies.h):
//              Cyrillic or Latin letters in any case, the listing names, the command
//              table's legends, the key legends with or without F or K ("П→x 5", "Fx=0",
//              "F sin", "sin⁻¹", "К max", "В/О"), the register joined ("ИП0", "КИПА") or
//              apart ("П 2"), the keys' symbols (↑, ×, ÷, √, π, x², ↔)
//   target   = the address of a jump, call, condition or loop: two digits, apart or
//              joined ("БП 03", "БП03"); when a line ends after such a command, the first
//              word of the next line (after its address) is the target, and so it is
//              when a line with an address holds the command and one word more and the
//              next line starts with the target's address: that word is then the
//              command's code ("18. БП 51" and "19. 00 00")
//   code     = two digits as the display shows them or hexadecimal ("42", "5E", "5Г",
//              "0-"), the code of the command (or of a target on a line of its own) they
//              follow; they must match it
// Words are separated by blanks or tabs; blank lines and comments are ignored. Two digits
// are never a mnemonic, so "1 2" is two commands and "12" a code.

namespace qv {

// A listing that does not assemble: the line and column (counted from 1, in characters;
// a byte that starts no valid UTF-8 character counts as one) and the text where it
// fails. Text and what() quote it as Excerpt does, up to 40 characters, so a message
// stays short, on one line and valid UTF-8 whatever the listing holds.
class EListingError : public std::runtime_error {
public:
    EListingError(int Line, int Column, std::string_view Text, const std::string& Reason);

    int Line;
    int Column;
    std::string Text;
};

// The steps of Listing from step First on, for a program memory of Capacity steps.
// Throws EListingError for the first word that does not fit the grammar, an address or
// code that does not match, and the first step at Capacity or beyond (named by its
// address).
TProgramBytes AssembleListing(TAssembler& Assembler, std::string_view Listing, int First, int Capacity);

// Steps First..First+Count-1 of Program as a listing, widened to whole commands: a range
// that begins on the address step of a jump begins with the jump, one that ends on a jump
// ends with its address step (the commands counted from step 0, CommandStart). One
// command per line, its address
// (as wide as the address of the last step of Program), its mnemonic with its target,
// and its code; Latin letters in place of Cyrillic ones when Latin (where the assembler
// reads them back as the same steps). A step the disassembler names by its code, and a
// jump whose target is no address the assembler reads (or that has no step left for
// it) with that step, are written as their codes ("1F  1F"). Lines end in LF.
std::string WriteListing(TAssembler& Assembler, const TUniDisassembler& Disassembler,
                         std::span<const std::uint8_t> Program, int First, int Count, bool Latin);

// Whether Text looks like a listing: its first line with words starts with an address or
// a command of the assembler.
bool LooksLikeListing(TAssembler& Assembler, std::string_view Text);

// The step the command that step Step belongs to starts at, counting commands from step 0
// (a command the assembler says takes an address spans two steps). Step itself outside
// 1..size-1.
int CommandStart(const TAssembler& Assembler, std::span<const std::uint8_t> Program, int Step);

// The steps of one command typed as text, as the program editor's command box takes it:
// the assembler's translation of the whole text, else a command that takes an address
// followed by its target, apart or joined ("БП 05", "FL0 02", "Кx≠0 0" is a register
// command). Empty when the text is no command.
TProgramBytes AssembleCommand(TAssembler& Assembler, std::string_view Text);

// The length of Program without its trailing zero steps.
int UsedSteps(std::span<const std::uint8_t> Program);

} // namespace qv
