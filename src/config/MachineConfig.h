#pragma once

#include "stream/StateStream.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A calculator model described by its configuration file: a binary state stream with the
// catalogue keys at the top level, the PC-key map, the display keys and the face (three
// photographs and the positions of keys, switches, lamp and display on them). All
// positions are nominal face pixels, measured on an UpBitmapWidth x UpBitmapHeight picture.

namespace qv {

// A face description that cannot be used: a grid index that is not a number.
class EConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One control of the face.
struct T_Control {
    // Kind, upper-cased: begins with "BUTTON", "TRACKBAR", "BULB" or "SEGMENT".
    std::string Control;
    // Upper-cased; for buttons and track bars the decimal key code sent to the machine.
    std::string Name;
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    // Track bar style: 1 vertical, 2 switch, anything else horizontal.
    std::uint8_t Style = 0;
    std::int32_t Min = 0, Max = 0, Position = 0;
    std::string Hint;
    // Lamp picture, relative to the configuration file's folder.
    std::string BulbBitmap;
    // The text printed on the key, as a person reads it; the key's accessible name.
    std::string Legend;
};
using T_Controls = std::vector<T_Control>;

// A grid that lays out buttons in rows and columns.
struct T_Grid {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::int32_t RowCount = 0, ColumnCount = 0;
    std::int32_t ControlWidth = 0, ControlHeight = 0;
    // 1-based indexes into the controls, one per cell in row-major order ("1..3, 7").
    std::string ControlIndexes;
};
using T_Grids = std::vector<T_Grid>;

// A control placed on the face by class name (the display).
struct T_Other {
    std::string Name;
    std::string ClassName;
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
using T_Others = std::vector<T_Other>;

// A catalogue entry: what the model list shows. Texts are language keys or plain text.
struct TMachineInfo {
    std::string MachineFile;
    std::string Name;
    std::string Type;
    std::string Note;
    std::string Photographer;
    std::string MachineClass;
    std::string Category;
    std::string Manufacturer;
    std::string Year;
    std::string SimilarTo;
};

// The display keys, with the defaults a missing key gives.
struct TDisplayKeys {
    std::uint32_t OnColor = 0x00FF00;
    std::uint32_t OffColor = 0x003000;
    std::uint32_t Background = 0;
    std::string OffValue;
    std::int32_t DigitCount = 0;
};

// Everything the document takes from a configuration file when it builds the model.
struct TMachineConfig {
    // One line per PC-key mapping: the decimal key code, "=", the typed text upper-cased.
    std::vector<std::string> KeyMap;
    TDisplayKeys Display;
    std::int32_t IndicatorLeft = 0, IndicatorTop = 0, IndicatorWidth = 0, IndicatorHeight = 0;
    // Definition files, relative to the configuration file's folder.
    std::string Disassembler;
    std::string Assembler;
    // Photographs; only their file-name part counts (they lie in "Photographs/").
    std::string UpBitmap, DownBitmap, SelectedBitmap;
    std::int32_t UpBitmapWidth = 1, UpBitmapHeight = 1;
    T_Controls Controls;
    T_Grids Grids;
};

// Reads the catalogue keys at the top level of Reader into Info. Info.MachineFile must be
// set: it is the default name. An empty "Manufacturer" or "Year" gives its default key.
void ReadCatalogueKeys(TSimulatorReader& Reader, TMachineInfo& Info);

// Reads the key map, display keys and face description. A counted list holds at most as
// many entries as its group has sub-groups: a stored count beyond that is taken as the
// number of sub-groups present, so a damaged count cannot make the list huge.
TMachineConfig ReadMachineConfig(TSimulatorReader& Reader);

// The 0-based control indexes of a grid's ControlIndexes text: items separated by ",",
// blanks around an item ignored, "a..b" standing for a to b inclusive; at most 128
// indexes. Throws EConfigError naming the item when an item is not a number or a range.
std::vector<int> ParseControlIndexes(std::string_view Text);

// The machine configuration's single other control: the display, "Indicator" of class
// "TSimulatorIndicator", at the indicator rectangle.
T_Others DisplayOthers(const TMachineConfig& Config);

} // namespace qv
