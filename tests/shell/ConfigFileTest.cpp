/*
 * Checks TConfigFile, a settings store that loads a binary file when constructed, answers typed
 * reads and writes with upper-cased names, and writes the file back on Save or on destruction when
 * its content changed. TFileBytes builds the expected bytes: the header, then for each entry a
 * one-byte name length and the name, a kind tag (1 Boolean, 2 integer, 3 ten-byte float, 4 string)
 * and the value. The fixture gives each test a temporary file plus a recording log and message
 * sink, so tests can assert what the store logged and asked the user when a file is damaged,
 * unreadable or unwritable.
 */
#include "shell/ConfigFile.h"

#include "support/FileReading.h"
#include "support/FileWriting.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <numbers>

namespace qv {
namespace {

// Builds the bytes of a settings file.
class TFileBytes {
public:
    // ConfigFileHeader is 20 bytes long, as the byte positions in the damaged-file test show, so
    // the first entry starts at byte 20.
    TFileBytes& Header()
    {
        Bytes += ConfigFileHeader;
        return *this;
    }
    // The length takes one byte, so a name must stay under 256 bytes; the store cuts longer names
    // itself, as the long-name test shows.
    TFileBytes& Name(std::string_view Text)
    {
        Bytes += static_cast<char>(Text.size());
        Bytes += Text;
        return *this;
    }
    TFileBytes& Raw(std::string_view Text)
    {
        Bytes += Text;
        return *this;
    }
    TFileBytes& Bool(std::string_view Key, std::uint8_t Value) { return Name(Key).Raw("\x01").Byte(Value); }
    // Least significant byte first: -2 becomes FE FF FF FF.
    TFileBytes& Integer(std::string_view Key, std::int32_t Value)
    {
        Name(Key).Raw("\x02");
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(Value) >> (8 * i)));
        return *this;
    }
    // The entry holds the first ten bytes of the long double as laid out in memory, so these tests
    // rely on long double being the ten-byte extended format.
    TFileBytes& Float(std::string_view Key, long double Value)
    {
        char extended[10];
        std::memcpy(extended, &Value, sizeof extended);
        return Name(Key).Raw("\x03").Raw(std::string_view(extended, sizeof extended));
    }
    // The length takes two bytes, low byte first: 300 becomes 2C 01, so a text holds at most 65535
    // bytes.
    TFileBytes& String(std::string_view Key, std::string_view Value)
    {
        Name(Key).Raw("\x04").Byte(static_cast<std::uint8_t>(Value.size() & 0xFF));
        return Byte(static_cast<std::uint8_t>(Value.size() >> 8)).Raw(Value);
    }
    TFileBytes& Byte(std::uint8_t Value)
    {
        Bytes += static_cast<char>(Value);
        return *this;
    }

    std::string Bytes;
};

class ConfigFileTest : public testing::Test {
protected:
    std::string Contents() const
    {
        std::string bytes;
        ReadFileContents(File, bytes);
        return bytes;
    }

    test::TTempFolder Folder;
    // Declared after Folder, so Folder is built first and its path exists when this initializer
    // runs.
    std::filesystem::path File = Folder.Path() / "Quorvantinumerix.cfg";
    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
};

