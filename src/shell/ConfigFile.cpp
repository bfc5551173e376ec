/*
 * Keeps named settings in memory and in a binary file. The file is a fixed header followed by
 * entries, each a one-byte name length, the name, a kind tag 1..4 and a value: one byte, four
 * bytes little-endian, ten bytes of x87 extended, or a two-byte length and text. The constructor
 * loads and the destructor saves; Save writes only after a change. Reads and writes find entries
 * by upper-cased name, and Settings and SetSettings publish one store process-wide.
 */
#include "shell/ConfigFile.h"

#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/Text.h"

#include <cfloat>
#include <cstring>
#include <stdexcept>

namespace qv {

// Floats are stored by copying the long double's first ten bytes, which matches the file format
// only when long double is the 80-bit x87 type.
static_assert(LDBL_MANT_DIG == 64, "the settings store's float must be the x87 80-bit format");

namespace {

constexpr std::size_t ExtendedSize = 10;
// These limits follow the field widths: a one-byte name length and a two-byte text length.
constexpr std::size_t MaxNameSize = 255;
constexpr std::size_t MaxStringSize = 65535;

TConfigFile* CurrentSettings = nullptr;

// Why loading gave up.
class ELoadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first Limit bytes of a UTF-8 text, shortened to end at a character boundary.
std::string_view CutUtf8(std::string_view Text, std::size_t Limit)
{
    if (Text.size() <= Limit)
        return Text;
    std::size_t size = Limit;
    // Steps back over continuation bytes (10xxxxxx) so no character is split: "aé" (61 C3 A9) cut
    // at 2 finds A9, steps back to 1 and gives "a".
    while (size > 0 && (static_cast<unsigned char>(Text[size]) & 0xC0) == 0x80)
        --size;
    return Text.substr(0, size);
}

class TCursor {
public:
    explicit TCursor(std::string_view Bytes) : Bytes(Bytes) {}

    bool AtEnd() const { return Position == Bytes.size(); }
    std::size_t Offset() const { return Position; }

    // Throws instead of reading past the end. The subtraction cannot wrap because Position only
    // advances after this check.
    std::string_view Take(std::size_t Count)
    {
        if (Count > Bytes.size() - Position)
            throw ELoadFailure("entry cut short at byte " + std::to_string(Position));
        const std::string_view part = Bytes.substr(Position, Count);
        Position += Count;
        return part;
    }

