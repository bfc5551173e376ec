/*
 * Converts component streams between the binary form and the indented text notation, in both
 * directions. TBinaryToText walks a TComponentReader recursively, from object to properties to
 * values to child objects, and appends text as it goes. TTextToBinary keeps one token of
 * look-ahead and drives a TComponentWriter through the mirror-image recursion. Both count objects,
 * lists, collections and layered-graphic data with a TNesting guard. Both represent a binary value
 * starting with "QVGR" as signed objects between "|" marks.
 */
#include "graphics/ComponentText.h"

#include "graphics/ComponentStream.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <cstdio>

namespace qv {

EParserError::EParserError(const std::string& Reason, int Line)
    : std::runtime_error(Reason + " on line " + std::to_string(Line)), Reason(Reason), Line(Line)
{
}

namespace {

// Opening bytes of a binary value that holds layered-graphic data: a list of objects, each with
// its own "TPF0" signature, closed by a 0 byte.
const std::string_view GraphicSignature = "QVGR";
const char* const LineEnd = "\r\n";
// Source characters per piece of a string value; longer strings are split into pieces joined by "
// +".
constexpr std::size_t StringLineLength = 64;
constexpr std::size_t BytesPerLine = 32;

class TBinaryToText {
public:
    explicit TBinaryToText(std::string_view Binary) : FReader(Binary) {}

    std::string Run()
    {
        FReader.ReadSignature();
        ConvertObject(0);
        return std::move(FText);
    }

private:
    void Indent(int Level) { FText.append(static_cast<std::size_t>(2 * Level), ' '); }
    void NewLine(int Level)
    {
        FText += LineEnd;
        Indent(Level);
    }

    // Properties and children are two lists, each closed by a 0 byte that EndOfList consumes. A
    // prefix with both flags, class TForm, name Form1 and position 2 gives "inherited Form1: TForm
    // [2]". The guard counts this level until all children are read.
    void ConvertObject(int Level)
    {
        const TComponentReader::TNesting nesting(FReader);
        int flags = 0, position = 0;
        FReader.ReadPrefix(flags, position);
        const std::string className = FReader.ReadStr();
        const std::string objectName = FReader.ReadStr();
        Indent(Level);
        FText += (flags & FilerInherited) ? "inherited " : "object ";
        if (!objectName.empty())
            FText += objectName + ": ";
        FText += className;
        if (flags & FilerChildPos)
            FText += " [" + std::to_string(position) + "]";
        FText += LineEnd;
        while (!FReader.EndOfList())
            ConvertProperty(Level + 1);
        while (!FReader.EndOfList())
            ConvertObject(Level + 1);
        Indent(Level);
        FText += "end";
        FText += LineEnd;
    }

    void ConvertProperty(int Level)
    {
        Indent(Level);
        FText += FReader.ReadStr();
        FText += " = ";
        ConvertValue(Level);
        FText += LineEnd;
    }

    // Dispatches on the kind without consuming it; each branch's read call consumes the kind
    // itself. Kind Null, which only closes lists, throws here.
    void ConvertValue(int Level)
    {
        switch (FReader.NextKind()) {
        // Each element goes on its own line one level deeper, with ")" right after the last
        // element; an empty list gives "()".
        case TValueKind::List: {
            const TComponentReader::TNesting nesting(FReader);
            FReader.ReadKind();
            FText += "(";
            while (!FReader.EndOfList()) {
                NewLine(Level + 1);
                ConvertValue(Level + 1);
            }
            FText += ")";
            break;
        }
        case TValueKind::Int8:
        case TValueKind::Int16:
        case TValueKind::Int32: FText += std::to_string(FReader.ReadInteger()); break;
        case TValueKind::Extended: FText += FloatToText(FReader.ReadFloat()); break;
        case TValueKind::String:
        case TValueKind::LString: ConvertString(FReader.ReadString(), Level); break;
        case TValueKind::Ident:
        case TValueKind::False:
        case TValueKind::True:
        case TValueKind::Nil: FText += FReader.ReadIdent(); break;
        case TValueKind::Binary: ConvertBinary(Level); break;
        case TValueKind::Set: {
            const auto names = FReader.ReadSet();
            FText += "[";
            for (std::size_t i = 0; i < names.size(); ++i)
                FText += (i ? ", " : "") + names[i];
            FText += "]";
            break;
        }
        case TValueKind::Collection: ConvertCollection(Level); break;
        default: throw EComponentStreamError("Invalid property value kind");
        }
    }

