/*
 * Tests the language manager against a temporary folder of three small language files and one file
 * of another kind. The tests cover loading and sorting by INDEX, choosing a language from the
 * system locale, look-up that falls back to English and then to the key, and the charset written
 * into the application's fonts. They also cover subscriber notification, menu items and the
 * application-wide functions. The fixture writes the files before each test, and Loaded builds a
 * fresh manager over them, so a test can change the folder first or load several times with
 * different system locales.
 */
#include "shell/LanguageManager.h"

#include "shell/Languages.h"
#include "support/FileWriting.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Strings = std::vector<std::string>;

// Common must end in \r\n itself, because the [STRINGS] line is appended directly after it.
std::string LanguageText(const char* Name, const char* Common, const char* Texts)
{
    return std::string("[COMMON]\r\nNAME=") + Name + "\r\n" + Common + "[STRINGS]\r\n" + Texts;
}

class LanguageManagerTest : public testing::Test {
protected:
    LanguageManagerTest()
    {
        // The INDEX values sort the files as Russian, English, German, which is not their name
        // order. Russian's flag is named but never written, and only Russian and German set a
        // CHARSET.
        Add("English.txt", LanguageText("English", "LOCALE=9\r\nINDEX=1\r\nFLAG=English.bmp\r\n",
                                         "SRun=\"Run\"\r\nSStop=\"Stop\"\r\nSEnglishOnly=\"Only English\"\r\n"));
        Add("Russian.txt", LanguageText("Русский", "LOCALE=19\r\nINDEX=0\r\nCHARSET=RUSSIAN_CHARSET\r\nFLAG=Missing.bmp\r\n",
                                         "SRun=\"Пуск\"\r\nSStop=\"Стоп\"\r\n"));
        Add("German.txt", LanguageText("Deutsch", "LOCALE=7\r\nINDEX=2\r\nCHARSET=ANSI_CHARSET\r\n", "SRun=\"Start\"\r\n"));
        // The *.txt pattern does not match this file, so every load of the full folder counts
        // three languages.
        Add("Readme.md", "not a language");
        // Only English's flag exists on disk, which lets the menu test tell a found flag from a
        // missing one.
        test::WriteFile(Folder.Path() / "English.bmp", "BM");
    }

    void Add(const char* Name, const std::string& Text) { test::WriteFile(Folder.Path() / Name, Text); }

    // Replacing the previous manager lets one test load again after changing files, or with
    // another system locale.
    TLanguageManager& Loaded(std::uint32_t SystemLocale = 0x0409)
    {
        Manager = std::make_unique<TLanguageManager>(App, Log, SystemLocale);
        Manager->LoadLanguages(Folder.Path(), "*.txt");
        return *Manager;
    }

    Strings FileNames() const
    {
        Strings names;
        for (int i = 0; i < Manager->Count(); ++i)
            names.push_back(Manager->Items(i).FileName);
        return names;
    }

    test::TTempFolder Folder;
    test::TRecordingLog Log;
    TQvApp App;
    // The manager is declared after App and Log, which it is constructed with, so it is destroyed
    // before them.
    std::unique_ptr<TLanguageManager> Manager;
};

TEST_F(LanguageManagerTest, LoadsSortsByIndexAndFindsEnglish)
{
    TLanguageManager& manager = Loaded();
    // The files are sorted by INDEX 0, 1, 2, not by file name.
    EXPECT_EQ(FileNames(), (Strings{"Russian.txt", "English.txt", "German.txt"}));
    EXPECT_EQ(manager.DefaultIndex(), 1);
    EXPECT_EQ(manager.DefaultStrings().Keys(), (Strings{"SRun", "SStop", "SEnglishOnly"}));
    EXPECT_EQ(manager.CurrentIndex(), -1);
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(manager.GetText("SRun"), "SRun");  // no current language yet
    // File names compare without regard to case.
    EXPECT_EQ(manager.IndexOfFile("GERMAN.TXT"), 2);
    EXPECT_EQ(manager.IndexOfFile("French.txt"), -1);
}


