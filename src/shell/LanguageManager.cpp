/*
 * Keeps the loaded languages and the two text lists built from them. LoadLanguages fills and sorts
 * the list and loads the default texts. SetCurrent then builds the current texts from the chosen
 * language followed by the default texts, sets the application's font character set and notifies
 * subscribers. GetText searches only the current texts, and menu items carry a language's index as
 * a negative tag that SelectFromMenu and IsCurrentItem turn back into the index.
 */
#include "shell/LanguageManager.h"

#include "platform/Text.h"
#include "platform/FileScanner.h"

#include <algorithm>

namespace qv {

TLanguageManager::TLanguageManager(TQvApp& App, ILog& Log, std::uint32_t SystemLocale)
    : App(App), Log(Log), SystemLocale(SystemLocale)
{
}

void TLanguageManager::LoadLanguages(const std::filesystem::path& Folder, std::string_view Mask)
{
    // State from an earlier scan is reset before the new list is built, because the indexes refer
    // to positions in that list.
    Languages.clear();
    FDefaultStrings.Clear();
    FCurrentStrings.Clear();
    FCurrentIndex = -1;

    TFileScanner scanner;
    scanner.Mask = std::string(Mask);
    scanner.Recursive = false;
    scanner.OnFile = [this](TFileScanner&, const std::string& Path, const std::filesystem::directory_entry&) {
        Languages.push_back(std::make_unique<TLanguage>(Path, Log));
    };
    scanner.Scan(Folder.string());
    FProblems.clear();
    for (const auto& language : Languages)
        if (!language->Problem.empty()) {
            Log.Write("Damaged language file " + language->Problem);
            FProblems.push_back(language->Problem);
        }
    const auto damaged = [](const auto& Language) { return !Language->Problem.empty(); };
    // When every file is damaged, they all stay, so a folder with files never yields an empty
    // list.
    if (!std::all_of(Languages.begin(), Languages.end(), damaged))
        std::erase_if(Languages, damaged);
    // stable_sort keeps the scan order among languages with equal Index, such as several left at
    // 255.
    std::stable_sort(Languages.begin(), Languages.end(),
                     [](const auto& A, const auto& B) { return A->Index < B->Index; });

    const auto english = std::find_if(Languages.begin(), Languages.end(),
                                      [](const auto& Language) { return SameName(Language->Name, "ENGLISH"); });
    if (english == Languages.end()) {
        FDefaultIndex = 0;
        return;
    }
    FDefaultIndex = static_cast<int>(english - Languages.begin());
    (*english)->LoadStrings(FDefaultStrings);
}

void TLanguageManager::SetCurrent(int Index)
{
    if (Languages.empty())
        return;
    if (Index == -1)
        Index = LocaleIndex();
    // Example: with three languages, 7 becomes 2 and -5 becomes 0; the empty check above keeps
    // Count() - 1 from being -1.
    Index = std::clamp(Index, 0, Count() - 1);
    if (Index == FCurrentIndex)
        return;
    FCurrentIndex = Index;
    const TLanguage& language = *Languages[static_cast<std::size_t>(Index)];
    App.SetFontCharset(language.Charset);
    FCurrentStrings.Clear();
    language.LoadStrings(FCurrentStrings);
    // Default texts go after the language's own, so a lookup finds the language's text first and
    // falls back to the default text for keys it lacks; the default language skips this so its
    // texts are not listed twice.
    if (FDefaultIndex != FCurrentIndex)
        FCurrentStrings.Append(FDefaultStrings);
    NotifyAll();
}

const TLanguage* TLanguageManager::Current() const
{
    return FCurrentIndex < 0 ? nullptr : Languages[static_cast<std::size_t>(FCurrentIndex)].get();
}

std::uint8_t TLanguageManager::CurrentCharset() const
{
    const TLanguage* language = Current();
    return language ? language->Charset : 1;
}

int TLanguageManager::IndexOfFile(std::string_view FileName) const
{
    const auto found = std::find_if(Languages.begin(), Languages.end(),
                                    [&](const auto& Language) { return SameName(Language->FileName, FileName); });
    return found == Languages.end() ? -1 : static_cast<int>(found - Languages.begin());
}

int TLanguageManager::LocaleIndex() const
{
    const auto withLowByte = [&](std::uint32_t LowByte) {
        return std::find_if(Languages.begin(), Languages.end(), [&](const auto& Language) {
            // Only the low 8 bits are compared, so identifiers 0x0419 and 0x0019 match.
            return (static_cast<std::uint32_t>(Language->Locale) & 0xFF) == LowByte;
        });
    };
    auto found = withLowByte(SystemLocale & 0xFF);
    if (found == Languages.end())
        found = withLowByte(9);
    return found == Languages.end() ? 0 : static_cast<int>(found - Languages.begin());
}

std::string TLanguageManager::GetText(std::string_view Key) const
{
    return FCurrentStrings.Find(Key);
}

std::vector<TLanguageMenuItem> TLanguageManager::MenuItems(const std::filesystem::path& Folder) const
{
    std::vector<TLanguageMenuItem> items;
    for (int i = 0; i < Count(); ++i) {
        const TLanguage& language = Items(i);
        TLanguageMenuItem item;
        // Each language in its own name; a file that gives none is named by itself.
        item.Caption = !language.Name.empty() ? language.Name
                                              : language.FileName.substr(0, language.FileName.size() -
                                                                                std::min<std::size_t>(4, language.FileName.size()));
        std::error_code error;
        // The error_code overload keeps a missing or unreadable flag file from throwing; the item
        // just gets no flag.
        if (!language.Flag.empty() && std::filesystem::is_regular_file(Folder / language.Flag, error))
            item.FlagFile = Folder / language.Flag;
        // Tag is minus the index, so the first item has tag 0 and the third has -2; IsCurrentItem
        // checks Tag + FCurrentIndex == 0.
        item.Tag = -i;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace qv