    // Printable runs go in quotes, and each control character or apostrophe becomes #code, so it's
    // gives 'it'#39's'; bytes from 128 up count as printable. A string longer than
    // StringLineLength starts on a new line and breaks after every 64 source characters. For
    // example, 100 plain characters give a 64-character piece, " +", a line break and a
    // 36-character piece, with no " +" after the last piece.
    void ConvertString(const std::string& S, int Level)
    {
        if (S.empty()) {
            FText += "''";
            return;
        }
        const std::size_t length = S.size();
        if (length > StringLineLength)
            NewLine(Level + 1);
        std::size_t i = 0, lineStart = 0;
        while (i < length) {
            const auto c = static_cast<unsigned char>(S[i]);
            if (c >= ' ' && c != '\'') {
                const std::size_t runStart = i;
                do
                    ++i;
                while (i < length && static_cast<unsigned char>(S[i]) >= ' ' && S[i] != '\'' &&
                       i - lineStart < StringLineLength);
                FText += '\'';
                FText.append(S, runStart, i - runStart);
                FText += '\'';
            } else {
                FText += '#' + std::to_string(c);
                ++i;
            }
            if (i - lineStart >= StringLineLength && i < length) {
                FText += " +";
                NewLine(Level + 1);
                lineStart = i;
            }
        }
    }

    void ConvertBinary(int Level)
    {
        FReader.ReadKind();
        const std::uint32_t count = FReader.ReadLength();
        const std::size_t start = FReader.Position();
        // When the data starts with GraphicSignature, it is written as objects between "|" marks
        // and must end exactly at start + count. Otherwise SetPosition rewinds to start and the
        // whole value is written as hex in braces.
        if (count >= 4 && FReader.ReadBytes(4) == GraphicSignature) {
            const TComponentReader::TNesting nesting(FReader);
            const std::size_t end = start + count;
            FText += "|";
            FText += LineEnd;
            if (FReader.ReadKind() != TValueKind::List)
                throw EComponentStreamError("Layered-graphic data without a list");
            while (!FReader.EndOfList()) {
                FReader.ReadSignature();
                ConvertObject(Level + 1);
            }
            if (FReader.Position() != end)
                throw EComponentStreamError("Layered-graphic data of a wrong length");
            Indent(Level);
            FText += "|";
            return;
        }
        FReader.SetPosition(start);
        const std::string_view data = FReader.ReadBytes(count);
        FText += "{";
        // Under 32 bytes the hex stays on the property line; otherwise each 32-byte group gets its
        // own line. So 40 bytes give 64 hex digits, then 16, then "}" directly after.
        const bool multiLine = data.size() >= BytesPerLine;
        for (std::size_t at = 0; at < data.size(); at += BytesPerLine) {
            if (multiLine)
                NewLine(Level + 1);
            for (std::size_t i = at; i < std::min(data.size(), at + BytesPerLine); ++i) {
                const auto b = static_cast<unsigned char>(data[i]);
                FText += HexDigitChar(b >> 4);
                FText += HexDigitChar(b);
            }
        }
        FText += "}";
    }

    // Each item is "item", an optional " [n]" when the item starts with an integer, its properties
    // two levels deeper, and "end". The inner EndOfList consumes each item's closing 0 byte and
    // the outer one the collection's.
    void ConvertCollection(int Level)
    {
        const TComponentReader::TNesting nesting(FReader);
        FReader.ReadKind();
        FText += "<";
        while (!FReader.EndOfList()) {
            NewLine(Level + 1);
            FText += "item";
            const TValueKind next = FReader.NextKind();
            if (next == TValueKind::Int8 || next == TValueKind::Int16 || next == TValueKind::Int32)
                FText += " [" + std::to_string(FReader.ReadInteger()) + "]";
            FText += LineEnd;
            while (!FReader.EndOfList())
                ConvertProperty(Level + 2);
            Indent(Level + 1);
            FText += "end";
        }
        FText += ">";
    }

