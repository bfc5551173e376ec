#pragma once

#include "program/Colors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The markup of drawn texts (listing lines, program pictures, catalogue texts): a colour
// between two "&", a character set between two "#" and a font name between two "~" switch
// the font for the text that follows; an empty pair ("&&", "##", "~~") restores the value
// the font had when drawing began. The brackets are never drawn. An opening mark without
// a closing one takes the rest of the text as its name.

namespace qv {

// A piece of text drawn with one font. An absent value is the one the font had when
// drawing began.
struct TMarkupRun {
    std::string Text;
    std::optional<TColor> Color;
    std::optional<int> Charset;
    std::optional<std::string> FontName;
};

// Splits Text into the runs to draw, in order; runs without text are left out, so a text
// without markup is one run (none when it is empty). A colour is a name or number that
// StringToColor accepts, a character set one that CharsetFromName accepts; an unknown
// colour or character set leaves the current one. Highlighted: every colour the markup
// names is replaced by its complement in the low 24 bits (for text on a dark selection).
std::vector<TMarkupRun> SplitMarkup(std::string_view Text, bool Highlighted = false);

// Text without its bracketed parts.
std::string StripMarkup(std::string_view Text);

// True when Text contains "&", "#" or "~".
bool HasMarkup(std::string_view Text);

// The colour named between the first two "&" of Text; clNone when there is no "&" or
// the name is no colour.
TColor MarkupColor(std::string_view Text);

// A character set by the toolkit's identifier ("DEFAULT_CHARSET", "RUSSIAN_CHARSET",
// compared without regard to letter case) or as a number. False, with Charset untouched,
// for any other text.
bool CharsetFromName(std::string_view Name, int& Charset);

} // namespace qv