TEST_F(ConfigFileTest, WritesEntriesInTheirBinaryFormat)
{
    {
        // The inner scope ends the store's life, and its destructor writes the changed entries
        // before the file is read back.
        TConfigFile settings(File, Log, Messages);
        settings.WriteString("Language", "Russian.txt");
        settings.WriteInteger("MRUMaxCount", -2);
        settings.WriteBool("ShowTipsAtStartup", true);
        settings.WriteString("Author", "Иванов");
        EXPECT_TRUE(settings.Changed());
    }
    // Written names come out upper-cased; each text is stored as its UTF-8 bytes unchanged.
    const std::string expected = TFileBytes()
                                     .Header()
                                     .String("LANGUAGE", "Russian.txt")
                                     .Integer("MRUMAXCOUNT", -2)
                                     .Bool("SHOWTIPSATSTARTUP", 1)
                                     .String("AUTHOR", "Иванов")
                                     .Bytes;
    EXPECT_EQ(Contents(), expected);
    // After the 20-byte header, LANGUAGE's entry takes 1+8+1+2+11 = 23 bytes and MRUMAXCOUNT's
    // length, name and tag take 13 more, which puts the value at byte 56.
    EXPECT_EQ(expected.substr(56, 4), "\xFE\xFF\xFF\xFF");  // little-endian -2

    TConfigFile reread(File, Log, Messages);
    // Lookup upper-cases the name it is given, so "language" finds LANGUAGE.
    EXPECT_EQ(reread.ReadString("language", ""), "Russian.txt");
    EXPECT_EQ(reread.ReadInteger("MRUMAXCOUNT", 0), -2);
    EXPECT_TRUE(reread.ReadBool("ShowTipsAtStartup", false));
    EXPECT_EQ(reread.ReadString("Author", ""), "Иванов");
    EXPECT_EQ(reread.ReadString("Missing", "default"), "default");
    EXPECT_EQ(reread.Entries().size(), 4u);  // reading never creates an entry
}

