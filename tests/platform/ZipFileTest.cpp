/*
 * Checks the ZIP reader: names in archive order, whole contents from stored and deflated archives,
 * distinct messages for files that cannot be opened, and one "Error in zip-file" message for
 * missing or damaged entries. Archives are built in a temporary folder, and damaged ones are made
 * by patching header bytes of a written archive. Under the address sanitizer, allocation hooks
 * record the largest block requested while an entry with an inflated recorded size is read.
 */
#include "platform/ZipFile.h"

#include "support/FileReading.h"
#include "support/FileWriting.h"
#include "support/TempFolder.h"
#include "support/ZipWriting.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer calls these hooks on every allocation and release.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Malloc)(const volatile void*, std::size_t),
                                                         void (*Free)(const volatile void*));
#endif

namespace qv {
namespace {

// The largest single allocation made while Watching is on.
std::atomic<bool> Watching{false};
// Atomic because the sanitizer hooks may run on any thread that allocates.
std::atomic<std::size_t> LargestAllocation{0};

// Marked maybe_unused because only the sanitizer build installs it.
[[maybe_unused]] void RecordAllocation(const volatile void*, std::size_t Size)
{
    if (Watching)
        LargestAllocation = std::max<std::size_t>(LargestAllocation, Size);
}

// The hook installer takes a release hook as well; nothing needs recording there.
[[maybe_unused]] void IgnoreRelease(const volatile void*) {}

std::string ReadBytes(const std::filesystem::path& Path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileContents(Path, bytes));
    return bytes;
}

// The message of the EZipFileError that Action throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& Action)
{
    // Only EZipFileError is caught; any other exception escapes and fails the test.
    try {
        Action();
    } catch (const EZipFileError& error) {
        return error.what();
    }
    return {};
}

class ZipFileTest : public ::testing::Test {
protected:
    std::filesystem::path File(const char* Name) const { return Folder.Path() / Name; }

