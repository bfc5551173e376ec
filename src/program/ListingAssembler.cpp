#include "program/ListingAssembler.h"

#include "platform/Text.h"
#include "program/ListingText.h"
#include "program/ProgramListing.h"
#include "program/TextMarkup.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

namespace {

// A word of a line and the column (in characters, from 1) it starts in.
struct TWord {
    std::string Text;
    int Column = 0;
};

// The most characters of a word an error message quotes.
constexpr std::size_t QuotedCharacters = 40;

// The words of a line before its comment, with their columns in characters (a byte that
// starts no valid UTF-8 character counts as one).
std::vector<TWord> LineWords(std::string_view Line)
{
    Line = Line.substr(0, Line.find(';'));
    std::vector<TWord> words;
    int column = 0;
    bool inWord = false;
    for (std::size_t length = 0; !Line.empty(); Line.remove_prefix(length)) {
        length = Utf8CharacterLength(Line);
        ++column;
        if (Line[0] == ' ' || Line[0] == '\t' || Line[0] == '\r') {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.push_back({{}, column});
        words.back().Text.append(Line.substr(0, length));
        inWord = true;
    }
    return words;
}

// The address a word spells, or -1.
int AddressWord(std::string_view Word)
{
    if (!Word.empty() && (Word.back() == '.' || Word.back() == ':' || Word.back() == ')'))
        Word.remove_suffix(1);
    if (Word.size() < 2 || Word.size() > 3)
        return -1;
    int value = 0;
    for (const char c : Word) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsCodeWord(std::string_view Word)
{
    int value = 0;
    return ListingCodeValue(Word, value);
}

// The step of a mnemonic in the assembler's vocabulary; none for two digits of a code
// ("F0").
std::optional<std::uint8_t> AssembleMnemonic(TAssembler& Assembler, const std::string& Text)
{
    if (IsCodeWord(Text))
        return std::nullopt;
    TProgramBytes code;
    Assembler.Assemble(Text, code);
    if (code.size() == 1)
        return code.front();
    return std::nullopt;
}

// Reads a listing line by line into Steps, from step First of a memory of Capacity
// steps; the first fault throws EListingError.
class TListingReader {
public:
    TListingReader(TAssembler& Assembler, int First, int Capacity)
        : FAssembler(Assembler), FFirst(First), FCapacity(Capacity)
    {
    }

    // Reads the words of a line; NextAddress is the address the next line with words
    // starts with, or -1.
    void ReadLine(const std::vector<TWord>& Words, int LineNumber, int NextAddress)
    {
        FLine = LineNumber;
        FNextAddress = NextAddress;
        std::size_t i = 0;
        FAddressed = !Words.empty() && AddressWord(Words[0].Text) >= 0;
        if (FAddressed) {
            const int address = AddressWord(Words[0].Text);
            const int expected = FAssembler.StepAddress(NextStep());
            if (address != expected)
                Fail(Words[0], "the address does not match step " + std::to_string(expected));
            ++i;
        }
        while (i < Words.size()) {
            if (FTargetPending) {
                Target(Words[i]);
                ++i;
            } else {
                i = Command(Words, i);
            }
            if (i < Words.size() && FCodeWord && IsCodeWord(Words[i].Text)) {
                int value = 0;
                ListingCodeValue(Words[i].Text, value);
                if (value != *FCodeWord)
                    Fail(Words[i], "the code does not match the command (" + ListingCodeText(*FCodeWord) + ")");
                ++i;
            }
            FCodeWord.reset();
        }
    }

    void Finish() const
    {
        if (FTargetPending)
            throw EListingError(FJumpLine, FJump.Column, FJump.Text, "the command has no target");
    }

    TProgramBytes Steps;

private:
    int NextStep() const { return FFirst + static_cast<int>(Steps.size()); }

    [[noreturn]] void Fail(const TWord& Word, const std::string& Reason) const
    {
        throw EListingError(FLine, Word.Column, Word.Text, Reason);
    }

    void Store(const TWord& Word, std::uint8_t Step)
    {
        if (NextStep() >= FCapacity)
            Fail(Word, "step " + std::to_string(FAssembler.StepAddress(NextStep())) + " does not fit into the " +
                           std::to_string(FCapacity) + " steps of the program memory");
        Steps.push_back(Step);
    }

    void Target(const TWord& Word)
    {
        std::uint8_t step = 0;
        if (!FAssembler.AssembleAddress(Word.Text, step))
            Fail(Word, "no address");
        Store(Word, step);
        FTargetPending = false;
        FCodeWord = step;
    }

    // Reads the command at word Index (joined with up to two words after it when that
    // makes a mnemonic) and its target; returns the index after them.
    std::size_t Command(const std::vector<TWord>& Words, std::size_t Index)
    {
        for (std::size_t count = std::min<std::size_t>(3, Words.size() - Index); count > 0; --count) {
            std::string apart = Words[Index].Text;
            std::string joined = Words[Index].Text;
            for (std::size_t k = 1; k < count; ++k) {
                apart += " " + Words[Index + k].Text;
                joined += Words[Index + k].Text;
            }
            for (const std::string& text : {apart, joined}) {
                if (const auto code = AssembleMnemonic(FAssembler, text))
                    return Commanded(Words, Index, Index + count, *code);
            }
        }
        // A target joined to its command ("БП03").
        const std::string& word = Words[Index].Text;
        if (word.size() > 2) {
            const auto code = AssembleMnemonic(FAssembler, word.substr(0, word.size() - 2));
            std::uint8_t target = 0;
            if (code && FAssembler.TakesAddress(*code) &&
                FAssembler.AssembleAddress(std::string_view(word).substr(word.size() - 2), target)) {
                Store(Words[Index], *code);
                Store(Words[Index], target);
                FCodeWord = *code;
                return Index + 1;
            }
        }
        // A step the assembler has no name for, written as its code in both columns
        // ("1F 1F").
        int value = 0;
        int column = 0;
        if (ListingCodeValue(word, value) && Index + 1 < Words.size() &&
            ListingCodeValue(Words[Index + 1].Text, column) && column == value) {
            Store(Words[Index], static_cast<std::uint8_t>(value));
            FCodeWord = static_cast<std::uint8_t>(value);
            return Index + 1;
        }
        Fail(Words[Index], IsCodeWord(word) ? "a code without a command" : "no command");
    }

    // Stores the command Code read from word Index, then its target at word Next (or
    // marks it as still to come); returns the index after them.
    std::size_t Commanded(const std::vector<TWord>& Words, std::size_t Index, std::size_t Next, std::uint8_t Code)
    {
        Store(Words[Index], Code);
        FCodeWord = Code;
        if (!FAssembler.TakesAddress(Code))
            return Next;
        // A step per line: the word after the command is its code when the next line
        // starts at the target's step ("18. БП 51" then "19. 00 00").
        const bool codeOnly = Next + 1 == Words.size() && FAddressed &&
                              FNextAddress == FAssembler.StepAddress(NextStep());
        if (Next == Words.size() || codeOnly) {
            FTargetPending = true;
            FJump = Words[Index];
            FJumpLine = FLine;
            return Next;
        }
        Target(Words[Next]);
        FCodeWord = Code;
        return Next + 1;
    }

    TAssembler& FAssembler;
    int FFirst;
    int FCapacity;
    int FLine = 0;
    // Whether the line starts with an address, and the address of the next line.
    bool FAddressed = false;
    int FNextAddress = -1;
    // Whether a command waits for its target.
    bool FTargetPending = false;
    // The command whose target is still to come, and its line.
    TWord FJump;
    int FJumpLine = 0;
    // The code a code column after the words just read must show.
    std::optional<std::uint8_t> FCodeWord;
};

std::string Padded(std::string Text, std::size_t Width)
{
    std::size_t length = 0;
    for (std::string_view rest = Text; !rest.empty(); rest.remove_prefix(Utf8CharacterLength(rest)))
        ++length;
    if (length < Width)
        Text.append(Width - length, ' ');
    return Text;
}

// The mnemonic in Latin letters when the assembler reads it back as Code, else as it is.
std::string LatinMnemonic(TAssembler& Assembler, const std::string& Text, std::uint8_t Code)
{
    for (const bool bySound : {false, true}) {
        const std::string latin = LatinListingText(Text, bySound);
        if (AssembleMnemonic(Assembler, latin) == Code)
            return latin;
    }
    return Text;
}

} // namespace

EListingError::EListingError(int Line, int Column, std::string_view Text, const std::string& Reason)
    : std::runtime_error("line " + std::to_string(Line) + ", column " + std::to_string(Column) +
                         (Text.empty() ? std::string() : ", \"" + Excerpt(Text, QuotedCharacters) + "\"") + ": " +
                         Reason),
      Line(Line), Column(Column), Text(Excerpt(Text, QuotedCharacters))
{
}

TProgramBytes AssembleListing(TAssembler& Assembler, std::string_view Listing, int First, int Capacity)
{
    TListingReader reader(Assembler, First, Capacity);
    if (Listing.starts_with("\xEF\xBB\xBF"))
        Listing.remove_prefix(3);
    // A line is read once the next line with words is found, whose address it may need;
    // lines without words are passed over. Only those two lines are held at a time.
    std::vector<TWord> held;
    int heldLine = 0;
    int lineNumber = 0;
    for (std::size_t start = 0; start <= Listing.size();) {
        const std::size_t end = std::min(Listing.find('\n', start), Listing.size());
        ++lineNumber;
        std::vector<TWord> words = LineWords(Listing.substr(start, end - start));
        start = end + 1;
        if (words.empty())
            continue;
        if (!held.empty())
            reader.ReadLine(held, heldLine, AddressWord(words[0].Text));
        held = std::move(words);
        heldLine = lineNumber;
    }
    if (!held.empty())
        reader.ReadLine(held, heldLine, -1);
    reader.Finish();
    return std::move(reader.Steps);
}

std::string WriteListing(TAssembler& Assembler, const TUniDisassembler& Disassembler,
                         std::span<const std::uint8_t> Program, int First, int Count, bool Latin)
{
    const int size = static_cast<int>(Program.size());
    const std::vector<TListingRow> rows = ListingRows(Disassembler, Program);
    const std::size_t width = std::to_string(Assembler.StepAddress(std::max(size - 1, 0))).size();
    int last = std::min(size, First + Count);
    if (last > 0 && last < size && First < last && Assembler.TakesAddress(Program[static_cast<std::size_t>(last - 1)]) &&
        CommandStart(Assembler, Program, last - 1) == last - 1)
        ++last;
    First = CommandStart(Assembler, Program, First);
    std::string listing;
    const auto line = [&](int Step, const std::string& Text) {
        const std::uint8_t code = Program[static_cast<std::size_t>(Step)];
        std::string address = std::to_string(Assembler.StepAddress(Step));
        address.insert(0, width - std::min(width, address.size()), '0');
        listing += address + "  " + Padded(Text, 10) + "  " + ListingCodeText(code) + "\n";
    };
    for (int i = std::max(First, 0); i < last; ++i) {
        const std::uint8_t code = Program[static_cast<std::size_t>(i)];
        std::string text = StripMarkup(rows[static_cast<std::size_t>(i)].Text);
        if (Latin)
            text = LatinMnemonic(Assembler, text, code);
        if (!Assembler.TakesAddress(code)) {
            line(i, text);
            continue;
        }
        const bool hasTarget = i + 1 < size;
        const std::string target = hasTarget ? StripMarkup(rows[static_cast<std::size_t>(i + 1)].Text) : std::string();
        std::uint8_t step = 0;
        if (hasTarget && Assembler.AssembleAddress(target, step) && step == Program[static_cast<std::size_t>(i + 1)]) {
            line(i, text + " " + target);
            ++i;
            continue;
        }
        // A target that is no address, or none: the steps as their codes.
        line(i, ListingCodeText(code));
        if (hasTarget) {
            ++i;
            line(i, ListingCodeText(Program[static_cast<std::size_t>(i)]));
        }
    }
    return listing;
}

bool LooksLikeListing(TAssembler& Assembler, std::string_view Text)
{
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.remove_prefix(3);
    for (std::size_t start = 0; start < Text.size();) {
        const std::size_t end = std::min(Text.find('\n', start), Text.size());
        const std::vector<TWord> words = LineWords(Text.substr(start, end - start));
        if (!words.empty())
            return AddressWord(words[0].Text) >= 0 || AssembleMnemonic(Assembler, words[0].Text).has_value();
        start = end + 1;
    }
    return false;
}

int CommandStart(const TAssembler& Assembler, std::span<const std::uint8_t> Program, int Step)
{
    const int size = static_cast<int>(Program.size());
    if (Step <= 0 || Step >= size)
        return Step;
    int start = 0;
    for (int next = 0; next <= Step;) {
        start = next;
        next += Assembler.TakesAddress(Program[static_cast<std::size_t>(next)]) ? 2 : 1;
    }
    return start;
}

TProgramBytes AssembleCommand(TAssembler& Assembler, std::string_view Text)
{
    TProgramBytes code;
    Assembler.Assemble(Text, code);
    if (!code.empty())
        return code;
    // A command with its target, apart or joined ("БП 05", "FL0 02", "БП05").
    const std::string_view text = TrimBlanks(Text);
    const std::size_t blank = text.find_last_of(" \t");
    const std::size_t split = blank != std::string_view::npos ? blank : text.size() >= 3 ? text.size() - 2 : 0;
    if (split == 0)
        return code;
    const std::string_view target = TrimBlanks(text.substr(split));
    std::uint8_t step = 0;
    const std::optional<std::uint8_t> command = AssembleMnemonic(Assembler, std::string(text.substr(0, split)));
    if (command && Assembler.TakesAddress(*command) && Assembler.AssembleAddress(target, step))
        code = {*command, step};
    return code;
}

int UsedSteps(std::span<const std::uint8_t> Program)
{
    int used = static_cast<int>(Program.size());
    while (used > 0 && Program[static_cast<std::size_t>(used - 1)] == 0)
        --used;
    return used;
}

} // namespace qv
