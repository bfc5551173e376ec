/*
 * Compiles a hand-written text configuration source into the binary state stream. ReadSource
 * parses the text into a TSourceTree, takes out its base line, checks the tree, then reads the
 * base through the loader and merges this tree into it. The result is the base's tree, so the
 * base's order leads. FaceLegends then walks the merged tree's Controls, moving the reader's group
 * cursor in step, and collects legends from the model's key table, keyed by each button group's
 * node address. Compile walks tree and reader together to write the output, and the writer is only
 * created after every step that throws ESourceError has passed.
 */
#include "config/ConfigSource.h"

#include "models/FaceKeys.h"
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

namespace {

// The tree of a source as the text form reads it, open to changes: the bases of a source
// are merged into it before it is compiled.
class TSourceTree : public TSimulatorGroupTextReader {
public:
    explicit TSourceTree(std::istream& Stream) : TSimulatorGroupTextReader(Stream) {}

    // Exposes the root the text reader parsed, so the base line can be taken out and the tree
    // checked and merged in place.
    TSimulatorGroupItem& Tree() { return *FRoot; }
};

// The names of the legends of a button, on the key and beside its F, K and R meanings.
constexpr std::array<std::string_view, 4> LegendNames{"Legend", "FLegend", "KLegend", "RLegend"};

// Two forms count: a name starting with "//", or a nameless line whose text, blanks trimmed,
// starts with "//".
bool IsComment(const TSimulatorGroupItem& Item)
{
    if (Item.Name.starts_with("//"))
        return true;
    const auto* text = std::get_if<std::string>(&Item.Value);
    return Item.Name.empty() && text && TrimBlanks(*text).starts_with("//");
}

bool IsGroup(const TSimulatorGroupItem& Item)
{
    // A group node carries no value (monostate); every value line holds some other alternative.
    return std::holds_alternative<std::monostate>(Item.Value);
}

bool IsQuoted(std::string_view Text)
{
    // At least two characters are needed, so a lone '"' is not both the opening and the closing
    // quote; an empty quoted text "" still counts.
    return Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
}

std::string PathOf(const std::string& Parent, const std::string& Name)
{
    // Builds the paths used in error messages: "" and "Controls" give "Controls", and "Controls"
    // and "3" give "Controls/3".
    return Parent.empty() ? Name : Parent + "/" + Name;
}

// The child of Group named Name, comments aside, or nullptr.
TSimulatorGroupItem* FindChild(TSimulatorGroupItem& Group, std::string_view Name)
{
    // SameName ignores ASCII case, so "keykind" finds "KeyKind".
    for (const auto& child : Group.Children)
        if (!IsComment(*child) && SameName(child->Name, Name))
            return child.get();
    return nullptr;
}

// Sources are edited with either line end; the text form splits lines at CR LF.
std::string WithCrLf(std::string_view Text)
{
    std::string text;
    text.reserve(Text.size());
    // For "a\nb\r\n" this gives "a\r\nb\r\n": an LF already preceded by CR is kept as it is, so CR
    // LF lines are not doubled.
    for (const char c : Text) {
        if (c == '\n' && (text.empty() || text.back() != '\r'))
            text += '\r';
        text += c;
    }
    return text;
}

// Removes the base line from the top of Root and returns the name it gives, if there is one.
std::optional<std::string> TakeBaseLine(TSimulatorGroupItem& Root)
{
    const auto first = std::find_if(Root.Children.begin(), Root.Children.end(),
                                    [](const auto& Child) { return !IsComment(*Child); });
    // Only the first non-comment line can be a base line, and it must be nameless.
    if (first == Root.Children.end() || !(*first)->Name.empty())
        return std::nullopt;
    const std::string line = (*first)->ValueText();
    // The "base " prefix is matched without regard to case, so "BASE " works too.
    if (line.size() < 5 || !SameName(line.substr(0, 5), "base "))
        return std::nullopt;
    const std::string_view name = TrimBlanks(std::string_view(line).substr(5));
    // "B3-34.txt" passes; an empty "", "dir/x.txt", "dir\x.txt" or a name with a quote inside is
    // rejected.
    if (!IsQuoted(name) || name.size() == 2 || name.find_first_of("/\\", 1) != std::string_view::npos ||
        name.find('"', 1) != name.size() - 1)
        throw ESourceError("'" + line + "' names no source beside this one: base \"FILE NAME\"");
    // The line is removed here so that Check does not reject it as a nameless line.
    Root.Children.erase(first);
    return std::string(name.substr(1, name.size() - 2));
}

// Checks a source's tree, so that a faulty source writes nothing.
void Check(const TSimulatorGroupItem& Group, const std::string& Path)
{
    std::vector<const std::string*> names;
    for (const auto& child : Group.Children) {
        if (IsComment(*child))
            continue;
        const std::string path = PathOf(Path, child->Name);
        if (child->Name.empty())
            throw ESourceError("'" + child->ValueText() + "' in " + (Path.empty() ? "the top level" : Path) +
                               " is neither a group, an end, a value nor a comment");
        // Comparison is case-insensitive, so "Left" and "LEFT" in one group collide; names are
        // compared pairwise against the ones seen so far.
        for (const std::string* name : names)
            if (SameName(*name, child->Name))
                throw ESourceError(path + " is given twice");
        names.push_back(&child->Name);
        if (IsGroup(*child)) {
            Check(*child, path);
            continue;
        }
        const std::string text = child->ValueText();
        std::int64_t number = 0;
        // Compile relies on this: it ignores the result of its own TryTextToInt64 because every
        // unquoted value has already been shown to parse.
        if (!IsQuoted(text) && !TryTextToInt64(text, number))
            throw ESourceError(path + " = " + text + " is neither a quoted text nor an integer");
    }
}

// Moves the groups and values of Derived into Base, Derived's values replacing Base's.
void Merge(TSimulatorGroupItem& Base, TSimulatorGroupItem& Derived, const std::string& Path)
{
    // Children are moved out of Derived, leaving empty pointers behind, so Derived must not be
    // used after the merge.
    for (auto& child : Derived.Children) {
        if (IsComment(*child))
            continue;
        const std::string path = PathOf(Path, child->Name);
        // Check has already ruled out duplicates in each tree, so at most one base child matches.
        TSimulatorGroupItem* same = FindChild(Base, child->Name);
        if (!same) {
            // New items get the base group as parent and are appended after the base's own items.
            child->Parent = &Base;
            Base.Children.push_back(std::move(child));
        } else if (IsGroup(*same) != IsGroup(*child)) {
            throw ESourceError(path + (IsGroup(*same) ? " is a group in the base and a value here"
                                                      : " is a value in the base and a group here"));
        } else if (IsGroup(*child)) {
            Merge(*same, *child, path);
        } else {
            // A replaced value keeps the base's position in its group.
            same->Value = std::move(child->Value);
        }
    }
}

// Reads the source Text with its chain of bases merged in; Chain holds the names of the
// bases being read below the source compiled.
std::unique_ptr<TSourceTree> ReadSource(std::string_view Text, const TSourceLoader& LoadBase,
                                        std::vector<std::string>& Chain)
{
    std::istringstream lines(WithCrLf(Text));
    auto source = std::make_unique<TSourceTree>(lines);
    const std::optional<std::string> base = TakeBaseLine(source->Tree());
    // Each source is checked before its base is loaded, so its own faults are reported even when
    // the base is fine.
    Check(source->Tree(), "");
    if (!base)
        return source;
    const std::string line = "base \"" + *base + "\"";
    if (!LoadBase)
        throw ESourceError(line + ": no base sources can be read here");
    // The top-level source is not in Chain: for A with base B and B with base A, Chain becomes [B,
    // A] and the error is raised while reading A again, on its base B.
    if (std::find(Chain.begin(), Chain.end(), *base) != Chain.end())
        throw ESourceError(line + " leads back to itself");
    // With four names already in Chain, a fifth base throws.
    if (static_cast<int>(Chain.size()) == MaxBaseDepth)
        throw ESourceError(line + " goes deeper than " + std::to_string(MaxBaseDepth) + " bases");
    Chain.push_back(*base);
    std::unique_ptr<TSourceTree> merged;
    try {
        merged = ReadSource(LoadBase(*base), LoadBase, Chain);
    } catch (const ESourceError& e) {
        // Each level adds the name of its base, so a fault in C reached from A through B reads "B:
        // C: ...".
        throw ESourceError(*base + ": " + e.what());
    }
    Chain.pop_back();
    // The derived tree is merged into the base's tree, and that tree is returned.
    Merge(merged->Tree(), source->Tree(), "");
    return merged;
}

// The legends of the buttons, by their groups in the tree.
using TButtonLegends = std::map<const TSimulatorGroupItem*, TKeyLegends>;

// The legends of the key the button Group names on Face.
TKeyLegends ButtonLegends(TSourceTree& Source, TSimulatorGroupItem& Group, const std::string& Path,
                          const TFaceKeys& Face, const std::string& ClassName)
{
    // A button of a model with face keys may not set any legend itself.
    for (const std::string_view name : LegendNames)
        if (FindChild(Group, name))
            throw ESourceError(PathOf(Path, std::string(name)) + ": the legends of the keys of the " + ClassName +
                               " come from its key table");
    // Reads "Name" inside the control group that FaceLegends has opened on the reader.
    const std::string number = Source.ReadString("Name", "");
    std::int32_t key = 0;
    // A Name that is not a number finds no key and gives the same error.
    const TKey* found = TryTextToInt32(number, key) ? FindKey(Face.Keys, key) : nullptr;
    if (!found)
        throw ESourceError(Path + ": the " + ClassName + " has no key " + number);
    return Face.LegendsOf(*found);
}

// The legends of every button of Source, when the model has face keys.
TButtonLegends FaceLegends(TSourceTree& Source)
{
    TButtonLegends legends;
    TSimulatorGroupItem& root = Source.Tree();
    const TSimulatorGroupItem* machineClass = FindChild(root, "Class");
    TSimulatorGroupItem* controls = FindChild(root, "Controls");
    // A missing or malformed Class or Controls simply means no legends, not an error.
    if (!machineClass || IsGroup(*machineClass) || !controls || !IsGroup(*controls))
        return legends;
    const std::string className = Source.ReadString("Class", "");
    const TFaceKeys* face = FindFaceKeys(className);
    if (!face)
        return legends;
    // The reader's group cursor follows the walk so that ReadString reads inside each control.
    Source.BeginGroup(controls->Name);
    for (const auto& control : controls->Children) {
        if (IsComment(*control) || !IsGroup(*control))
            continue;
        Source.BeginGroup(control->Name);
        // Only the first six characters are compared, without regard to case, so "Button" matches.
        if (SameName(Source.ReadString("Control", "").substr(0, 6), "BUTTON"))
            legends[control.get()] =
                ButtonLegends(Source, *control, PathOf(controls->Name, control->Name), *face, className);
        Source.EndGroup(control->Name);
    }
    Source.EndGroup(controls->Name);
    return legends;
}

void WriteLegends(const TKeyLegends& Legends, TSimulatorWriter& Writer)
{
    // Entries pair by index with LegendNames, giving Legend, FLegend, KLegend, RLegend in that
    // order; empty ones are skipped.
    const std::array<std::string_view, 4> texts{Legends.Key, Legends.F, Legends.K, Legends.R};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].empty())
            Writer.WriteString(LegendNames[i], texts[i]);
}