    std::uint32_t TakeLittleEndian(std::size_t Count)
    {
        const std::string_view part = Take(Count);
        std::uint32_t value = 0;
        // Walks the bytes from last to first so the first byte ends lowest: bytes 34 12 give
        // 0x1234.
        for (std::size_t i = Count; i-- > 0;)
            value = (value << 8) | static_cast<std::uint8_t>(part[i]);
        return value;
    }

private:
    std::string_view Bytes;
    std::size_t Position = 0;
};

void PutLittleEndian(std::string& Bytes, std::uint32_t Value, std::size_t Count)
{
    // Writes the lowest byte first, dropping bits above Count bytes: Count 2 on 0x1234 gives 34
    // 12.
    for (std::size_t i = 0; i < Count; ++i, Value >>= 8)
        Bytes += static_cast<char>(Value & 0xFF);
}

} // namespace

TConfigFile::TConfigFile(std::filesystem::path FileName, ILog& Log, IMessageSink& Messages)
    : FFileName(std::move(FileName)), Log(Log), Messages(Messages)
{
    Load();
}

TConfigFile::~TConfigFile()
{
    try {
        Save();
    } catch (...) {
        // Settings that cannot be written are lost; closing goes on.
    }
}

void TConfigFile::Load()
{
    // Starting empty means a missing file, a refused retry or a broken entry all leave no
    // settings, and the read methods answer their defaults.
    FChanged = false;
    FEntries.clear();
    const std::string name = FFileName.filename().string();
    std::string bytes;
    // Repeats while the file exists but cannot be read and the user picks retry. A file gone
    // meanwhile ends the loop as missing.
    for (;;) {
        std::error_code missing;
        if (!std::filesystem::exists(FFileName, missing))
            return;
        std::string error;
        if (TryReadInputFile(FFileName, TInputKind::Text, bytes, error))
            break;
        Log.Write("Settings cannot be read: " + error);
        if (!Messages.AskRetryCancel("Error", "Cannot read data from the configuration file " + name +
                                                  ". Maybe it's already in use.")) {
            Log.Write("Settings start with defaults");
            return;
        }
    }
    try {
        if (bytes.size() < ConfigFileHeader.size())
            throw ELoadFailure("shorter than its header");
        // A foreign header empties the store without marking it changed, so the file is not
        // rewritten unless a setting is written.
        if (std::string_view(bytes).substr(0, ConfigFileHeader.size()) != ConfigFileHeader) {
            Log.Write("Settings " + FFileName.string() + " ignored: foreign header");
            return;
        }
        TCursor cursor(std::string_view(bytes).substr(ConfigFileHeader.size()));
        while (!cursor.AtEnd()) {
            const std::size_t nameSize = static_cast<std::uint8_t>(cursor.Take(1)[0]);
            const std::string entryName(cursor.Take(nameSize));
            // The offset is reported from the start of the file, because the cursor counts only
            // from after the header.
            const std::size_t tagOffset = ConfigFileHeader.size() + cursor.Offset();
            const std::uint8_t tag = static_cast<std::uint8_t>(cursor.Take(1)[0]);
            if (tag < 1 || tag > 4)
                throw ELoadFailure("unknown tag " + std::to_string(tag) + " at byte " + std::to_string(tagOffset));
            TConfigParam* entry = nullptr;
            // A name seen twice reuses its first entry, so the later kind and value win.
            for (TConfigParam& candidate : FEntries)
                if (candidate.Name == entryName) {
                    entry = &candidate;
                    break;
                }
            if (!entry) {
                entry = &FEntries.emplace_back();
                entry->Name = entryName;
                // Each new entry marks the store changed, so a file that loaded entries is written
                // again on close.
                FChanged = true;
            }
            // The kind's value is the tag minus one; Save writes it back as value plus one.
            entry->Kind = static_cast<TConfigKind>(tag - 1);
            switch (entry->Kind) {
            case TConfigKind::Bool:
                entry->BoolValue = cursor.Take(1)[0] != 0;
                break;
            case TConfigKind::Integer:
                entry->IntValue = static_cast<std::int32_t>(cursor.TakeLittleEndian(4));
                break;
            case TConfigKind::Float:
                std::memcpy(&entry->FloatValue, cursor.Take(ExtendedSize).data(), ExtendedSize);
                break;
            case TConfigKind::String:
                entry->StrValue = std::string(cursor.Take(cursor.TakeLittleEndian(2)));
                break;
            }
        }
    } catch (const ELoadFailure& failure) {
        // A broken entry discards everything read so far, not just itself.
        FEntries.clear();
        FChanged = false;
        Log.Write("Settings " + FFileName.string() + " ignored: " + failure.what());
    }
}

bool TConfigFile::Save()
{
    if (!FChanged)
        return true;
    // Cleared before writing, so after a failed save later Saves write nothing until something
    // changes again.
    FChanged = false;
    std::string bytes(ConfigFileHeader);
    for (const TConfigParam& entry : FEntries) {
        // Names over 255 bytes are cut at a character boundary to fit the one-byte length.
        const std::string_view name = CutUtf8(entry.Name, MaxNameSize);
        bytes += static_cast<char>(name.size());
        bytes += name;
        bytes += static_cast<char>(static_cast<std::uint8_t>(entry.Kind) + 1);
        switch (entry.Kind) {
        case TConfigKind::Bool:
            bytes += static_cast<char>(entry.BoolValue ? 1 : 0);
            break;
        case TConfigKind::Integer:
            PutLittleEndian(bytes, static_cast<std::uint32_t>(entry.IntValue), 4);
            break;
        case TConfigKind::Float: {
            char extended[ExtendedSize];
            std::memcpy(extended, &entry.FloatValue, ExtendedSize);
            bytes.append(extended, ExtendedSize);
            break;
        }
        case TConfigKind::String: {
            const std::string_view text = CutUtf8(entry.StrValue, MaxStringSize);
            PutLittleEndian(bytes, static_cast<std::uint32_t>(text.size()), 2);
            bytes += text;
            break;
        }
        }
    }
    std::string error;
    if (ReplaceFileContents(FFileName, bytes, error)) {
        FSaveFailureShown = false;
        return true;
    }
    Log.Write("Settings not saved: " + error);
    // The message is shown once per run of failures; a later successful save re-arms it.
    if (!FSaveFailureShown)
        Messages.ShowError("Error", "The settings could not be saved to " + error);
    FSaveFailureShown = true;
    return false;
}

TConfigParam* TConfigFile::Find(std::string_view Name, TConfigKind Kind)
{
    // Names match in upper-case ASCII, so "scalem" and "ScaleM" find the same entry.
    const std::string upper = UpperAscii(Name);
    for (TConfigParam& entry : FEntries)
        if (entry.Name == upper) {
            // Asking with another kind converts the entry in place and marks the store changed. A
            // non-string kind drops the old text, while the other value fields keep what they
            // held.
            if (entry.Kind != Kind) {
                entry.Kind = Kind;
                if (Kind != TConfigKind::String)
                    entry.StrValue.clear();
                FChanged = true;
            }
            return &entry;
        }
    return nullptr;
}

TConfigParam& TConfigFile::FindOrAdd(std::string_view Name, TConfigKind Kind)
{
    if (TConfigParam* entry = Find(Name, Kind))
        return *entry;
    // New entries go at the end, so the file keeps the order in which settings first appeared.
    TConfigParam& entry = FEntries.emplace_back();
    entry.Name = UpperAscii(Name);
    entry.Kind = Kind;
    FChanged = true;
    return entry;
}

bool TConfigFile::ReadBool(std::string_view Name, bool Default)
{
    const TConfigParam* entry = Find(Name, TConfigKind::Bool);
    return entry ? entry->BoolValue : Default;
}

std::int32_t TConfigFile::ReadInteger(std::string_view Name, std::int32_t Default)
{
    const TConfigParam* entry = Find(Name, TConfigKind::Integer);
    return entry ? entry->IntValue : Default;
}

std::string TConfigFile::ReadString(std::string_view Name, std::string_view Default)
{
    const TConfigParam* entry = Find(Name, TConfigKind::String);
    return entry ? entry->StrValue : std::string(Default);
}

void TConfigFile::WriteBool(std::string_view Name, bool Value)
{
    TConfigParam& entry = FindOrAdd(Name, TConfigKind::Bool);
    // Writing an unchanged value leaves FChanged alone, so Save can skip the file.
    if (entry.BoolValue != Value) {
        entry.BoolValue = Value;
        FChanged = true;
    }
}

void TConfigFile::WriteInteger(std::string_view Name, std::int32_t Value)
{
    TConfigParam& entry = FindOrAdd(Name, TConfigKind::Integer);
    if (entry.IntValue != Value) {
        entry.IntValue = Value;
        FChanged = true;
    }
}

void TConfigFile::WriteString(std::string_view Name, std::string_view Value)
{
    TConfigParam& entry = FindOrAdd(Name, TConfigKind::String);
    if (entry.StrValue != Value) {
        entry.StrValue = std::string(Value);
        FChanged = true;
    }
}

TConfigFile* Settings()
{
    return CurrentSettings;
}

void SetSettings(TConfigFile* Store)
{
    CurrentSettings = Store;
}

} // namespace qv
