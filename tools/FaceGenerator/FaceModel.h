#pragma once

#include "graphics/FaceLayout.h"
#include "config/MachineConfig.h"

#include <filesystem>
#include <string>
#include <vector>

// What the face generator needs of one calculator: the configuration the simulator reads
// and the drawing keys the simulator ignores (legends, colours, nameplate), all taken
// from the compiled configuration file, so the picture shows what the face places.

namespace qv::facegen {

// One control with its place on the face and what is printed on and around it.
struct TFaceControl {
    T_Control Control;
    TFaceRect Rect;
    std::string Legend;   // on the key
    std::string FLegend;  // above the key, in the F key's colour
    std::string KLegend;  // above the key, in the K key's colour
    std::string RLegend;  // above the key, in the R key's colour (the B3-21)
    std::string KeyKind;  // Digit, Operation, Control, Memory, F, K, R or Clear
    std::vector<std::string> Labels; // switch positions, Min first
};

// The "Face" group: colours as "#RRGGBB" texts and the nominal places of the body parts.
struct TFaceStyle {
    std::string Plate, Model;
    std::string Body, Trim, Panel, Bezel, PlateText;
    std::string DigitKey, OperationKey, ControlKey, MemoryKey, FKey, KKey, RKey, ClearKey;
    std::string KeyText, DarkKeyText, FLegend, KLegend, RLegend, SwitchText;
    int PlateTop = 0, PlateHeight = 0, PanelTop = 0;
    int BezelLeft = 0, BezelTop = 0, BezelWidth = 0, BezelHeight = 0;
};

struct TFaceModel {
    std::filesystem::path File;
    TMachineConfig Config;
    TFaceStyle Style;
    std::vector<TFaceControl> Controls;
};

// Reads a compiled configuration file. Throws the stream's and the configuration's errors.
TFaceModel ReadFaceModel(const std::filesystem::path& File);

} // namespace qv::facegen
