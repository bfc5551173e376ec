/*
 * Reads the texts of the tips dialog and the tricks window, and does the index arithmetic the
 * dialogs use to walk through them. Tips come one per line from a text file. Tricks come from the
 * entries of an archive, ordered by name without regard to ASCII case. ShownIndex brings a
 * remembered index into range, NeighbourIndex steps with wrap-around, NextStartIndex gives the
 * index to remember on close, and TipNumberText gives the "n/m" caption.
 */
#include "windows/TipsAndTricks.h"

#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/ZipFile.h"
#include "shell/Language.h"
#include "shell/Languages.h"

#include <algorithm>

namespace qv {

namespace {

char AsciiLower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// Only ASCII letters fold, so "b" sorts before "C"; any other byte, including the bytes of
// multi-byte characters, compares by its char value.
bool LessIgnoringCase(const std::string& A, const std::string& B)
{
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [](char X, char Y) { return AsciiLower(X) < AsciiLower(Y); });
}

} // namespace

const TLanguage* TextsLanguage()
{
    const TLanguageManager* languages = LanguageManager();
    if (!languages || languages->Count() == 0)
        return nullptr;
    const int index = languages->CurrentIndex();
    return &languages->Items(index >= 0 && index < languages->Count() ? index : 0);
}

std::vector<std::string> ReadTips(const std::filesystem::path& FileName)
{
    std::string bytes;
    std::string error;
    if (!TryReadInputFile(FileName, TInputKind::Text, bytes, error))
        return {};
    return SplitLines(bytes);
}

std::vector<std::string> ReadTricks(const std::filesystem::path& FileName)
{
    const TZipFile archive(FileName);
    std::vector<std::string> names = archive.Names();
    // The sort is stable, so names that are equal without regard to case keep their order in the
    // archive.
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    std::vector<std::string> tricks;
    for (const std::string& name : names)
        if (std::string text = archive.Extract(name); !text.empty())
            tricks.push_back(std::move(text));
    return tricks;
}

int ShownIndex(int Index, int Count)
{
    if (Count <= 0)
        return 0;
    if (Index < 0)
        return Count - 1;
    return Index >= Count ? 0 : Index;
}

int NeighbourIndex(int Index, int Count, int Step)
{
    if (Count <= 0)
        return Index;
    // The added Count keeps the result non-negative, because % in C++ keeps the sign of the
    // dividend: Index 0, Step -1, Count 5 gives (-1 % 5 + 5) % 5 = 4.
    return ((Index + Step) % Count + Count) % Count;
}

int NextStartIndex(int Index, int Count)
{
    return Index + 1 >= Count ? 0 : Index + 1;
}

std::string TipNumberText(int Index, int Count)
{
    if (Count <= 0)
        return "0/0";
    return std::to_string(Index + 1) + "/" + std::to_string(Count);
}

} // namespace qv
