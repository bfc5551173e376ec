/*
 * Tests how one language file is read: its [COMMON] values, with section and key names matched
 * without regard to case, and the defaults for missing or bad values. They also check that file
 * names leaving the language's folder are refused, and how LoadStrings turns the lines after
 * [STRINGS] into key and text pairs. Each test writes its file into a fresh temporary folder,
 * builds a TLanguage from its full path and checks the recording log for what was reported.
 */
#include "shell/Language.h"

#include "support/FileWriting.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class LanguageTest : public testing::Test {
protected:
    // This returns the full path, which is what TLanguage is built from.
    std::filesystem::path Write(const char* Name, std::string_view Text)
    {
        test::WriteFile(Folder.Path() / Name, Text);
        return Folder.Path() / Name;
    }

    test::TTempFolder Folder;
    test::TRecordingLog Log;
};

TEST_F(LanguageTest, ReadsCommonValuesAsAnInitialisationFile)
{
    // Lower-case section and key names still match, and the quotes around Help are dropped. LOCALE
    // reads as hex, so 419 gives 0x419, and INDEX accepts a $ prefix, so $10 gives 16. NAME under
    // [STRINGS] is not a common value.
    const TLanguage russian(Write("Russian.txt", "[common]\r\n"
                                                 "name = Русский\r\n"
                                                 "Charset=russian_charset\r\n"
                                                 "FLAG=Russian.bmp\r\n"
                                                 "Help=\"Russian.chm\"\r\n"
                                                 "TIPS=Tips/Russian.tips\r\n"
                                                 "TRICKS=RussianTricks.zip\r\n"
                                                 "HISTORY=History.ru.txt\r\n"
                                                 "THANKS=Thanks.ru.txt\r\n"
                                                 "LOCALE=419\r\n"
                                                 "INDEX=$10\r\n"
                                                 "[STRINGS]\r\n"
                                                 "NAME=\"not a common value\"\r\n"),
                            Log);
    EXPECT_EQ(russian.Path, Folder.Path());
    EXPECT_EQ(russian.FileName, "Russian.txt");
    EXPECT_EQ(russian.Name, "Русский");
    EXPECT_EQ(russian.Charset, 204);
    EXPECT_EQ(russian.Flag, "Russian.bmp");
    EXPECT_EQ(russian.Help, "Russian.chm");
    EXPECT_EQ(russian.Tips, "Tips/Russian.tips");
    EXPECT_EQ(russian.Tricks, "RussianTricks.zip");
    EXPECT_EQ(russian.History, "History.ru.txt");
    EXPECT_EQ(russian.Thanks, "Thanks.ru.txt");
    EXPECT_EQ(russian.Locale, 0x419);
    EXPECT_EQ(russian.Index, 16);
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(LanguageTest, MissingAndBadCommonValuesTakeTheirDefaults)
{
    // An absent CHARSET gives 1, but an unknown one gives 0. A bad or empty LOCALE gives 9 and a
    // bad INDEX gives 255, while a negative INDEX stands. 0407 reads as hex 0x407, and
    // EASTEUROPE_CHARSET gives 238.
    const struct {
        const char* Common;
        std::uint8_t Charset;
        std::int32_t Locale;
        std::int32_t Index;
    } cases[] = {
        {"", 1, 9, 255},
        {"CHARSET=KLINGON_CHARSET\r\nLOCALE=zz\r\nINDEX=first", 0, 9, 255},
        {"CHARSET=ANSI_CHARSET\r\nLOCALE=\r\nINDEX=-3", 0, 9, -3},
        {"CHARSET=EASTEUROPE_CHARSET\r\nLOCALE=0407\r\nINDEX=2", 238, 0x407, 2},
    };
    for (const auto& c : cases) {
        // Each case rewrites the same file. Without NAME the name stays empty.
        const TLanguage language(Write("Test.txt", "[COMMON]\r\n" + std::string(c.Common) + "\r\n"), Log);
        EXPECT_EQ(language.Charset, c.Charset) << c.Common;
        EXPECT_EQ(language.Locale, c.Locale) << c.Common;
        EXPECT_EQ(language.Index, c.Index) << c.Common;
        EXPECT_EQ(language.Name, "");
    }
}

TEST_F(LanguageTest, FileNamesThatLeaveTheirFolderAreRefusedAndLogged)
{
    // Absolute paths and any '..' are refused and emptied, with one log line each. This holds with
    // '/' or '\' as separator, and even after a step into a subfolder. A plain name such as
    // Tricks.zip stays.
    const TLanguage language(Write("Evil.txt", "[COMMON]\r\n"
                                               "FLAG=../../etc/passwd\r\n"
                                               "TIPS=/etc/shadow\r\n"
                                               "TRICKS=Tricks.zip\r\n"
                                               "HISTORY=..\\History.txt\r\n"
                                               "THANKS=Docs/../../Thanks.txt\r\n"),
                             Log);
    EXPECT_EQ(language.Flag, "");
    EXPECT_EQ(language.Tips, "");
    EXPECT_EQ(language.Tricks, "Tricks.zip");
    EXPECT_EQ(language.History, "");
    EXPECT_EQ(language.Thanks, "");
    ASSERT_EQ(Log.Lines.size(), 4u);
    EXPECT_EQ(Log.Lines[0], "Language Evil.txt: FLAG \"../../etc/passwd\" refused, it leaves its folder");
    EXPECT_EQ(Log.Lines[1], "Language Evil.txt: TIPS \"/etc/shadow\" refused, it leaves its folder");
}

TEST_F(LanguageTest, StringsFollowTheStringsLine)
{
    // The lines before [strings], which matches without regard to case, are not entries. Spaces
    // around key and value are trimmed but tabs are not. The value then loses its first and last
    // characters whatever they are, so Hello gives ell, the tab-wrapped "x" keeps its quotes and x
    // gives an empty text. A line splits at its first '=', and a line without one becomes an entry
    // with an empty key.
    const TLanguage language(Write("English.txt", "[COMMON]\r\n"
                                                  "NAME=English\r\n"
                                                  "SBefore=\"not an entry\"\r\n"
                                                  "[strings]\r\n"
                                                  "SPlain=\"Run\"\r\n"
                                                  "   SPadded   =   \"Stop program\"   \r\n"
                                                  "SUnquoted=Hello\r\n"
                                                  "STabbed=\t\"x\"\t\n"
                                                  "SEquals=\"a=b\"\r\n"
                                                  "SShort=x\r\n"
                                                  "SPlain=\"second\"\r\n"
                                                  "line without equals\r\n"
                                                  "SUtf8=\"Пуск\"\r\n"),
                             Log);
    TBiStringList strings;
    language.LoadStrings(strings);
    // There are nine entries, because the second SPlain is kept as an entry of its own.
    ASSERT_EQ(strings.Count(), 9u);
    const struct {
        const char* Key;
        const char* Value;
    } cases[] = {
        {"SPlain", "Run"},         {"SPadded", "Stop program"}, {"SUnquoted", "ell"},
        {"STabbed", "\"x\""},      {"SEquals", "a=b"},          {"SShort", ""},
        {"SUtf8", "Пуск"},         {"SBefore", "SBefore"},      {"splain", "splain"},
        {"", "ine without equal"},
    };
    // Find compares keys case-sensitively and returns the key itself when it is absent. For the
    // doubled SPlain it gives the first text, while the second sits at position 6.
    for (const auto& c : cases)
        EXPECT_EQ(strings.Find(c.Key), c.Value) << c.Key;
    EXPECT_EQ(strings.Keys()[0], "SPlain");
    EXPECT_EQ(strings.Values()[6], "second");
}

TEST_F(LanguageTest, WithoutStringsLineThereAreNoTexts)
{
    // A [STRINGS] line with a leading space is not recognised, so nothing after it is read as a
    // text.
    const TLanguage language(Write("Bare.txt", "[COMMON]\r\nNAME=Bare\r\n [STRINGS]\r\nSKey=\"x\"\r\n"), Log);
    TBiStringList strings;
    language.LoadStrings(strings);
    EXPECT_EQ(strings.Count(), 0u);
}

} // namespace
} // namespace qv
