/*
 * Handles "qv keys": builds a calculator or opens a document, presses tokens in order, and prints
 * the display. RunKeys first takes every option. It then decides whether the first positional
 * argument is a model and parses the rest as tokens. Each token is checked against the session
 * before any of them is pressed. The display is printed after each token when --trace is given,
 * and always once at the end, followed by the --show sections and an optional save. B334KeyList
 * builds the key table for the help text, using CharacterCount to align the legends.
 */
#include "Commands.h"

#include "CommandError.h"
#include "Saving.h"
#include "Sections.h"

#include "models/B334Keys.h"

#include <algorithm>
#include <string_view>

namespace qv::cli {

namespace {

// The characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view Text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "В↑" is 2 +
    // 3 = 5 bytes but counts as 2 characters.
    return static_cast<std::size_t>(
        std::count_if(Text.begin(), Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The key numbers and legends of the B3-34 face, seven keys to an indented line.
std::string B334KeyList()
{
    // Each entry is a key number padded to two columns, a space, and a legend padded to five
    // characters. A new line starts after every seventh key.
    constexpr std::size_t PerLine = 7, LegendWidth = 5;
    std::string list;
    for (std::size_t i = 0; i < B334Keys.size(); ++i) {
        const TKey& key = B334Keys[i];
        const std::string_view legend = B334Face.LegendsOf(key).Key;
        // The 13-space indent lines each row up under the TOKEN column of the help text.
        list += i % PerLine == 0 ? "             " : " ";
        list += key.Number < 10 ? " " : "";
        list += std::to_string(key.Number) + " " + std::string(legend);
        // The last key of a row, and the last key of all, ends the line. Other keys are padded
        // instead. min() keeps the padding at zero for a legend longer than five characters,
        // instead of wrapping the unsigned subtraction.
        if (i % PerLine == PerLine - 1 || i + 1 == B334Keys.size())
            list += '\n';
        else
            list.append(LegendWidth - std::min(LegendWidth, CharacterCount(legend)), ' ');
    }
    return list;
}

int RunKeys(TArguments& Args, TSession& Session, std::ostream& Out)
{
    const std::optional<std::string> document = Args.TakeValue("--doc");
    const bool trace = Args.TakeFlag("--trace");
    const std::vector<std::string> sections = TakeSections(Args);
    const std::optional<std::string> saveTo = Args.TakeValue("--save");
    const bool text = Args.TakeFlag("--text");
    const bool chip = Args.TakeFlag("--chip");
    if (const std::optional<std::string> steps = Args.TakeValue("--max-steps"))
        Session.MaxSteps = ParseCount(*steps, "--max-steps", 0, INT64_MAX);
    std::vector<std::string> positionals = Args.Positionals();
    if (text && !saveTo)
        UsageError("--text goes with --save");

    // The first argument is the model unless it reads as a token and a document gives
    // the machine.
    std::optional<std::string> modelName;
    // Without --doc, the first argument is always the model. With --doc, it is the model only if
    // it does not parse as a token. So "qv keys --doc a.qv 21 24" has no model, while "qv keys
    // MK-61 --doc a.qv 21" takes MK-61 as the model.
    if (!positionals.empty() && (!document || !ParseToken(positionals.front()))) {
        modelName = positionals.front();
        positionals.erase(positionals.begin());
    }
    if (!modelName && !document)
        UsageError("keys needs a MODEL or --doc FILE (see qv keys --help)");
    std::vector<TToken> tokens;
    for (const std::string& item : positionals) {
        const std::optional<TToken> token = ParseToken(item);
        if (!token)
            UsageError("unknown token \"" + item + "\": a key number (21) or a switch move ID=POS (31=2)");
        tokens.push_back(*token);
    }

    // The MK-61 is the default only for --doc without a model. There, per the help text, it is the
    // calculator a legacy program goes into.
    const int model = modelName ? Session.Model(*modelName) : Session.Model("TMK61Machine");
    if (document)
        Session.Open(*document, model);
    else
        Session.CreateMachine(model);
    // Chip-exact mode is turned on after the machine exists, and before any token is pressed.
    if (chip)
        Session.UseChipExact("--chip");
    // All tokens are checked before the first press, so an unusable token fails before the machine
    // changes or any trace line is written.
    for (const TToken& token : tokens)
        Session.CheckToken(token);

    for (const TToken& token : tokens) {
        Session.Press(token);
        if (trace)
            Out << token.Text << '\t' << Session.DisplayText() << '\n';
    }
    Out << Session.DisplayText() << '\n';
    WriteSections(sections, Session, Out);
    if (saveTo)
        SaveDocument(Session, *saveTo, text ? "text" : "binary");
    return 0;
}

std::string KeysHelp()
{
    // The first piece is wrapped in std::string so the key list and SectionsHelp can be joined to
    // it with +.
    return std::string("Usage: qv keys MODEL [OPTIONS] TOKEN...\n"
    "       qv keys [MODEL] --doc FILE [OPTIONS] TOKEN...\n"
    "\n"
    "Creates the calculator of MODEL as the desktop program does, with its switches in\n"
    "the positions of its face, presses the TOKENs in order and prints the display.\n"
    "\n"
    "  MODEL    a configuration file name (MK-61.cfg) or a machine class name\n"
    "           (TMK61Machine), letter case ignored; \"qv models\" lists them.\n"
    "  TOKEN    a key number as the face sends it, or ID=POS, which moves switch ID to\n"
    "           position POS. The keys of the B3-34 family (B3-34, MK-61, MK-52, MK-54,\n"
    "           MK-56):\n" +
    B334KeyList() +
    "           and their switches: 30 power (0 off, 1 on), 31 angle (MK-61: 0 R,\n"
    "           1 GRD, 2 G). Other models number their keys on their own faces.\n"
    "\n"
    "After every token the display is refreshed, as the window does between two key\n"
    "presses, and a program the token started runs at maximum speed until it stops.\n"
    "\n"
    "Options:\n"
    "  --doc FILE       start from a file instead of a new calculator: a document names\n"
    "                   its own model (MODEL may then be left out); a legacy program\n"
    "                   (HMK, TXT) is loaded into MODEL's calculator (the MK-61 when\n"
    "                   MODEL is left out)\n"
    "  --trace          print a line after every token: the token, a tab, the display\n"
    "  --max-steps N    end with exit code 3 when programs run more than N steps in all\n"
    "                   (default 10000000)\n"
    "  --chip           compute as the real chips do where they differ from the written\n"
    "                   rules (the B3-34 family; qv models marks the models)\n"
    "  --save FILE      save the document afterwards, in the binary form\n"
    "  --text           with --save: save it in the text form\n") +
           std::string(SectionsHelp) +
    "\n"
    "Output: the display text exactly as the calculator holds it, on one line, trailing\n"
    "blanks included (after the --trace lines, before the --show sections).\n"
    "\n"
    "Example: qv keys TMK61Machine 21 24 22 18\n"
    "         presses 2 В↑ 3 + on the MK-61 and prints the display of 5.\n";
}

} // namespace

const TCommand KeysCommand{"keys", "press keys and switches of a model and print its display", KeysHelp, RunKeys};

} // namespace qv::cli