    test::TTempFolder Folder;
};

TEST_F(ZipFileTest, NamesComeInArchiveOrderAndEntriesWhole)
{
    std::string big;
    // About 200 KB of text, far larger than the other entries.
    for (int i = 0; i < 20000; ++i)
        big += "line " + std::to_string(i) + "\n";
    // "b trick.txt" precedes "A trick.txt", so neither case-sensitive nor case-insensitive sorting
    // would give this order; there is also an empty entry and one in a subfolder with non-ASCII
    // content.
    const std::vector<test::TZipEntry> entries = {
        {"b trick.txt", "lower case b first"}, {"A trick.txt", "Capital A second"}, {"empty.txt", ""},
        {"folder/inside.txt", "Вложенный текст"},  {"big.txt", big},
    };
    // The same entries are written once stored and once compressed with deflate.
    for (const bool deflate : {false, true}) {
        const auto path = File(deflate ? "deflated.zip" : "stored.zip");
        test::WriteZipArchive(path, entries, deflate);
        const TZipFile zip(path);
        EXPECT_EQ(zip.FileName(), path);
        ASSERT_EQ(zip.Names().size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(zip.Names()[i], entries[i].Name);
            EXPECT_EQ(zip.Extract(entries[i].Name), entries[i].Bytes) << entries[i].Name;
        }
        // Extracting again, in another order, gives the same texts.
        EXPECT_EQ(zip.Extract("b trick.txt"), "lower case b first");
    }
}

TEST_F(ZipFileTest, AnArchiveThatCannotBeOpenedIsNotFound)
{
    const auto missing = File("missing.zip");
    // Three failures with three messages: a missing path gives the system error, a file that is
    // not an archive is "not found", and a folder is refused by name.
    EXPECT_EQ(ErrorOf([&] { TZipFile zip(missing); }), missing.string() + ": No such file or directory");

    const auto text = File("text.zip");
    test::WriteFile(text, "This is a text, not an archive.");
    EXPECT_EQ(ErrorOf([&] { TZipFile zip(text); }), "Zip-file " + text.string() + " not found");

    EXPECT_EQ(ErrorOf([&] { TZipFile zip(Folder.Path()); }), Folder.Path().string() + ": is a folder, not a regular file");
}

TEST_F(ZipFileTest, AMissingEntryIsAnError)
{
    const auto path = File("tricks.zip");
    test::WriteZipArchive(path, {{"one.txt", "1"}});
    const TZipFile zip(path);
    const std::string error = "Error in zip-file " + path.string();
    EXPECT_EQ(ErrorOf([&] { zip.Extract("two.txt"); }), error);
    EXPECT_EQ(ErrorOf([&] { zip.Extract("ONE.TXT"); }), error);  // letter case counts
    EXPECT_EQ(zip.Extract("one.txt"), "1");
}

// Damaged archives: the entry "entry.txt" of a stored archive, changed after writing.
TEST_F(ZipFileTest, DamagedEntriesAreRefused)
{
    const std::string content = "The text of the entry, stored as it is.";
    // Finds the central directory header signature; with a single entry there is only one.
    const auto central = [](std::string& Bytes) { return Bytes.find("PK\x01\x02"); };
    // Writes Value as four little-endian bytes from At, the byte order of ZIP header fields.
    const auto setInt = [](std::string& Bytes, std::size_t At, std::uint32_t Value) {
        for (int i = 0; i < 4; ++i)
            Bytes[At + static_cast<std::size_t>(i)] = static_cast<char>((Value >> (8 * i)) & 0xFF);
    };
    struct DamageCase {
        const char* Name;
        std::function<void(std::string&)> Damage;
    };
    // Offset 24 of the central directory header is the uncompressed size and offset 8 the
    // general-purpose flags, whose lowest bit marks encryption; a stored entry's text appears
    // literally in the file, so a letter can be changed in place.
    const DamageCase cases[] = {
        // A recorded size of 2 GB is refused before memory is taken for it.
        {"huge recorded size", [&](std::string& Bytes) { setInt(Bytes, central(Bytes) + 24, 0x7FFFFFF0); }},
        {"size beyond the limit",
         [&](std::string& Bytes) { setInt(Bytes, central(Bytes) + 24, TZipFile::MaxEntrySize + 1); }},
        {"recorded size too small", [&](std::string& Bytes) { setInt(Bytes, central(Bytes) + 24, 5); }},
        {"a changed byte", [&](std::string& Bytes) { Bytes[Bytes.find("stored as")] = 'S'; }},
        {"encrypted flag", [&](std::string& Bytes) { Bytes[central(Bytes) + 8] |= 1; }},
    };
    for (const auto& c : cases) {
        const auto path = File("damaged.zip");
        // The archive is written anew for each case, so each damage is applied to a clean copy.
        test::WriteZipArchive(path, {{"entry.txt", content}});
        std::string bytes = ReadBytes(path);
        c.Damage(bytes);
        test::WriteFile(path, bytes);
        // Opening still succeeds; only Extract reports the damage.
        const TZipFile zip(path);
        EXPECT_EQ(ErrorOf([&] { zip.Extract("entry.txt"); }), "Error in zip-file " + path.string()) << c.Name;
    }
}

// A few hundred bytes whose headers both record an entry of the largest size read: the
// entry is refused as damaged, and the reader never asked for memory of the recorded size.
TEST_F(ZipFileTest, ARecordedSizeTakesNoMemoryBeyondTheEntrysData)
{
#if !defined(__SANITIZE_ADDRESS__)
    // Without the sanitizer there is no hook to watch allocations, so the test is skipped.
    GTEST_SKIP() << "allocations are watched through the address sanitizer";
#else
    // Static, so the hooks are installed once per process even if the test runs again.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(RecordAllocation, IgnoreRelease) != 0;
    ASSERT_TRUE(hooked);
    const auto path = File("claims.zip");
    test::WriteZipArchive(path, {{"entry.txt", "A short text that claims to be sixteen megabytes long."}});
    std::string bytes = ReadBytes(path);
    // Offset 22 of the local header and 24 of the central header hold the uncompressed size;
    // giving both the same value leaves no disagreement between headers to catch.
    const std::size_t local = bytes.find("PK\x03\x04") + 22, central = bytes.find("PK\x01\x02") + 24;
    for (const std::size_t at : {local, central})
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((TZipFile::MaxEntrySize >> (8 * i)) & 0xFF);
    test::WriteFile(path, bytes);
    const TZipFile zip(path);

    // Reset and switched on only around Extract, so allocations made while writing and opening the
    // archive do not count.
    LargestAllocation = 0;
    Watching = true;
    const std::string error = ErrorOf([&] { zip.Extract("entry.txt"); });
    Watching = false;
    EXPECT_EQ(error, "Error in zip-file " + path.string());
    // The bound is fixed by the few hundred bytes actually present, not by the recorded size, so
    // reserving memory for the claimed size would break it.
    EXPECT_LT(LargestAllocation, 64u * 1024u);
#endif
}

} // namespace
} // namespace qv
