#pragma once

#include "platform/Log.h"
#include "platform/MessageSink.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The kind of a settings entry; the file stores it plus one as the entry's tag.
enum class TConfigKind : std::uint8_t { Bool = 0, Integer = 1, Float = 2, String = 3 };

// One settings entry. Every entry has all four value fields; only the field of its Kind
// is meaningful and written to the file.
struct TConfigParam {
    std::string Name;
    TConfigKind Kind = TConfigKind::Bool;
    bool BoolValue = false;
    std::int32_t IntValue = 0;
    long double FloatValue = 0;
    std::string StrValue;
};

// The header of a settings file.
inline constexpr std::string_view ConfigFileHeader = "Configuration file\r\n";

// The settings store: typed entries by name in a binary file of its own. The file is the
// 20-byte header, then entries to the end of the file, each: name length n (1 byte), n
// bytes of name, tag (1 boolean, 2 integer, 3 extended float, 4 string), value (boolean
// 1 byte, integer 4 bytes, float the 10 bytes of the x87 extended format, string a 16-bit
// length m and m bytes). Integers are little-endian; texts are UTF-8. Every length read
// from the file is checked against the bytes left before the name or text is copied.
//
// Names are case-insensitive for the application: a requested name is converted to upper
// case (ASCII letters) and compared with the stored names exactly; entries the
// application creates carry upper-case names.
//
// Type change: an operation that finds its entry with another kind gives the entry the
// operation's kind, clears its text unless the new kind is string, and marks the store
// changed; it then uses that kind's value field, which still holds what it held when the
// entry last had this kind (zero, false or empty if never). So a read of a key with
// another type yields that field's value, not the default.
class TConfigFile {
public:
    // Loads the file. A missing file gives an empty store. A file that cannot be opened
    // asks Messages "Retry or Cancel" (caption "Error", text "Cannot read data from the
    // configuration file NAME. Maybe it's already in use."): Retry tries again, Cancel
    // starts empty. A foreign header, an unknown tag or a file cut short also start empty.
    // Every such case writes a log line saying why; none throws. Entries read from the
    // file mark the store changed, so a store loaded with at least one entry is written
    // back by Save.
    TConfigFile(std::filesystem::path FileName, ILog& Log, IMessageSink& Messages);
    // Saves, as Save.
    ~TConfigFile();
    TConfigFile(const TConfigFile&) = delete;
    TConfigFile& operator=(const TConfigFile&) = delete;

    // The entry's value, or Default when there is no entry of that name. Reading never
    // creates an entry, but applies the type change.
    bool ReadBool(std::string_view Name, bool Default);
    std::int32_t ReadInteger(std::string_view Name, std::int32_t Default);
    std::string ReadString(std::string_view Name, std::string_view Default);

    // Stores the value, appending an entry when there is none; the store is marked
    // changed only when an entry is created, its kind changes or its value differs.
    void WriteBool(std::string_view Name, bool Value);
    void WriteInteger(std::string_view Name, std::int32_t Value);
    void WriteString(std::string_view Name, std::string_view Value);

    // Writes the file when the store is changed, and clears Changed. The file is replaced
    // whole, so a crash while writing leaves the previous file. Names are cut to 255 bytes
    // and texts to 65535 bytes, at a character boundary. Returns false when the file cannot
    // be written, with a log line and, once until a save succeeds again, an error message
    // naming the file and the reason; the old file stays as it was. True otherwise.
    bool Save();

    bool Changed() const { return FChanged; }
    const std::filesystem::path& FileName() const { return FFileName; }
    // The entries in order of creation.
    const std::vector<TConfigParam>& Entries() const { return FEntries; }

private:
    void Load();
    TConfigParam* Find(std::string_view Name, TConfigKind Kind);
    TConfigParam& FindOrAdd(std::string_view Name, TConfigKind Kind);

    std::filesystem::path FFileName;
    bool FChanged = false;
    bool FSaveFailureShown = false;
    std::vector<TConfigParam> FEntries;
    ILog& Log;
    IMessageSink& Messages;
};

// The settings store of the application while it is open; nullptr otherwise.
TConfigFile* Settings();

// Makes Store the application's settings store (nullptr when it closes); the caller keeps
// ownership.
void SetSettings(TConfigFile* Store);

} // namespace qv