// Writes Group's values and groups, and a button's legends before its KeyKind (or last).
void Compile(TSimulatorGroupTextReader& Reader, const TSimulatorGroupItem& Group, const TButtonLegends& Legends,
             TSimulatorWriter& Writer)
{
    const auto legends = Legends.find(&Group);
    bool legendsDue = legends != Legends.end();
    for (const auto& child : Group.Children) {
        if (IsComment(*child))
            continue;
        // Legends go out once, just before the first KeyKind; a button with no KeyKind gets them
        // at the end.
        if (legendsDue && SameName(child->Name, "KeyKind")) {
            WriteLegends(legends->second, Writer);
            legendsDue = false;
        }
        if (IsGroup(*child)) {
            Reader.BeginGroup(child->Name);
            Writer.BeginGroup(child->Name);
            Compile(Reader, *child, Legends, Writer);
            Writer.EndGroup(child->Name);
            Reader.EndGroup(child->Name);
            continue;
        }
        const std::string text = child->ValueText();
        if (IsQuoted(text)) {
            // The string is read back through the reader so its escapes are decoded, instead of
            // copying the quoted text.
            Writer.WriteString(child->Name, Reader.ReadString(child->Name, ""));
            continue;
        }
        std::int64_t number = 0;
        TryTextToInt64(text, number);
        // 5000000000 is outside int32, so it is written with WriteInt64; -1 fits and is written
        // with WriteInteger.
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            Writer.WriteInteger(child->Name, static_cast<std::int32_t>(number));
        else
            Writer.WriteInt64(child->Name, number);
    }
    if (legendsDue)
        WriteLegends(legends->second, Writer);
}

