#pragma once

#include "platform/Log.h"
#include "platform/BiStringList.h"
#include "shell/Language.h"
#include "platform/MultipleNotify.h"
#include "shell/QvApp.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TLanguageManager;

// A window's handler for language changes: a method of the window taking the manager.
using TLanguageHandler = TDelegate<TLanguageManager&>;

// One entry of the language menu: the caption (the language's own name, NAME of its
// file, or the file name without its last four characters when it gives none), the flag
// picture (empty when the language names none or the file is
// missing) and the tag, minus the language's index.
struct TLanguageMenuItem {
    std::string Caption;
    std::filesystem::path FlagFile;
    int Tag = 0;
};

// The languages found at start-up, the default (English) and the current language, the
// text look-up and the windows to tell when the language changes.
class TLanguageManager {
public:
    // SetCurrent gives App's fonts the language's character set; Log receives the notes
    // about refused file names; SystemLocale is the system's Windows language identifier
    // that SetCurrent(-1) goes by (SystemLocaleId()).
    TLanguageManager(TQvApp& App, ILog& Log, std::uint32_t SystemLocale);

    // Forgets earlier languages (no current language, no texts), then reads every file of
    // Folder matching Mask (not its subfolders) in the file system's order, sorts them by
    // Index (stable) and loads the texts of the first language named "ENGLISH" (any case)
    // as the default texts. Without such a language the default index is 0 and there are
    // no default texts. Chooses no current language; an empty folder gives an empty list.
    // A damaged language file (TLanguage::Problem) is logged and listed in Problems, and
    // left out of the list unless every file is damaged: so a damaged English file gives
    // way to the other languages, and with no usable file the keys show as their texts.
    void LoadLanguages(const std::filesystem::path& Folder, std::string_view Mask);

    // The damaged language files the last LoadLanguages met, one line each naming the
    // file and the reason.
    const std::vector<std::string>& Problems() const { return FProblems; }

    // Makes a language current: -1 means LocaleIndex(); other indexes are clamped into
    // the list. Nothing happens for the current index or an empty list. Otherwise the
    // fonts take the language's character set, the current texts become the language's
    // texts followed by the default texts (unless it is the default language), and every
    // subscriber is told once.
    void SetCurrent(int Index);

    // The current language; nullptr before the first SetCurrent.
    const TLanguage* Current() const;
    // The character set of the current language; 1 (the default set) without one.
    std::uint8_t CurrentCharset() const;
    int Count() const { return static_cast<int>(Languages.size()); }
    const TLanguage& Items(int Index) const { return *Languages.at(static_cast<std::size_t>(Index)); }
    int DefaultIndex() const { return FDefaultIndex; }
    int CurrentIndex() const { return FCurrentIndex; }
    const TBiStringList& DefaultStrings() const { return FDefaultStrings; }
    const TBiStringList& CurrentStrings() const { return FCurrentStrings; }

    // The first language whose FileName equals FileName, ASCII case ignored; -1 if none.
    int IndexOfFile(std::string_view FileName) const;

    // The language for the system's locale: the first whose Locale has the same low 8 bits
    // as the system's; otherwise the first whose low 8 bits are 9 (English); otherwise 0.
    int LocaleIndex() const;

    // The first text of Key in the current texts (so the current language's, else the
    // default language's), else Key itself; Key itself before the first SetCurrent.
    std::string GetText(std::string_view Key) const;

    // Adds or removes a handler told about language changes (see TMultipleNotify).
    void Subscribe(const TLanguageHandler& Handler) { Notifier.Add(Handler); }
    void Unsubscribe(const TLanguageHandler& Handler) { Notifier.Remove(Handler); }
    void NotifyAll() { Notifier.Notify(*this); }

    // The items of the language menu in list order, their flags looked up in Folder.
    std::vector<TLanguageMenuItem> MenuItems(const std::filesystem::path& Folder) const;
    // True for the item of the current language (shown bold).
    bool IsCurrentItem(int Tag) const { return Tag + FCurrentIndex == 0; }
    // The language of a menu item was chosen: SetCurrent(-Tag).
    void SelectFromMenu(int Tag) { SetCurrent(-Tag); }

private:
    TQvApp& App;
    ILog& Log;
    std::uint32_t SystemLocale;
    std::vector<std::unique_ptr<TLanguage>> Languages;
    int FDefaultIndex = -1;
    int FCurrentIndex = -1;
    TBiStringList FDefaultStrings;
    TBiStringList FCurrentStrings;
    TMultipleNotify<TLanguageManager> Notifier;
    std::vector<std::string> FProblems;
};

} // namespace qv
