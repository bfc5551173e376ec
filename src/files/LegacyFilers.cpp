#include "files/LegacyFilers.h"

#include "files/ListingFilers.h"
#include "files/SimulatorDocument.h"
#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "platform/FileContents.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {

constexpr std::streamsize MaxHMKSize = 105;

bool HasElektronikaMachine(const TSimulatorDocument& Document)
{
    return dynamic_cast<const TElektronikaMachine*>(Document.Machine.get()) != nullptr;
}

// The program memory of the legacy formats: the machine's first memory device.
TMemory* FirstMemory(const TSimulatorDocument& Document)
{
    return Document.Machine ? Document.Machine->FindDevice<TMemory>() : nullptr;
}

bool CanReadTXT(std::istream& Stream, const TSimulatorDocument&)
{
    char start[3] = {};
    Stream.read(start, 3);
    return Stream.gcount() == 3 && std::string_view(start, 3) == "0  ";
}

// A memory dump is any short file, but a plain text (no control characters besides
// tabs and line ends: every dump of a real program holds some) that the listing importer
// reads is a listing, unless it starts as a TXT listing, which short files have always
// been read as an HMK dump.
bool IsTextListing(std::istream& Stream, const TSimulatorDocument& Document)
{
    const auto rewind = [&Stream] {
        Stream.clear();
        Stream.seekg(0);
    };
    rewind();
    const std::string text{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    const bool plain = std::none_of(text.begin(), text.end(), [](char C) {
        return static_cast<unsigned char>(C) < 0x20 && C != '\t' && C != '\r' && C != '\n';
    });
    rewind();
    const bool listing = plain && ListingImporterClass.CanRead(Stream, Document);
    rewind();
    const bool txt = CanReadTXT(Stream, Document);
    rewind();
    return listing && !txt;
}

bool CanReadHMK(std::istream& Stream, const TSimulatorDocument& Document)
{
    Stream.seekg(0, std::ios::end);
    const std::streamoff size = Stream.tellg();
    // An empty file holds no program: read as a dump it would only clear the machine.
    return size > 0 && size <= MaxHMKSize && HasElektronikaMachine(Document) && !IsTextListing(Stream, Document);
}

class TSimulatorOldHMKImporter final : public TSimulatorImporter {
public:
    using TSimulatorImporter::TSimulatorImporter;
    void Execute() override
    {
        TMemory* memory = FirstMemory(Document);
        if (!memory)
            return;
        std::vector<char> bytes(static_cast<std::size_t>(memory->Size()));
        Stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const auto count = static_cast<int>(Stream.gcount());
        for (int i = 0; i < count; ++i)
            memory->SetByte(i, static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]));
    }
};

class TSimulatorOldHMKExporter final : public TSimulatorExporter {
public:
    using TSimulatorExporter::TSimulatorExporter;
    void Execute() override
    {
        const TMemory* memory = FirstMemory(Document);
        if (!memory)
            return;
        const auto count = std::min<std::size_t>(MaxHMKSize, memory->Data.size());
        Stream.write(reinterpret_cast<const char*>(memory->Data.data()), static_cast<std::streamsize>(count));
    }
};

bool IsDecimalDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The address of a listing line, or -1 when the line has none: leading blanks, an
// ignored "-", then decimal digits, with at least two characters left from there.
long long LineAddress(std::string_view Line)
{
    std::size_t i = Line.find_first_not_of(' ');
    if (i == std::string_view::npos || Line.size() - i < 2)
        return -1;
    if (Line[i] == '-')
        ++i;
    long long address = 0;
    std::size_t digits = 0;
    for (; i < Line.size() && IsDecimalDigit(Line[i]); ++i, ++digits)
        address = std::min<long long>(address * 10 + (Line[i] - '0'), 1000000000);
    return digits > 0 ? address : -1;
}

class TSimulatorOldTXTImporter final : public TSimulatorImporter {
public:
    using TSimulatorImporter::TSimulatorImporter;
    void Execute() override
    {
        TMemory* memory = FirstMemory(Document);
        if (!memory)
            return;
        const std::string text{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
        long long address = 0;
        int lineNumber = 0;
        for (const std::string& line : SplitLines(text)) {
            ++lineNumber;
            const long long read = LineAddress(line);
            if (read >= 0)
                address = read;
            // The code stands two characters after the address as written without
            // leading zeros (positions L + 3 and L + 4, counted from 1).
            const std::size_t length = std::to_string(address).size();
            if (line.size() <= length + 2 || address >= memory->Size())
                continue;
            std::string code = line.substr(length + 2, 2);
            std::replace(code.begin(), code.end(), '-', 'A');
            std::replace(code.begin(), code.end(), 'L', 'B');
            while (!code.empty() && code.back() == ' ')
                code.pop_back();
            if (code.empty())
                continue;
            std::int32_t value = 0;
            if (!TryTextToInt32("$" + code, value))
                throw ESimulatorException("'" + code + "' is not a valid hexadecimal number (line " +
                                          std::to_string(lineNumber) + ")");
            memory->SetByte(static_cast<int>(address), static_cast<std::uint8_t>(value));
        }
    }
};

} // namespace

const TImporterClass OldHMKImporterClass{"TSimulatorOldHMKImporter", "SOldHMKImporterFilter", HasElektronikaMachine,
                                        CanReadHMK, NewImporter<TSimulatorOldHMKImporter>};
const TExporterClass OldHMKExporterClass{"TSimulatorOldHMKExporter", "SOldHMKExporterFilter", HasElektronikaMachine,
                                        NewExporter<TSimulatorOldHMKExporter>};
const TImporterClass OldTXTImporterClass{"TSimulatorOldTXTImporter", "SOldTXTImporterFilter", HasElektronikaMachine,
                                        CanReadTXT, NewImporter<TSimulatorOldTXTImporter>};

} // namespace qv
