#include "config/ConfigSource.h"

#include "models/FaceKeys.h"
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

namespace qv {

namespace {

// The tree of a source as the text form reads it, open to changes: the face legends are
// added to it before it is compiled.
class TSourceTree : public TSimulatorGroupTextReader {
public:
    explicit TSourceTree(std::istream& Stream) : TSimulatorGroupTextReader(Stream) {}

    TSimulatorGroupItem& Tree() { return *FRoot; }
};

bool IsComment(const TSimulatorGroupItem& Item)
{
    if (Item.Name.starts_with("//"))
        return true;
    const auto* text = std::get_if<std::string>(&Item.Value);
    return Item.Name.empty() && text && TrimBlanks(*text).starts_with("//");
}

bool IsGroup(const TSimulatorGroupItem& Item)
{
    return std::holds_alternative<std::monostate>(Item.Value);
}

bool IsQuoted(std::string_view Text)
{
    return Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
}

std::string PathOf(const std::string& Parent, const std::string& Name)
{
    return Parent.empty() ? Name : Parent + "/" + Name;
}

// The child of Group named Name, comments aside, or nullptr.
TSimulatorGroupItem* FindChild(TSimulatorGroupItem& Group, std::string_view Name)
{
    for (const auto& child : Group.Children)
        if (!IsComment(*child) && SameName(child->Name, Name))
            return child.get();
    return nullptr;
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
        if (!IsQuoted(text) && !TryTextToInt64(text, number))
            throw ESourceError(path + " = " + text + " is neither a quoted text nor an integer");
    }
}

// The text form of a quoted value.
std::string Quoted(std::string_view Text)
{
    std::string quoted = "\"";
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '#')
            quoted += "##";
        else if (byte < 32)
            quoted += "#" + std::to_string(byte / 10) + std::to_string(byte % 10);
        else
            quoted += c;
    }
    return quoted + "\"";
}

// Gives the button Group the legends of its key on Face, before its KeyKind.
void AddLegends(TSourceTree& Source, TSimulatorGroupItem& Group, const std::string& Path, const TFaceKeys& Face,
                const std::string& ClassName)
{
    const std::array<std::string_view, 4> names{"Legend", "FLegend", "KLegend", "RLegend"};
    for (const std::string_view name : names)
        if (FindChild(Group, name))
            throw ESourceError(PathOf(Path, std::string(name)) + ": the legends of the keys of the " + ClassName +
                               " come from its key table");
    const std::string number = Source.ReadString("Name", "");
    std::int32_t key = 0;
    const TKey* found = TryTextToInt32(number, key) ? FindKey(Face.Keys, key) : nullptr;
    if (!found)
        throw ESourceError(Path + ": the " + ClassName + " has no key " + number);
    const TKeyLegends legends = Face.LegendsOf(*found);
    const std::array<std::string_view, 4> texts{legends.Key, legends.F, legends.K, legends.R};
    auto place = std::find_if(Group.Children.begin(), Group.Children.end(),
                              [](const auto& Child) { return !IsComment(*Child) && SameName(Child->Name, "KeyKind"); });
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (texts[i].empty())
            continue;
        auto legend = std::make_unique<TSimulatorGroupItem>();
        legend->Parent = &Group;
        legend->Name = names[i];
        legend->Value = Quoted(texts[i]);
        place = std::next(Group.Children.insert(place, std::move(legend)));
    }
}

// Gives every button of Source the legends of its key, when the model has face keys.
void AddFaceLegends(TSourceTree& Source)
{
    TSimulatorGroupItem& root = Source.Tree();
    const TSimulatorGroupItem* machineClass = FindChild(root, "Class");
    TSimulatorGroupItem* controls = FindChild(root, "Controls");
    if (!machineClass || IsGroup(*machineClass) || !controls || !IsGroup(*controls))
        return;
    const std::string className = Source.ReadString("Class", "");
    const TFaceKeys* face = FindFaceKeys(className);
    if (!face)
        return;
    Source.BeginGroup(controls->Name);
    for (const auto& control : controls->Children) {
        if (IsComment(*control) || !IsGroup(*control))
            continue;
        Source.BeginGroup(control->Name);
        if (SameName(Source.ReadString("Control", "").substr(0, 6), "BUTTON"))
            AddLegends(Source, *control, PathOf(controls->Name, control->Name), *face, className);
        Source.EndGroup(control->Name);
    }
    Source.EndGroup(controls->Name);
}

void Compile(TSimulatorGroupTextReader& Reader, const TSimulatorGroupItem& Group, TSimulatorWriter& Writer)
{
    for (const auto& child : Group.Children) {
        if (IsComment(*child))
            continue;
        if (IsGroup(*child)) {
            Reader.BeginGroup(child->Name);
            Writer.BeginGroup(child->Name);
            Compile(Reader, *child, Writer);
            Writer.EndGroup(child->Name);
            Reader.EndGroup(child->Name);
            continue;
        }
        const std::string text = child->ValueText();
        if (IsQuoted(text)) {
            Writer.WriteString(child->Name, Reader.ReadString(child->Name, ""));
            continue;
        }
        std::int64_t number = 0;
        TryTextToInt64(text, number);
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            Writer.WriteInteger(child->Name, static_cast<std::int32_t>(number));
        else
            Writer.WriteInt64(child->Name, number);
    }
}

} // namespace

void CompileConfigSource(std::istream& Source, std::ostream& Target)
{
    // Sources are edited with either line end; the text form splits lines at CR LF.
    std::string text;
    for (char c; Source.get(c);) {
        if (c == '\n' && (text.empty() || text.back() != '\r'))
            text += '\r';
        text += c;
    }
    std::istringstream lines(text);
    TSourceTree source(lines);
    Check(source.Tree(), "");
    AddFaceLegends(source);
    TSimulatorBinaryWriter writer(Target);
    Compile(source, source.Tree(), writer);
}

} // namespace qv