    TComponentReader FReader;
    std::string FText;
};

// Symbol is an identifier, dotted names included; String is a run of quoted pieces and #codes;
// Char is any other single character.
enum class TToken { Eof, Symbol, String, Integer, Float, Char };

class TTextToBinary {
public:
    explicit TTextToBinary(std::string_view Text) : FText(Text)
    {
        CheckLineLength();
        NextToken();
    }

    std::string Run()
    {
        FWriter.WriteSignature();
        ConvertObject();
        return std::move(FWriter.Bytes());
    }

private:
    // The text is read through a 4096-character buffer refilled line by line.
    static constexpr std::size_t BufferSize = 4096;

    // Reports FLine, which rises only while blanks are skipped, so it is the line of the current
    // token.
    [[noreturn]] void Error(const std::string& Reason) const { throw EParserError(Reason, FLine); }

    // One level of nesting of objects, lists, collections and layered-graphic data; the
    // one past MaxComponentDepth is an error.
    class TNesting {
    public:
        // Checks before counting: levels 1 to 64 pass, and the 65th fails without being counted.
        explicit TNesting(TTextToBinary& Parser) : FParser(Parser)
        {
            if (FParser.FDepth >= MaxComponentDepth)
                FParser.Error("Nested too deep");
            ++FParser.FDepth;
        }
        ~TNesting() { --FParser.FDepth; }
        TNesting(const TNesting&) = delete;
        TNesting& operator=(const TNesting&) = delete;

    private:
        TTextToBinary& FParser;
    };

    char Peek(std::size_t Ahead = 0) const
    {
        return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
    }
    bool AtEnd() const { return FPos >= FText.size(); }

    // Moves past one character, counting the line feeds.
    void Advance()
    {
        if (FText[FPos++] == '\n') {
            ++FLine;
            CheckLineLength();
        }
    }

    // Measures from FPos through the next line feed, which counts; the last line runs to the end
    // of the text. So 4095 characters plus a line feed pass, and 4096 plus a line feed fail.
    void CheckLineLength() const
    {
        const std::size_t end = FText.find('\n', FPos);
        const std::size_t length = (end == std::string_view::npos ? FText.size() : end + 1) - FPos;
        if (length > BufferSize)
            Error("Line too long");
    }

    void SkipBlanks()
    {
        while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ')
            Advance();
    }

    static bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
    static bool IsDigit(char C) { return C >= '0' && C <= '9'; }
    static bool IsHex(char C) { return HexDigitValue(C) >= 0; }

    void NextToken()
    {
        SkipBlanks();
        FTokenText.clear();
        if (AtEnd()) {
            FToken = TToken::Eof;
            return;
        }
        const char c = Peek();
        if (IsLetter(c)) {
            // An identifier; a "." directly followed by a letter continues it (Qualified.Names).
            while (IsLetter(Peek()) || IsDigit(Peek()) || (Peek() == '.' && IsLetter(Peek(1))))
                FTokenText += FText[FPos++];
            FToken = TToken::Symbol;
        } else if (c == '\'' || c == '#') {
            ReadString();
            FToken = TToken::String;
        } else if (c == '-' || IsDigit(c)) {
            FTokenText += FText[FPos++];
            while (IsDigit(Peek()))
                FTokenText += FText[FPos++];
            FToken = TToken::Integer;
            while (IsDigit(Peek()) || Peek() == '.' || Peek() == 'e' || Peek() == 'E' || Peek() == '+' || Peek() == '-') {
                FTokenText += FText[FPos++];
                FToken = TToken::Float;
            }
        } else if (c == '$' && IsHex(Peek(1))) {
            FTokenText += FText[FPos++];
            while (IsHex(Peek()))
                FTokenText += FText[FPos++];
            FToken = TToken::Integer;
        } else {
            FTokenText = c;
            ++FPos;
            FToken = TToken::Char;
        }
    }

