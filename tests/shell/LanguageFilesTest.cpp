// The shipped languages: their files, the texts of every key the system uses, the tips,
// the tricks archives, the history, thanks and flag pictures.

#include "platform/FileContents.h"
#include "support/FileReading.h"
#include "shell/LanguageManager.h"
#include "platform/ZipFile.h"
#include "models/B321Keys.h"
#include "models/B334Keys.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path DistFolder = QV_TEST_DIST_DIR;
const fs::path SourceFolder = QV_SOURCE_DIR;
const char* const LanguageFiles[] = {"English.txt", "Russian.txt"};

using KeySet = std::set<std::string, std::less<>>;

std::string ReadText(const fs::path& Path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileContents(Path, bytes)) << Path;
    return bytes;
}

bool IsIdentChar(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

bool IsUpper(char C) { return C >= 'A' && C <= 'Z'; }

// A language key as the code and data name them: S, a capital, letters and digits, and
// at least one small letter (which tells "SPaused" from "SEGMENT" or "SIN").
bool IsNamedKey(std::string_view Word)
{
    return Word.size() > 2 && Word[0] == 'S' && IsUpper(Word[1])
           && std::all_of(Word.begin(), Word.end(), [](char C) { return IsIdentChar(C) && C != '_'; })
           && std::any_of(Word.begin(), Word.end(), [](char C) { return C >= 'a' && C <= 'z'; });
}

// Keys written as whole string literals of C++ sources: "SPaused".
void CollectLiteralKeys(std::string_view Text, KeySet& Keys)
{
    for (std::size_t i = 0; i + 1 < Text.size(); ++i) {
        if (Text[i] != '"' || Text[i + 1] != 'S')
            continue;
        std::size_t end = i + 1;
        while (end < Text.size() && IsIdentChar(Text[end]))
            ++end;
        const std::string_view word = Text.substr(i + 1, end - i - 1);
        if (end < Text.size() && Text[end] == '"' && IsNamedKey(word))
            Keys.emplace(word);
        i = end;
    }
}

// Keys written as words of data files: Category = "SProgrammableCategory\SB334FamilyCategory".
void CollectWordKeys(std::string_view Text, KeySet& Keys)
{
    std::size_t i = 0;
    while (i < Text.size()) {
        if (!IsIdentChar(Text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < Text.size() && IsIdentChar(Text[end]))
            ++end;
        const std::string_view word = Text.substr(i, end - i);
        if (IsNamedKey(word))
            Keys.emplace(word);
        i = end;
    }
}

// The first field of every line of the key list that is a key ("SPaused" or
// "SB334Name | Elektronika B3-34 | ...").
void CollectListedKeys(std::string_view Text, KeySet& Keys)
{
    for (const std::string& line : SplitLines(Text)) {
        const std::string_view field = std::string_view(line).substr(0, line.find(' '));
        if (field.size() > 1 && field[0] == 'S' && IsUpper(field[1])
            && std::all_of(field.begin(), field.end(), IsIdentChar))
            Keys.emplace(field);
    }
}

// Every key the system uses: the list data/LanguageKeys.txt, the string literals of the
// program sources and the keys the data sources name (the language texts themselves
// excepted).
KeySet ExpectedKeys()
{
    KeySet keys;
    CollectListedKeys(ReadText(SourceFolder / "data" / "LanguageKeys.txt"), keys);
    for (const char* folder : {"src", "app", "tools"})
        for (const auto& entry : fs::recursive_directory_iterator(SourceFolder / folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                CollectLiteralKeys(ReadText(entry.path()), keys);
        }
    const fs::path data = SourceFolder / "data";
    for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path relative = fs::relative(entry->path(), data);
        if (entry->is_directory() && (relative == "Languages" || relative == "Tricks" || relative == "Programs")) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file() && entry->path().extension() == ".txt")
            CollectWordKeys(ReadText(entry->path()), keys);
    }
    return keys;
}

bool IsValidUtf8(std::string_view Text)
{
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > Text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(Text[i + k]) >> 6) != 2)
                return false;
        i += length;
    }
    return true;
}

// The [STRINGS] lines of a shipped language file.
std::vector<std::string> StringLines(const fs::path& Path)
{
    const std::vector<std::string> lines = SplitLines(ReadText(Path));
    const auto start = std::find(lines.begin(), lines.end(), "[STRINGS]");
    EXPECT_NE(start, lines.end()) << Path;
    return start == lines.end() ? std::vector<std::string>() : std::vector<std::string>(start + 1, lines.end());
}

TEST(LanguageFilesTest, EveryStringsLineIsAKeyAndAQuotedText)
{
    for (const char* file : LanguageFiles) {
        const fs::path path = DistFolder / "Languages" / file;
        EXPECT_TRUE(IsValidUtf8(ReadText(path))) << file;
        KeySet seen;
        for (const std::string& line : StringLines(path)) {
            const std::size_t equals = line.find('=');
            ASSERT_NE(equals, std::string::npos) << file << ": " << line;
            const std::string key = line.substr(0, line.find_last_not_of(' ', equals - 1) + 1);
            const std::string value = line.substr(line.find_first_not_of(' ', equals + 1));
            EXPECT_TRUE(key.size() > 1 && key[0] == 'S' && IsUpper(key[1])
                        && std::all_of(key.begin(), key.end(), IsIdentChar))
                << file << ": " << line;
            EXPECT_TRUE(value.size() >= 3 && value.front() == '"' && value.back() == '"')
                << file << ": a text in double quotes, not empty: " << line;
            EXPECT_TRUE(seen.insert(key).second) << file << ": " << key << " twice";
        }
    }
}