// A damaged English file gives way to the other languages, and is named; with no usable
// file at all the keys show as their texts.
TEST_F(LanguageManagerTest, ADamagedFileGivesWayToTheOtherLanguages)
{
    // The string is built from fourteen bytes with an explicit length, so its leading NUL stays.
    // The file has no [STRINGS] line.
    Add("English.txt", std::string("\0\xFF\x01 a cut file", 14));
    TLanguageManager& manager = Loaded();
    EXPECT_EQ(FileNames(), (Strings{"Russian.txt", "German.txt"}));
    EXPECT_EQ(manager.Problems(),
              (Strings{(Folder.Path() / "English.txt").string() + ": holds no texts (no [STRINGS] line)"}));
    // IndexOfFile gives -1 for the dropped file, and SetCurrent(-1) chooses by the system locale
    // 0x0409. No LOCALE 9 and no English remain, so the first language, Russian, is taken.
    manager.SetCurrent(manager.IndexOfFile("English.txt"));
    EXPECT_EQ(manager.GetText("SRun"), "Пуск");

    std::filesystem::remove(Folder.Path() / "Russian.txt");
    std::filesystem::remove(Folder.Path() / "German.txt");
    // When the damaged file is the only one left, it is listed after all, but it gives no texts,
    // so keys come back unchanged.
    Loaded().SetCurrent(-1);
    EXPECT_EQ(FileNames(), (Strings{"English.txt"}));
    EXPECT_EQ(Manager->GetText("SRun"), "SRun");
}
TEST_F(LanguageManagerTest, WithoutEnglishTheFirstLanguageIsDefaultWithoutTexts)
{
    std::filesystem::remove(Folder.Path() / "English.txt");
    TLanguageManager& manager = Loaded();
    // Without English, DefaultIndex falls to 0 and the default texts are empty, so a key the
    // current language lacks comes back as itself.
    EXPECT_EQ(manager.DefaultIndex(), 0);
    EXPECT_EQ(manager.DefaultStrings().Count(), 0u);
    manager.SetCurrent(1);
    EXPECT_EQ(manager.GetText("SRun"), "Start");
    EXPECT_EQ(manager.GetText("SStop"), "SStop");
}

TEST_F(LanguageManagerTest, LookUpFallsBackToEnglishThenToTheKey)
{
    TLanguageManager& manager = Loaded();
    manager.SetCurrent(0);
    EXPECT_EQ(manager.Current()->FileName, "Russian.txt");
    EXPECT_EQ(manager.GetText("SRun"), "Пуск");
    EXPECT_EQ(manager.GetText("SEnglishOnly"), "Only English");
    EXPECT_EQ(manager.GetText("SProgramEditorRun"), "SProgramEditorRun");
    // The count is five: Russian's two texts with English's three appended after them. This is how
    // look-up finds English texts for keys Russian lacks.
    EXPECT_EQ(manager.CurrentStrings().Count(), 5u);
    // RUSSIAN_CHARSET gives 204, which SetCurrent also writes into both application fonts.
    EXPECT_EQ(manager.CurrentCharset(), 204);
    EXPECT_EQ(App.Font.Charset, 204);
    EXPECT_EQ(App.FixedFont.Charset, 204);

    manager.SetCurrent(1);  // English: its texts are not appended a second time
    EXPECT_EQ(manager.CurrentStrings().Count(), 3u);
    EXPECT_EQ(manager.GetText("SRun"), "Run");

    // German's ANSI_CHARSET gives 0. Its missing SStop comes from the appended English texts.
    manager.SetCurrent(2);
    EXPECT_EQ(App.Font.Charset, 0);
    EXPECT_EQ(manager.GetText("SStop"), "Stop");
}

TEST_F(LanguageManagerTest, SetCurrentClampsIndexes)
{
    TLanguageManager& manager = Loaded();
    // An index past the end clamps to the last one, and -7 clamps to 0. The other tests show that
    // -1 instead chooses by the system locale.
    manager.SetCurrent(5);
    EXPECT_EQ(manager.CurrentIndex(), 2);
    manager.SetCurrent(-7);
    EXPECT_EQ(manager.CurrentIndex(), 0);
}