std::string ReadAll(std::istream& Stream)
{
    std::ostringstream text;
    text << Stream.rdbuf();
    return text.str();
}

} // namespace

void CompileConfigSource(std::istream& Source, std::ostream& Target, const TSourceLoader& LoadBase)
{
    // Starts empty: the top-level source's own name is never in the chain.
    std::vector<std::string> chain;
    const std::unique_ptr<TSourceTree> source = ReadSource(ReadAll(Source), LoadBase, chain);
    const TButtonLegends legends = FaceLegends(*source);
    TSimulatorBinaryWriter writer(Target);
    Compile(*source, source->Tree(), legends, writer);
}

void CompileConfigSourceFile(const std::filesystem::path& Source, std::ostream& Target)
{
    const auto read = [](const std::filesystem::path& File) {
        // Opened in binary mode so line ends reach WithCrLf unchanged.
        std::ifstream stream(File, std::ios::binary);
        // For a base this message is prefixed with its name by ReadSource; for the top-level file
        // it stays bare.
        if (!stream)
            throw ESourceError("cannot be read");
        return ReadAll(stream);
    };
    // Bases are looked up beside the source; TakeBaseLine has already ruled out folder separators
    // in their names.
    const std::filesystem::path folder = Source.parent_path();
    std::istringstream source(read(Source));
    CompileConfigSource(source, Target, [&](const std::string& Name) { return read(folder / Name); });
}

} // namespace qv