    // Joins adjacent quoted pieces and #codes into one token text, so 'a'#13#10'b' gives a, CR,
    // LF, b. A doubled apostrophe inside quotes stands for one. A CR, an LF or the end of text
    // before the closing quote fails.
    void ReadString()
    {
        for (;;) {
            if (Peek() == '\'') {
                ++FPos;
                for (;;) {
                    if (AtEnd() || Peek() == '\r' || Peek() == '\n')
                        Error("Invalid string constant");
                    if (Peek() == '\'') {
                        if (Peek(1) != '\'')
                            break;
                        ++FPos;
                    }
                    FTokenText += FText[FPos++];
                }
                ++FPos;
            } else if (Peek() == '#') {
                ++FPos;
                unsigned code = 0;
                // The code stays below 65536 while digits accumulate, and only its low byte is
                // kept, so #321 gives the same byte as #65 and a bare '#' gives 0.
                while (IsDigit(Peek()))
                    code = (code * 10 + static_cast<unsigned>(FText[FPos++] - '0')) % 65536;
                FTokenText += static_cast<char>(code % 256);
            } else
                return;
        }
    }

    bool TokenIs(char C) const { return FToken == TToken::Char && FTokenText[0] == C; }
    bool SymbolIs(std::string_view Keyword) const { return FToken == TToken::Symbol && SameName(FTokenText, Keyword); }

    void CheckSymbol()
    {
        if (FToken != TToken::Symbol)
            Error("Identifier expected");
    }
    void CheckChar(char C)
    {
        if (!TokenIs(C))
            Error(std::string("''") + C + "'' expected");
    }
    void CheckKeyword(std::string_view Keyword)
    {
        if (!SymbolIs(Keyword))
            Error(std::string(Keyword) + " expected");
    }

    // Only Integer tokens that TryTextToInt32 accepts are numbers, so integer values never exceed
    // 32 bits.
    std::int32_t TokenInteger()
    {
        std::int32_t value = 0;
        if (FToken != TToken::Integer)
            Error("Number expected");
        if (!TryTextToInt32(FTokenText, value))
            Error("Number expected");
        return value;
    }

    // With a colon the first symbol is the object name, so "object Form1: TForm" writes class
    // TForm and name Form1, while "object TForm" writes an empty name. Properties run until a
    // nested "object", "inherited" or "end". At the end of text the keyword and symbol checks
    // fail, so neither loop runs forever.
    void ConvertObject()
    {
        const TNesting nesting(*this);
        const bool inherited = SymbolIs("inherited");
        if (!inherited)
            CheckKeyword("OBJECT");
        NextToken();
        CheckSymbol();
        std::string className = FTokenText, objectName;
        NextToken();
        if (TokenIs(':')) {
            NextToken();
            CheckSymbol();
            objectName = className;
            className = FTokenText;
            NextToken();
        }
        int position = 0;
        if (TokenIs('[')) {
            NextToken();
            position = TokenInteger();
            NextToken();
            CheckChar(']');
            NextToken();
        }
        // Only a position above 0 sets FilerChildPos, so "[0]" or a negative position writes no
        // position.
        const int flags = (inherited ? FilerInherited : 0) | (position > 0 ? FilerChildPos : 0);
        FWriter.WritePrefix(flags, position);
        FWriter.WriteStr(className);
        FWriter.WriteStr(objectName);
        while (!SymbolIs("end") && !SymbolIs("object") && !SymbolIs("inherited"))
            ConvertProperty();
        FWriter.WriteListEnd();
        while (!SymbolIs("end"))
            ConvertObject();
        FWriter.WriteListEnd();
        NextToken();
    }

    // Parts split by blanks, as in "Font . Name", arrive as separate tokens and are joined here
    // into "Font.Name".
    void ConvertProperty()
    {
        CheckSymbol();
        std::string name = FTokenText;
        NextToken();
        while (TokenIs('.')) {
            NextToken();
            CheckSymbol();
            name += '.' + FTokenText;
            NextToken();
        }
        FWriter.WriteStr(name);
        CheckChar('=');
        NextToken();
        ConvertValue();
    }