TEST(LanguageFilesTest, EveryKeyTheSystemUsesHasATextInEveryLanguage)
{
    const KeySet expected = ExpectedKeys();
    // The list and the scan both work: keys of windows, of the assembler and of the
    // calculator data are all there.
    for (const char* key : {"SPaused", "SProgramEditorRun", "SKXNotEqual0", "SB318AName", "SB334Name", "SSovietSpeedMax"})
        EXPECT_EQ(expected.count(key), 1u) << key;

    test::TRecordingLog log;
    TQvApp app;
    TLanguageManager manager(app, log, 0x0409);
    manager.LoadLanguages(DistFolder / "Languages", "*.txt");
    ASSERT_EQ(manager.Count(), 2);
    for (int i = 0; i < manager.Count(); ++i) {
        TBiStringList strings;
        manager.Items(i).LoadStrings(strings);
        const KeySet present(strings.Keys().begin(), strings.Keys().end());
        for (const std::string& key : expected)
            EXPECT_EQ(present.count(key), 1u) << manager.Items(i).FileName << " has no text for " << key;
        for (const std::string& key : present)
            EXPECT_EQ(expected.count(key), 1u) << manager.Items(i).FileName << ": " << key
                                               << " is used nowhere (misspelt?)";
    }
}

TEST(LanguageFilesTest, LanguagesWithTheirFlagsTipsHistoryThanksAndTricks)
{
    test::TRecordingLog log;
    TQvApp app;
    TLanguageManager manager(app, log, 0x0419);
    manager.LoadLanguages(DistFolder / "Languages", "*.txt");
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.Items(0).FileName, "English.txt");
    EXPECT_EQ(manager.DefaultIndex(), 0);
    EXPECT_EQ(manager.Items(1).Locale, 0x19);
    EXPECT_EQ(manager.Items(1).Charset, 204);
    manager.SetCurrent(-1);
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_EQ(manager.GetText("SProgramEditorRun"), "Пуск");
    EXPECT_TRUE(log.Lines.empty());

    std::set<std::string> trickNames[2];
    for (int i = 0; i < manager.Count(); ++i) {
        const TLanguage& language = manager.Items(i);
        SCOPED_TRACE(language.FileName);

        const std::vector<std::string> tips = SplitLines(ReadText(DistFolder / "Languages" / "Tips" / language.Tips));
        EXPECT_GE(tips.size(), 20u);
        for (const std::string& tip : tips)
            EXPECT_FALSE(tip.empty()) << "a blank line would be an empty tip";

        for (const std::string& name : {language.History, language.Thanks}) {
            ASSERT_FALSE(name.empty());
            EXPECT_GE(SplitLines(ReadText(DistFolder / name)).size(), 3u) << name;
        }

        // The tricks archive reads back: every entry a text.
        const TZipFile tricks(DistFolder / "Tricks" / language.Tricks);
        EXPECT_GE(tricks.Names().size(), 10u);
        for (const std::string& name : tricks.Names()) {
            const std::string text = tricks.Extract(name);
            EXPECT_GT(text.size(), 200u) << name;
            EXPECT_TRUE(IsValidUtf8(text)) << name;
            trickNames[i].insert(name);
        }
    }
    EXPECT_EQ(trickNames[0], trickNames[1]) << "both languages carry the same tricks";
}

// The tricks name the calculators' keys as the faces print them: after the prefix keys F and
// К comes a legend of a face (АВТ, not AUT; Вx, not Bx), and К itself is the Cyrillic letter.
TEST(LanguageFilesTest, TricksNameTheKeysByTheirLegends)
{
    std::set<std::string, std::less<>> legends;
    const auto collect = [&legends](const TFaceKeys& Face) {
        for (const TKey& key : Face.Keys) {
            const TKeyLegends own = Face.LegendsOf(key);
            for (const std::string_view legend : {own.Key, own.F, own.K, own.R})
                if (!legend.empty())
                    legends.emplace(legend);
        }
    };
    for (const TFaceKeys& face : {B334Face, MK61Face, B321Face})
        collect(face);
    // Words that may follow "F" or "К" in a sentence rather than name a key.
    const std::set<std::string, std::less<>> words = {"and", "then", "commands", "и", "или", "команды", "команд"};
    for (const char* language : {"English", "Russian"}) {
        const TZipFile tricks(DistFolder / "Tricks" / (std::string(language) + ".zip"));
        for (const std::string& name : tricks.Names()) {
            SCOPED_TRACE(std::string(language) + "/" + name);
            const std::string text = tricks.Extract(name);
            for (const std::string& prefix : {std::string("F "), std::string("К "), std::string("K ")}) {
                for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
                    const bool alone = at == 0 || std::string_view(" (\n").find(text[at - 1]) != std::string_view::npos;
                    if (!alone)
                        continue;
                    EXPECT_NE(prefix, "K ") << "the Latin K names no key: " << text.substr(at, 20);
                    const std::size_t start = at + prefix.size();
                    const std::size_t end = text.find_first_of(" ,.;:)\n", start);
                    const std::string word = text.substr(start, end - start);
                    EXPECT_TRUE(legends.contains(word) || words.contains(word))
                        << "\"" << prefix << word << "\" names no key of a face";
                }
            }
        }
    }
}

} // namespace
} // namespace qv
