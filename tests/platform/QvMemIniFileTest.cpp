/*
 * Checks the in-memory INI reader against a definition file written fresh for each test. It covers
 * how keys, values, quotes, comments and repeated names are read, how text becomes integers and
 * booleans, and that edits stay in memory until UpdateFile writes them. Reads go through
 * ReadString and the section listings. Sections() exposes the stored lines, so the tests can
 * compare memory with what a fresh reader gets back from the file.
 */
#include "platform/QvMemIniFile.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Strings = std::vector<std::string>;

// Lines end in CRLF; the text mixes lines before any section, a comment, a blank line, a line
// without "=", repeated keys and a section name that appears twice in different letter case.
const char* const Definition = "Key=before any section\r\n"
                               "; a comment\r\n"
                               "\r\n"
                               "[Common]\r\n"
                               "\tName\t=\t Value with tabs \t\r\n"
                               "Quoted = \"abc\"\r\n"
                               "Single='x'\r\n"
                               "OneQuote=\"\r\n"
                               "Mixed=\"abc'\r\n"
                               "Padded=\" a \"\r\n"
                               "no equals sign\r\n"
                               "Formula=a=b\r\n"
                               "Dup=first\r\n"
                               "Dup=second\r\n"
                               "  [Other]  \r\n"
                               "Number=$1F\r\n"
                               "Flag=0\r\n"
                               "[COMMON]\r\n"
                               "Name=second section\r\n"
                               "Extra=only here\r\n";

class QvMemIniFileTest : public testing::Test {
protected:
    // The body runs after the members are built; Folder is declared before File, so File can take
    // Folder.Path() in its initializer.
    QvMemIniFileTest() { test::WriteFile(File, Definition); }

    test::TTempFolder Folder;
    std::filesystem::path File = Folder.Path() / "B334.dis";
};

struct ReadCase {
    const char* Section;
    const char* Key;
    const char* Expected;
};