    // Ends with NextToken past the value's last token, such as ")", "]" or the closing "|". The
    // string case returns early because its check for '+' has already read the next token.
    void ConvertValue()
    {
        switch (FToken) {
        case TToken::Symbol: FWriter.WriteIdent(FTokenText); break;
        case TToken::String: {
            std::string text = FTokenText;
            NextToken();
            while (TokenIs('+')) {
                NextToken();
                if (FToken != TToken::String)
                    Error("String expected");
                text += FTokenText;
                NextToken();
            }
            FWriter.WriteString(text);
            return;
        }
        case TToken::Integer: FWriter.WriteInteger(TokenInteger()); break;
        case TToken::Float: {
            long double value = 0;
            if (!TryTextToFloat(FTokenText, value))
                Error("Number expected");
            FWriter.WriteFloat(value);
            break;
        }
        case TToken::Char:
            switch (FTokenText[0]) {
            case '(': {
                const TNesting nesting(*this);
                NextToken();
                FWriter.WriteListBegin();
                while (!TokenIs(')'))
                    ConvertValue();
                FWriter.WriteListEnd();
                break;
            }
            case '<': ConvertCollection(); break;
            case '[': ConvertSet(); break;
            case '{': ConvertHex(); break;
            case '|': ConvertGraphicData(); break;
            default: Error("Invalid property value");
            }
            break;
        case TToken::Eof: Error("Invalid property value");
        }
        NextToken();
    }

    // Each item's properties run to "end" and are closed by a 0 byte, and a final 0 byte closes
    // the collection. The current token is left at ">" for ConvertValue.
    void ConvertCollection()
    {
        const TNesting nesting(*this);
        NextToken();
        FWriter.WriteKind(TValueKind::Collection);
        while (!TokenIs('>')) {
            CheckKeyword("item");
            NextToken();
            if (TokenIs('[')) {
                NextToken();
                FWriter.WriteInteger(TokenInteger());
                NextToken();
                CheckChar(']');
                NextToken();
            }
            while (!SymbolIs("end"))
                ConvertProperty();
            FWriter.WriteListEnd();
            NextToken();
        }
        FWriter.WriteListEnd();
    }

    // Accepts "[]" or identifiers separated by commas; a trailing comma fails at CheckSymbol.
    void ConvertSet()
    {
        NextToken();
        std::vector<std::string> names;
        if (!TokenIs(']'))
            for (;;) {
                CheckSymbol();
                names.push_back(FTokenText);
                NextToken();
                if (TokenIs(']'))
                    break;
                CheckChar(',');
                NextToken();
            }
        FWriter.WriteSet(names);
    }

    // Reads the hexadecimal pairs after "{" up to "}" straight from the text.
    void ConvertHex()
    {
        // Raw characters are read because hex text like 0A1B would split into number and
        // identifier tokens. The '{' is already consumed, and '}' is consumed here. Blanks may
        // separate pairs but not the two digits of one pair, so an odd digit count fails.
        std::string data;
        for (;;) {
            SkipBlanks();
            if (Peek() == '}') {
                ++FPos;
                break;
            }
            if (!IsHex(Peek()) || !IsHex(Peek(1)))
                Error("Invalid binary value");
            data += static_cast<char>(HexDigitValue(Peek()) * 16 + HexDigitValue(Peek(1)));
            FPos += 2;
        }
        FWriter.WriteBinary(data);
    }

    // The value is GraphicSignature, then a list of objects each with its own "TPF0" signature,
    // then a closing 0 byte, the layout ConvertBinary reads back. WriteBinaryWith fills in the
    // length after the lambda returns.
    void ConvertGraphicData()
    {
        const TNesting nesting(*this);
        FWriter.WriteBinaryWith([this] {
            FWriter.Bytes().append(GraphicSignature);
            FWriter.WriteListBegin();
            NextToken();
            while (!TokenIs('|')) {
                FWriter.WriteSignature();
                ConvertObject();
            }
            FWriter.WriteListEnd();
        });
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    int FDepth = 0;
    TToken FToken = TToken::Eof;
    std::string FTokenText;
    TComponentWriter FWriter;
};

} // namespace

std::string BinaryToText(std::string_view Binary)
{
    return TBinaryToText(Binary).Run();
}

std::string TextToBinary(std::string_view Text)
{
    return TTextToBinary(Text).Run();
}

} // namespace qv
