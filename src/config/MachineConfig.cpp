/*
 * Turns a configuration stream into machine settings: the catalogue keys for the model list, and
 * the full TMachineConfig with its key map, indicator, bitmaps and its counted Controls and Grids
 * groups. Every counted group goes through one helper that limits Count to what the group holds.
 * ParseControlIndexes turns a grid's one-based index list into zero-based control indexes.
 */
#include "config/MachineConfig.h"

#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

// The most indexes one grid list can yield.
constexpr std::size_t MaxGridIndexes = 128;

// Runs Read inside each sub-group "0".."Count-1" of the counted group Name and returns
// the entries read.
template <typename TEntry, typename TRead>
std::vector<TEntry> ReadCountedGroup(TSimulatorReader& Reader, std::string_view Name, TRead Read)
{
    std::vector<TEntry> entries;
    Reader.BeginGroup(Name);
    const std::int32_t stored = Reader.ReadInteger("Count", 0);
    // Count -3 gives 0 entries, and Count 50 in a group with 10 children gives at most 10.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(stored, 0)), Reader.ChildCount());
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string group = std::to_string(i);
        Reader.BeginGroup(group);
        entries.push_back(Read(Reader));
        Reader.EndGroup(group);
    }
    Reader.EndGroup(Name);
    return entries;
}

T_Control ReadControl(TSimulatorReader& Reader)
{
    T_Control control;
    // Control kind and name are upper-cased here, so the comparisons in FaceSwitches can be exact.
    control.Control = UpperAscii(Reader.ReadString("Control", ""));
    control.Name = UpperAscii(Reader.ReadString("Name", ""));
    control.Left = Reader.ReadInteger("Left", 0);
    control.Top = Reader.ReadInteger("Top", 0);
    control.Width = Reader.ReadInteger("Width", 0);
    control.Height = Reader.ReadInteger("Height", 0);
    // Only the low eight bits of Style are kept.
    control.Style = static_cast<std::uint8_t>(Reader.ReadInteger("Style", 0));
    control.Min = Reader.ReadInteger("Min", 0);
    control.Max = Reader.ReadInteger("Max", 0);
    control.Position = Reader.ReadInteger("Position", 0);
    control.Hint = Reader.ReadString("Hint", "");
    control.BulbBitmap = Reader.ReadString("BulbBitmap", "");
    control.Legend = Reader.ReadString("Legend", "");
    return control;
}

T_Grid ReadGrid(TSimulatorReader& Reader)
{
    T_Grid grid;
    grid.Left = Reader.ReadInteger("Left", 0);
    grid.Top = Reader.ReadInteger("Top", 0);
    grid.Width = Reader.ReadInteger("Width", 0);
    grid.Height = Reader.ReadInteger("Height", 0);
    grid.RowCount = Reader.ReadInteger("RowCount", 0);
    grid.ColumnCount = Reader.ReadInteger("ColumnCount", 0);
    grid.ControlWidth = Reader.ReadInteger("ControlWidth", 0);
    grid.ControlHeight = Reader.ReadInteger("ControlHeight", 0);
    grid.ControlIndexes = Reader.ReadString("ControlIndexes", "");
    return grid;
}

std::string ReadKeyLine(TSimulatorReader& Reader)
{
    const std::int32_t index = Reader.ReadInteger("Index", 0);
    // Index 12 with Value "f" gives "12=F".
    return std::to_string(index) + "=" + UpperAscii(Reader.ReadString("Value", ""));
}

int IndexNumber(std::string_view Item, std::string_view Whole)
{
    std::int32_t value = 0;
    if (!TryTextToInt32(Item, value))
        throw EConfigError("'" + std::string(Whole) + "' is not a valid control index");
    return value;
}

} // namespace

