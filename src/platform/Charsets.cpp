/*
 * Maps the toolkit's character-set identifiers to their Windows numbers through a fixed table
 * searched in order.
 */
#include "platform/Charsets.h"

#include "platform/Text.h"

#include <array>

namespace qv {

namespace {

struct TCharsetIdent {
    std::string_view Ident;
    int Charset;
};

// Nineteen distinct identifiers with their numbers; since none repeats, the order of the rows
// never changes an answer.
constexpr std::array<TCharsetIdent, 19> CharsetIdents{{
    {"ANSI_CHARSET", 0},       {"DEFAULT_CHARSET", 1},     {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},       {"SHIFTJIS_CHARSET", 128},  {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},    {"GB2312_CHARSET", 134},    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},    {"TURKISH_CHARSET", 162},   {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},   {"ARABIC_CHARSET", 178},    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},  {"THAI_CHARSET", 222},      {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

} // namespace

std::optional<int> CharsetOfIdent(std::string_view Ident)
{
    // A linear scan with SameName, so letter case does not matter: "russian_charset" and
    // "Russian_Charset" both give 204.
    for (const TCharsetIdent& entry : CharsetIdents)
        if (SameName(entry.Ident, Ident))
            return entry.Charset;
    // Any text matching no row, such as a number written as digits, gives none.
    return std::nullopt;
}

} // namespace qv