TEST_F(LanguageManagerTest, SystemLocaleChoosesTheLanguage)
{
    // LOCALE values are read as hex, so the files' 19, 9 and 7 are matched against the low byte of
    // the system locale. For example, 0x0419 has low byte 0x19, which is Russian's.
    const struct {
        std::uint32_t SystemLocale;
        const char* Expected;
    } cases[] = {
        {0x0419, "Russian.txt"},
        {0x0407, "German.txt"},
        {0x0809, "English.txt"},  // same low byte as 9
        {0x0411, "English.txt"},  // no match: English
    };
    for (const auto& c : cases) {
        TLanguageManager& manager = Loaded(c.SystemLocale);
        manager.SetCurrent(-1);
        ASSERT_NE(manager.Current(), nullptr);
        EXPECT_EQ(manager.Current()->FileName, c.Expected) << std::hex << c.SystemLocale;
    }

    // Two languages with LOCALE 19 and 9: 0x0419 chooses the first, 0x0407 the English one.
    std::filesystem::remove(Folder.Path() / "German.txt");
    EXPECT_EQ(Loaded(0x0419).LocaleIndex(), 0);
    EXPECT_EQ(Loaded(0x0407).LocaleIndex(), 1);

    // Neither a match nor English: the first language.
    std::filesystem::remove(Folder.Path() / "English.txt");
    EXPECT_EQ(Loaded(0x0407).LocaleIndex(), 0);
}

TEST_F(LanguageManagerTest, AnEmptyFolderGivesAnEmptyListAndNoCurrentLanguage)
{
    test::TTempFolder empty;
    TLanguageManager manager(App, Log, 0x0409);
    manager.LoadLanguages(empty.Path(), "*.txt");
    // With no languages, SetCurrent leaves no current language whatever the index. CurrentCharset
    // then gives 1, the same value a file without CHARSET gets.
    EXPECT_EQ(manager.Count(), 0);
    manager.SetCurrent(-1);
    manager.SetCurrent(3);
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(manager.CurrentCharset(), 1);
    EXPECT_EQ(manager.GetText("SRun"), "SRun");
}

// A window that wants to hear about language changes.
struct TListener {
    explicit TListener(std::string Name, Strings& Calls) : Name(std::move(Name)), Calls(Calls) {}

    // The call is recorded with the file of the language current when the listener is called, and
    // only then does Action run. Action lets a test switch the language or unsubscribe from inside
    // a notification.
    void LanguageChanged(TLanguageManager& Manager)
    {
        Calls.push_back(Name + " " + Manager.Current()->FileName);
        if (Action)
            Action(Manager);
    }

    std::string Name;
    Strings& Calls;
    std::function<void(TLanguageManager&)> Action;
};

TEST_F(LanguageManagerTest, SubscribersHearEachChangeOnceWithoutRecursion)
{
    TLanguageManager& manager = Loaded();
    Strings calls;
    TListener first("first", calls);
    TListener second("second", calls);
    // A handler is the pair of member function and object, so the third call, which subscribes
    // first again, adds nothing.
    manager.Subscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(first));
    manager.Subscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(second));
    manager.Subscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(first));  // the same pair again is ignored
    manager.Subscribe({});  // an empty handler is ignored

    // Going from no language to Russian tells each subscriber once, in the order they subscribed.
    manager.SetCurrent(0);
    EXPECT_EQ(calls, (Strings{"first Russian.txt", "second Russian.txt"}));

    calls.clear();
    manager.SetCurrent(0);  // the current language again: nobody is told
    EXPECT_TRUE(calls.empty());

    // first switches to German while it is being told of English. The nested SetCurrent starts no
    // second round: second is told afterwards and already sees German, and first never hears of
    // German.
    first.Action = [](TLanguageManager& Manager) { Manager.SetCurrent(2); };
    manager.SetCurrent(1);
    EXPECT_EQ(manager.Current()->FileName, "German.txt");
    EXPECT_EQ(calls, (Strings{"first English.txt", "second German.txt"}));

    calls.clear();
    first.Action = {};
    // A freshly built handler for the same pair matches the subscribed one.
    manager.Unsubscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(first));
    manager.SetCurrent(0);
    EXPECT_EQ(calls, (Strings{"second Russian.txt"}));
}

