#include "config/ConfigSource.h"

#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <limits>
#include <sstream>
#include <variant>
#include <vector>

namespace qv {

namespace {

bool IsComment(const TSimulatorGroupItem& Item)
{
    if (Item.Name.starts_with("//"))
        return true;
    const auto* text = std::get_if<std::string>(&Item.Value);
    return Item.Name.empty() && text && TrimBlanks(*text).starts_with("//");
}

bool IsQuoted(std::string_view Text)
{
    return Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
}

std::string PathOf(const std::string& Parent, const std::string& Name)
{
    return Parent.empty() ? Name : Parent + "/" + Name;
}

// Checks the whole tree first, so that a faulty source writes nothing.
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
        if (std::holds_alternative<std::monostate>(child->Value)) {
            Check(*child, path);
            continue;
        }
        const std::string text = child->ValueText();
        std::int64_t number = 0;
        if (!IsQuoted(text) && !TryTextToInt64(text, number))
            throw ESourceError(path + " = " + text + " is neither a quoted text nor an integer");
    }
}

void Compile(TSimulatorGroupTextReader& Reader, const TSimulatorGroupItem& Group, TSimulatorWriter& Writer)
{
    for (const auto& child : Group.Children) {
        if (IsComment(*child))
            continue;
        if (std::holds_alternative<std::monostate>(child->Value)) {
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
    TSimulatorGroupTextReader reader(lines);
    Check(reader.Root(), "");
    TSimulatorBinaryWriter writer(Target);
    Compile(reader, reader.Root(), writer);
}

} // namespace qv