void ReadCatalogueKeys(TSimulatorReader& Reader, TMachineInfo& Info)
{
    // Falls back to MachineFile, which ReadMachineFile sets before calling.
    Info.Name = Reader.ReadString("Name", Info.MachineFile);
    Info.MachineClass = Reader.ReadString("Class", "");
    Info.Type = Reader.ReadString("Type", "");
    Info.Note = Reader.ReadString("Note", "");
    Info.Category = Reader.ReadString("Category", "");
    Info.Manufacturer = Reader.ReadString("Manufacturer", "SManufacturerUnknown");
    Info.Year = Reader.ReadString("Year", "SYearUnknown");
    Info.SimilarTo = Reader.ReadString("SimilarTo", "");
    Info.Photographer = Reader.ReadString("Photographer", "");
    // An explicitly empty Manufacturer or Year gets the same placeholder as a missing one.
    if (Info.Manufacturer.empty())
        Info.Manufacturer = "SManufacturerUnknown";
    if (Info.Year.empty())
        Info.Year = "SYearUnknown";
}

TMachineConfig ReadMachineConfig(TSimulatorReader& Reader)
{
    TMachineConfig config;
    config.KeyMap = ReadCountedGroup<std::string>(Reader, "Keys", ReadKeyLine);

    TDisplayKeys& display = config.Display;
    display.OnColor = static_cast<std::uint32_t>(Reader.ReadInteger("IndicatorOnColor", 0x00FF00));
    display.OffColor = static_cast<std::uint32_t>(Reader.ReadInteger("IndicatorOffColor", 0x003000));
    display.Background = static_cast<std::uint32_t>(Reader.ReadInteger("IndicatorBackground", 0));
    display.OffValue = Reader.ReadString("IndicatorOffValue", "");
    display.DigitCount = Reader.ReadInteger("IndicatorDigitCount", 0);
    config.IndicatorLeft = Reader.ReadInteger("IndicatorLeft", 0);
    config.IndicatorTop = Reader.ReadInteger("IndicatorTop", 0);
    config.IndicatorWidth = Reader.ReadInteger("IndicatorWidth", 0);
    config.IndicatorHeight = Reader.ReadInteger("IndicatorHeight", 0);
    config.Disassembler = Reader.ReadString("Disassembler", "");
    config.Assembler = Reader.ReadString("Assembler", "");

    Reader.BeginGroup("Bitmaps");
    config.UpBitmap = Reader.ReadString("UpBitmap", "");
    config.DownBitmap = Reader.ReadString("DownBitmap", "");
    config.SelectedBitmap = Reader.ReadString("SelectedBitmap", "");
    // Bitmap width and height default to 1, not 0.
    config.UpBitmapWidth = Reader.ReadInteger("UpBitmapWidth", 1);
    config.UpBitmapHeight = Reader.ReadInteger("UpBitmapHeight", 1);
    Reader.EndGroup("Bitmaps");

    config.Controls = ReadCountedGroup<T_Control>(Reader, "Controls", ReadControl);
    config.Grids = ReadCountedGroup<T_Grid>(Reader, "Grids", ReadGrid);
    return config;
}

std::vector<int> ParseControlIndexes(std::string_view Text)
{
    std::vector<int> indexes;
    // A blank list means no indexes.
    if (TrimBlanks(Text).empty())
        return indexes;
    std::size_t start = 0;
    // "1..3, 7" gives 0, 1, 2, 6.
    while (start <= Text.size() && indexes.size() < MaxGridIndexes) {
        const std::size_t comma = std::min(Text.find(',', start), Text.size());
        const std::string_view item = TrimBlanks(Text.substr(start, comma - start));
        const std::size_t range = item.find("..");
        const int first = IndexNumber(item.substr(0, range), item);
        const int last = range == std::string_view::npos ? first : IndexNumber(item.substr(range + 2), item);
        // A long long counter keeps ++index from overflowing when last is INT_MAX; a reversed
        // range such as "5..3" adds nothing, and "1..1000" stops at 128 entries.
        for (long long index = first; index <= last && indexes.size() < MaxGridIndexes; ++index)
            indexes.push_back(static_cast<int>(index - 1));
        start = comma + 1;
    }
    return indexes;
}

T_Others DisplayOthers(const TMachineConfig& Config)
{
    // The indicator is the only other control, named "Indicator" and placed by the
    // IndicatorLeft/Top/Width/Height keys.
    return {T_Other{"Indicator", "TSimulatorIndicator", Config.IndicatorLeft, Config.IndicatorTop,
                    Config.IndicatorWidth, Config.IndicatorHeight}};
}

} // namespace qv