TEST_F(ConfigFileTest, LoadedFileIsWrittenBackByteForByte)
{
    // The file covers every kind, a float outside double's range, a lower-case name, an empty name
    // and a 300-byte text that needs the high length byte.
    const std::string bytes = TFileBytes()
                                  .Header()
                                  .Float("SCALE", std::numbers::pi_v<long double>)
                                  .Float("TINY", -1.5e-4000L)
                                  .String("lower case", "kept as stored")
                                  .Bool("EMPTY NAME NEXT", 0)
                                  .Integer("", 0x12345678)
                                  .String("LONG", std::string(300, 'x'))
                                  .Bytes;
    test::WriteFile(File, bytes);
    {
        TConfigFile settings(File, Log, Messages);
        EXPECT_TRUE(settings.Changed());  // entries read from a file mark the store changed
        ASSERT_EQ(settings.Entries().size(), 6u);
        EXPECT_EQ(settings.Entries()[0].FloatValue, std::numbers::pi_v<long double>);
        EXPECT_EQ(settings.Entries()[1].FloatValue, -1.5e-4000L);
        EXPECT_EQ(settings.ReadString("lower case", "not found"), "not found");  // stored names are not converted
        // Emptying the file shows that the destructor rewrites it from the loaded entries.
        test::WriteFile(File, "");
    }
    EXPECT_EQ(Contents(), bytes);
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(ConfigFileTest, OnlyRealChangesMarkTheStore)
{
    {
        TConfigFile settings(File, Log, Messages);
        EXPECT_FALSE(settings.Changed());
        // Reading a missing name returns the default without adding an entry.
        EXPECT_EQ(settings.ReadInteger("ScaleM", 100), 100);
        EXPECT_FALSE(settings.Changed());
    }
    EXPECT_FALSE(std::filesystem::exists(File));  // no file and no write: no file

    TConfigFile settings(File, Log, Messages);
    settings.WriteInteger("ScaleM", 0);  // a new entry counts as a change even with a zero value
    EXPECT_TRUE(settings.Changed());
    // Save writes the file and clears the changed mark.
    EXPECT_TRUE(settings.Save());
    EXPECT_FALSE(settings.Changed());
    // The same value under another casing of the name, and a read with a different default, both
    // leave the store unchanged.
    settings.WriteInteger("scalem", 0);
    settings.ReadInteger("SCALEM", 5);
    EXPECT_FALSE(settings.Changed());
    settings.WriteInteger("ScaleM", 120);
    EXPECT_TRUE(settings.Changed());

    // A file holding only the header loads unchanged.
    test::WriteFile(File, ConfigFileHeader);
    EXPECT_FALSE(TConfigFile(File, Log, Messages).Changed());
}

TEST_F(ConfigFileTest, TypeChangeKeepsEachKindsOwnValue)
{
    {
        TConfigFile settings(File, Log, Messages);
        settings.WriteInteger("Speed", 5);
        ASSERT_TRUE(settings.Save());
        settings.WriteBool("Speed", false);  // kind changes; the Boolean field was false already
        EXPECT_TRUE(settings.Changed());
        // The entry keeps its place and name; only its kind changes.
        EXPECT_EQ(settings.Entries()[0].Kind, TConfigKind::Bool);
        EXPECT_EQ(settings.ReadInteger("Speed", 9), 5);  // back to integer: its old value, not the default
        EXPECT_EQ(settings.ReadBool("Speed", true), false);

        settings.WriteString("Title", "abc");
        EXPECT_EQ(settings.ReadInteger("Title", 7), 0);    // never an integer: zero
        EXPECT_EQ(settings.ReadString("Title", "d"), "");  // the text went with the type change
        settings.WriteBool("Title", true);
    }
    // Only the value of each entry's current kind is saved, so SPEED's 5 and TITLE's text are gone
    // from the file.
    EXPECT_EQ(Contents(), TFileBytes().Header().Bool("SPEED", 0).Bool("TITLE", 1).Bytes);
}

TEST_F(ConfigFileTest, DamagedFilesStartEmptyAndSayWhy)
{
    // good is the 20-byte header plus a seven-byte integer entry, so the damage appended after it
    // starts at byte 27, and the tag of entry B sits at byte 29.
    const std::string good = TFileBytes().Header().Integer("A", 1).Bytes;
    const struct {
        const char* What;
        std::string Bytes;
        const char* Reason;
    } cases[] = {
        {"foreign header", "Configuration fil\r\n\r\n" + good.substr(20), "foreign header"},
        {"shorter than the header", "Configuration", "shorter than its header"},
        {"unknown tag 0", good + TFileBytes().Name("B").Byte(0).Byte(1).Bytes, "unknown tag 0 at byte 29"},
        {"unknown tag 5", good + TFileBytes().Name("B").Raw("\x05\x01").Bytes, "unknown tag 5 at byte 29"},
        {"name cut short", good + "\x05" "AB", "entry cut short"},
        {"no tag", good + "\x01" "B", "entry cut short"},
        {"integer cut short", good + TFileBytes().Name("B").Raw("\x02\x01\x02").Bytes, "entry cut short"},
        {"float cut short", good + TFileBytes().Name("B").Raw("\x03" "123456789").Bytes, "entry cut short"},
        {"string cut short", good + TFileBytes().String("B", "abc").Bytes.substr(0, 7), "entry cut short"},
        {"string length cut short", good + TFileBytes().Name("B").Raw("\x04\x01").Bytes, "entry cut short"},
    };
    for (const auto& c : cases) {
        Log.Lines.clear();
        test::WriteFile(File, c.Bytes);
        {
            TConfigFile settings(File, Log, Messages);
            // A fault anywhere discards the whole file, even entry A, which comes before it.
            EXPECT_TRUE(settings.Entries().empty()) << c.What;
            EXPECT_FALSE(settings.Changed()) << c.What;
            EXPECT_EQ(settings.ReadInteger("A", -1), -1) << c.What;
        }
        EXPECT_EQ(Contents(), c.Bytes) << c.What << ": an unchanged store leaves the file alone";
        // Each damaged file logs exactly one line naming the reason.
        ASSERT_EQ(Log.Lines.size(), 1u) << c.What;
        EXPECT_NE(Log.Lines[0].find(c.Reason), std::string::npos) << c.What << ": " << Log.Lines[0];
    }
    // No damaged case asks the user anything.
    EXPECT_TRUE(Messages.Messages.empty());

    {
        // Once written to, the store replaces the last damaged file wholesale.
        TConfigFile settings(File, Log, Messages);
        settings.WriteBool("Fresh", true);
    }
    EXPECT_EQ(Contents(), TFileBytes().Header().Bool("FRESH", 1).Bytes);  // rewritten from scratch
}

TEST_F(ConfigFileTest, UnreadableFileAsksToRetryOrCancel)
{
    std::filesystem::create_directory(File);  // exists, but cannot be read as a file
    {
        TConfigFile settings(File, Log, Messages);
        EXPECT_TRUE(settings.Entries().empty());
    }
    // With the sink's default answer, the store asks once and then starts with defaults.
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_TRUE(Messages.Messages[0].Question);
    EXPECT_EQ(Messages.Messages[0].Caption, "Error");
    EXPECT_EQ(Messages.Messages[0].Text,
              "Cannot read data from the configuration file Quorvantinumerix.cfg. Maybe it's already in use.");
    EXPECT_EQ(Log.Lines.back(), "Settings start with defaults");

    Messages.Messages.clear();
    // Each answer asks for a retry; on question 1 the folder is replaced by a readable file.
    Messages.Answer = [&](int Question) {
        if (Question == 1) {
            std::filesystem::remove(File);
            test::WriteFile(File, TFileBytes().Header().Integer("LASTTIP", 3).Bytes);
        }
        return true;
    };
    TConfigFile settings(File, Log, Messages);
    EXPECT_EQ(Messages.Messages.size(), 2u);  // two retries, the second finds the file free
    EXPECT_EQ(settings.ReadInteger("LastTip", 0), 3);
}

TEST_F(ConfigFileTest, LongNamesAndTextsAreCutAtACharacterBoundary)
{
    // 254 letters, then a two-byte letter across the limit of 255 bytes.
    const std::string longName = std::string(128, 'N') + std::string(126, 'a') + "Я" + std::string(10, 'b');
    // 65534 bytes plus the two-byte Ж would exceed the 65535-byte limit of the two-byte length, so
    // the cut falls before Ж.
    const std::string longText = std::string(65534, 'x') + "Ж" + "tail";
    {
        TConfigFile settings(File, Log, Messages);
        settings.WriteString(longName, "v");
        settings.WriteString("Text", longText);
    }
    TConfigFile reread(File, Log, Messages);
    ASSERT_EQ(reread.Entries().size(), 2u);
    // Stored names are upper-cased, so the kept a's come back as A, and Я and the b's are gone.
    EXPECT_EQ(reread.Entries()[0].Name, std::string(128, 'N') + std::string(126, 'A'));
    EXPECT_EQ(reread.ReadString("Text", ""), std::string(65534, 'x'));  // "Ж" would not fit whole
}

TEST_F(ConfigFileTest, UnwritableFileLosesTheChangesAndTellsTheUserOnce)
{
    // The parent folder does not exist, so saving cannot create the file.
    const std::filesystem::path missingFolder = Folder.Path() / "Missing" / "Quorvantinumerix.cfg";
    {
        TConfigFile settings(missingFolder, Log, Messages);
        settings.WriteBool("A", true);
        EXPECT_FALSE(settings.Save());
        // A failed save still clears the changed mark, so the destructor does not try again and
        // the user is told once.
        EXPECT_FALSE(settings.Changed());
    }
    ASSERT_EQ(Log.Lines.size(), 1u);
    EXPECT_EQ(Log.Lines[0].rfind("Settings not saved: ", 0), 0u) << Log.Lines[0];
    ASSERT_EQ(Messages.Messages.size(), 1u);
    // The message names the full path.
    EXPECT_NE(Messages.Messages[0].Text.find(missingFolder.string()), std::string::npos) << Messages.Messages[0].Text;
}

TEST_F(ConfigFileTest, ProcessWideStoreWhileOpen)
{
    // No store is registered at the start.
    EXPECT_EQ(Settings(), nullptr);
    TConfigFile settings(File, Log, Messages);
    SetSettings(&settings);
    Settings()->WriteInteger("ScaleD", 100);
    EXPECT_EQ(settings.ReadInteger("SCALED", 0), 100);
    // Cleared before the local store goes out of scope, so Settings() does not return it after it
    // is destroyed.
    SetSettings(nullptr);
    EXPECT_EQ(Settings(), nullptr);
}

} // namespace
} // namespace qv
