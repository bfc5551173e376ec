/*
 * Parses the markup of drawn texts. NextPiece cuts a text into plain pieces and marked pieces;
 * SplitMarkup keeps the current font as three optional values that marked pieces set or reset, and
 * turns the plain text between changes into runs. Neighbouring runs with equal fonts are joined.
 * StripMarkup keeps only the plain pieces, and MarkupColor reads the piece that starts at the
 * first "&".
 */
#include "program/TextMarkup.h"

#include "platform/Charsets.h"
#include "platform/NumberText.h"

#include <cstdint>

namespace qv {

namespace {

bool IsMark(char C)
{
    return C == '&' || C == '#' || C == '~';
}

// One piece of a marked-up text: plain text, or a bracketed name with its mark.
struct TMarkupPiece {
    char Mark = 0;  // 0 for plain text
    std::string_view Text;
};

// Cuts the next piece off the front of Text.
TMarkupPiece NextPiece(std::string_view& Text)
{
    // Requires Text not to be empty; every caller loops while it is not.
    if (IsMark(Text.front())) {
        const char mark = Text.front();
        // "&red&x" yields mark "&" with name "red" and leaves "x".
        const std::size_t close = Text.find(mark, 1);
        const std::size_t end = close == std::string_view::npos ? Text.size() : close;
        TMarkupPiece piece{mark, Text.substr(1, end - 1)};
        // With no closing mark the rest of the text is the name and Text ends up empty.
        Text.remove_prefix(close == std::string_view::npos ? Text.size() : close + 1);
        return piece;
    }
    // Starts at 1 because the first character is no mark; a plain piece stops just before the next
    // mark.
    std::size_t end = 1;
    while (end < Text.size() && !IsMark(Text[end]))
        ++end;
    TMarkupPiece piece{0, Text.substr(0, end)};
    Text.remove_prefix(end);
    return piece;
}

bool SameFont(const TMarkupRun& A, const TMarkupRun& B)
{
    // Text is left out, so two runs differ only by their fonts.
    return A.Color == B.Color && A.Charset == B.Charset && A.FontName == B.FontName;
}

} // namespace

bool CharsetFromName(std::string_view Name, int& Charset)
{
    if (const std::optional<int> known = CharsetOfIdent(Name)) {
        Charset = *known;
        return true;
    }
    std::int32_t value = 0;
    // On failure Charset stays as it was.
    if (!TryTextToInt32(Name, value))
        return false;
    Charset = value;
    return true;
}

std::vector<TMarkupRun> SplitMarkup(std::string_view Text, bool Highlighted)
{
    std::vector<TMarkupRun> runs;
    TMarkupRun current;
    // Moves the text gathered so far into the runs, joining it to the last run when the
    // font has not changed in between.
    const auto flush = [&] {
        // A font change with no text since the last one adds no run.
        if (current.Text.empty())
            return;
        // "x&red&&&y" gives one run "xy": red is set and reset with no text in between, so "y" has
        // the same font as "x".
        if (!runs.empty() && SameFont(runs.back(), current))
            runs.back().Text += current.Text;
        else
            runs.push_back(current);
        current.Text.clear();
    };
    while (!Text.empty()) {
        const TMarkupPiece piece = NextPiece(Text);
        if (piece.Mark == 0) {
            current.Text += piece.Text;
            continue;
        }
        // Done before the font changes, so the text already gathered keeps the font it was written
        // in.
        flush();
        if (piece.Mark == '&') {
            TColor color = 0;
            if (piece.Text.empty())
                current.Color.reset();
            else if (StringToColor(piece.Text, color))
                current.Color = Highlighted ? (~color & 0x00FFFFFFu) : color;
        } else if (piece.Mark == '#') {
            int charset = 0;
            if (piece.Text.empty())
                current.Charset.reset();
            else if (CharsetFromName(piece.Text, charset))
                current.Charset = charset;
        } else if (piece.Text.empty()) {
            current.FontName.reset();
        } else {
            current.FontName = std::string(piece.Text);
        }
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view Text)
{
    std::string plain;
    while (!Text.empty()) {
        const TMarkupPiece piece = NextPiece(Text);
        // Marked pieces are dropped together with their names.
        if (piece.Mark == 0)
            plain += piece.Text;
    }
    return plain;
}

bool HasMarkup(std::string_view Text)
{
    // Unpaired marks count as well.
    return Text.find_first_of("&#~") != std::string_view::npos;
}

TColor MarkupColor(std::string_view Text)
{
    const std::size_t open = Text.find('&');
    if (open == std::string_view::npos)
        return clNone;
    // Leaves Text starting at the "&" so that NextPiece takes the colour piece.
    Text.remove_prefix(open);
    TColor color = clNone;
    // The result of the conversion is not checked; color starts at clNone, and the function
    // returns whatever StringToColor leaves in it.
    StringToColor(NextPiece(Text).Text, color);
    return color;
}

} // namespace qv