TEST_F(QvMemIniFileTest, ReadsValuesAsTheDefinitionFilesNeedThem)
{
    const TQvMemIniFile ini(File);
    const ReadCase cases[] = {
        {"COMMON", "NAME", "Value with tabs"},  // names without regard to case; tabs and blanks trimmed
        {"Common", "Quoted", "abc"},            // double quotes removed
        {"Common", "Single", "x"},              // single quotes removed
        {"Common", "OneQuote", "\""},           // a lone quote stays
        {"Common", "Mixed", "\"abc'"},          // quotes of two kinds stay
        {"Common", "Padded", " a "},            // blanks inside the quotes stay
        {"Common", "Formula", "a=b"},           // split at the first "="
        {"Common", "Dup", "first"},             // the first of two equal keys
        {"Common", "Extra", "default"},         // only the first section of a repeated name
        {"Common", "Missing", "default"},
        {"Missing", "Name", "default"},
        {"Other", "Key", "default"},            // lines before the first section are ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.Section, c.Key, "default"), c.Expected) << c.Section << "." << c.Key;

    // Sections are listed in file order with their names as written, so "Common" and "COMMON" both
    // appear, and "Other" loses the blanks around its brackets.
    EXPECT_EQ(ini.ReadSections(), (Strings{"Common", "Other", "COMMON"}));
    // The key list comes from the first section matching "common" and keeps both "Dup" entries;
    // the line without "=" appears as an empty key at index 6.
    EXPECT_EQ(ini.ReadSection("common"),
              (Strings{"Name", "Quoted", "Single", "OneQuote", "Mixed", "Padded", "", "Formula", "Dup", "Dup"}));
    EXPECT_EQ(ini.ReadSectionValues("Other"), (Strings{"Number=$1F", "Flag=0"}));
    // The line without "=" is stored with an empty key in front, which is why the key list above
    // has "" in that place.
    EXPECT_EQ(ini.Sections()[0].Lines[6], "=no equals sign");
    // Index 2 is the repeated [COMMON]; its lines stay apart from the first section of that name.
    EXPECT_EQ(ini.Sections()[2].Lines, (Strings{"Name=second section", "Extra=only here"}));
    EXPECT_TRUE(ini.ReadSection("Missing").empty());
}

TEST_F(QvMemIniFileTest, TypedReadsGoThroughTheText)
{
    const TQvMemIniFile ini(File);
    // "$1F" is read as hexadecimal: 1*16 + 15 = 31; a text that is not a number falls back to the
    // default.
    EXPECT_EQ(ini.ReadInteger("Other", "Number", -1), 31);
    EXPECT_EQ(ini.ReadInteger("Common", "Name", -1), -1);
    EXPECT_EQ(ini.ReadInteger("Other", "Missing", 7), 7);
    // "0" reads as false and a nonzero number as true; a missing key gives the default.
    EXPECT_FALSE(ini.ReadBool("Other", "Flag", true));
    EXPECT_TRUE(ini.ReadBool("Other", "Number", false));
    EXPECT_TRUE(ini.ReadBool("Other", "Missing", true));
}

TEST_F(QvMemIniFileTest, WritesChangesOnlyOnUpdateFile)
{
    {
        TQvMemIniFile ini(File);
        // Section and key are found regardless of case, and the stored line then uses the key as
        // spelled in this call, as the expected "number=42" below shows.
        ini.WriteString("other", "number", "42");
        // A new key goes at the end of its section, after "Flag".
        ini.WriteString("Other", "Added", "new");
        ini.WriteString("Fresh", "Key", "value");
        ini.DeleteKey("Common", "Dup");
        // Erasing removes only the first section named "Common", so the later "[COMMON]" now
        // answers reads for that name.
        ini.EraseSection("Common");
        EXPECT_EQ(ini.ReadString("Common", "Name", ""), "second section");
        EXPECT_EQ(ini.ReadSectionValues("Other"), (Strings{"number=42", "Flag=0", "Added=new"}));
    }
    // This reader sees the file unchanged, because the one above was destroyed without UpdateFile.
    EXPECT_EQ(TQvMemIniFile(File).ReadString("Other", "Number", ""), "$1F");  // destroying does not write

    TQvMemIniFile ini(File);
    ini.WriteString("Other", "Number", "42");
    ini.WriteString("Fresh", "Key", "value");
    // Only the first of the two "Dup" lines goes; deleting a key or section that is absent leaves
    // everything as it was.
    ini.DeleteKey("Common", "Dup");
    ini.DeleteKey("Common", "Missing");
    ini.DeleteKey("Missing", "Key");
    std::string error;
    ASSERT_TRUE(ini.UpdateFile(error)) << error;

    const TQvMemIniFile reread(File);
    // A new section is written after all the existing ones.
    EXPECT_EQ(reread.ReadSections(), (Strings{"Common", "Other", "COMMON", "Fresh"}));
    EXPECT_EQ(reread.ReadString("Other", "Number", ""), "42");
    EXPECT_EQ(reread.ReadString("Common", "Dup", ""), "second");
    EXPECT_EQ(reread.ReadString("Fresh", "Key", ""), "value");
    EXPECT_EQ(reread.ReadString("Common", "Quoted", ""), "abc");
    // The lines read back equal the lines held in memory, section by section, so writing and
    // rereading keep the stored text, quotes included.
    for (std::size_t i = 0; i < ini.Sections().size(); ++i)
        EXPECT_EQ(reread.Sections()[i].Lines, ini.Sections()[i].Lines);

    ini.Clear();
    EXPECT_TRUE(ini.ReadSections().empty());
}

TEST_F(QvMemIniFileTest, MissingOrUnwritableFiles)
{
    // A file that does not exist gives an empty reader rather than an error, and reads return
    // their defaults.
    const TQvMemIniFile missing(Folder.Path() / "none.ini");
    EXPECT_TRUE(missing.Sections().empty());
    EXPECT_EQ(missing.ReadString("Common", "Class", "none"), "none");

    // The folder "no folder" is never created, so writing must fail and name the file in the
    // message.
    TQvMemIniFile unwritable(Folder.Path() / "no folder" / "x.ini");
    unwritable.WriteString("A", "B", "C");
    std::string error;
    EXPECT_FALSE(unwritable.UpdateFile(error));
    EXPECT_NE(error.find("x.ini"), std::string::npos) << error;
}

} // namespace
} // namespace qv