TEST_F(LanguageManagerTest, HandlerThatUnsubscribesWhileNotifiedLeavesTheOthersCalled)
{
    TLanguageManager& manager = Loaded();
    Strings calls;
    TListener first("first", calls);
    TListener second("second", calls);
    TListener third("third", calls);
    // During one notification, first removes itself and second removes third. second is still
    // called after first has gone, but third, removed before its turn, is not.
    first.Action = [&](TLanguageManager& Manager) { Manager.Unsubscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(first)); };
    second.Action = [&](TLanguageManager& Manager) { Manager.Unsubscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(third)); };
    for (TListener* listener : {&first, &second, &third})
        manager.Subscribe(TLanguageHandler::Of<&TListener::LanguageChanged>(*listener));
    manager.SetCurrent(1);
    EXPECT_EQ(calls, (Strings{"first English.txt", "second English.txt"}));
}

// Each language is offered in its own name; one that gives none by its file's name.
TEST_F(LanguageManagerTest, MenuItemsCarryCaptionFlagAndTag)
{
    // This file's NAME is empty, so its caption becomes the file name without its extension.
    Add("Nameless.txt", LanguageText("", "LOCALE=8\r\nINDEX=3\r\n", "SRun=\"Run\"\r\n"));
    TLanguageManager& manager = Loaded();
    // The items follow the sorted order, and a flag file is given with the folder's path only when
    // that file exists.
    const std::vector<TLanguageMenuItem> items = manager.MenuItems(Folder.Path());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Caption, "Русский");
    EXPECT_EQ(items[0].FlagFile, "");  // named but missing
    EXPECT_EQ(items[1].Caption, "English");
    EXPECT_EQ(items[1].FlagFile, Folder.Path() / "English.bmp");
    EXPECT_EQ(items[2].Caption, "Deutsch");
    EXPECT_EQ(items[2].Tag, -2);
    EXPECT_EQ(items[3].Caption, "Nameless");

    // A menu item's Tag selects its language: German's -2 makes index 2 current.
    manager.SelectFromMenu(items[2].Tag);
    EXPECT_EQ(manager.CurrentIndex(), 2);
    EXPECT_TRUE(manager.IsCurrentItem(-2));
    EXPECT_FALSE(manager.IsCurrentItem(0));
}

TEST_F(LanguageManagerTest, ApplicationWideLookUp)
{
    // This clears any global manager an earlier test left, so look-up starts without one and
    // returns the key.
    FreeLanguages();
    EXPECT_EQ(GetText("SRun"), "SRun");
    Strings calls;
    TListener listener("window", calls);
    SubscribeLanguage(TLanguageHandler::Of<&TListener::LanguageChanged>(listener));  // without a manager: nothing

    TLanguageManager& manager = CreateLanguages(Folder.Path(), "*.txt");
    EXPECT_EQ(LanguageManager(), &manager);
    EXPECT_EQ(manager.Count(), 3);
    SubscribeLanguage(TLanguageHandler::Of<&TListener::LanguageChanged>(listener));
    manager.SetCurrent(manager.IndexOfFile("russian.txt"));
    EXPECT_EQ(GetText("SStop"), "Стоп");
    EXPECT_EQ(calls, (Strings{"window Russian.txt"}));
    UnsubscribeLanguage(TLanguageHandler::Of<&TListener::LanguageChanged>(listener));
    // After unsubscribing, the change to English reaches nobody.
    manager.SetCurrent(1);
    EXPECT_EQ(calls.size(), 1u);

    // Once the global manager is freed, look-up returns the key again, and unsubscribing without a
    // manager is allowed.
    FreeLanguages();
    EXPECT_EQ(LanguageManager(), nullptr);
    EXPECT_EQ(GetText("SStop"), "SStop");
    UnsubscribeLanguage(TLanguageHandler::Of<&TListener::LanguageChanged>(listener));
}

} // namespace
} // namespace qv
