/*
 * Builds a TFaceModel from a compiled configuration file by reading, in this order, the machine
 * configuration, the "Face" group of colours and body places, and a "Controls" group that holds
 * one numbered subgroup per configured control. Each control's drawing keys are paired with its
 * configuration entry and with the rectangle ControlRects computes at the same index. Every
 * BeginGroup is closed by an EndGroup of the same name before the next group opens. Any key that
 * is absent falls back to a default.
 */
#include "FaceModel.h"

#include "stream/BinaryStateStream.h"

#include <fstream>
#include <stdexcept>

namespace qv::facegen {

namespace {

// Splits on '|' and keeps empty pieces: "Min|Mid|Max" gives three labels, "a||b" gives "a", "" and
// "b", and a trailing bar adds a final empty label; only a wholly empty text gives no labels at
// all.
std::vector<std::string> SplitLabels(const std::string& Text)
{
    std::vector<std::string> labels;
    if (Text.empty())
        return labels;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = Text.find('|', start);
        labels.push_back(Text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return labels;
        start = bar + 1;
    }
}

TFaceStyle ReadStyle(TSimulatorReader& Reader)
{
    TFaceStyle s;
    Reader.BeginGroup("Face");
    const auto text = [&Reader](const char* Name, const char* Default) { return Reader.ReadString(Name, Default); };
    s.Plate = text("Plate", "Электроника");
    s.Model = text("Model", "");
    s.Body = text("Body", "#262626");
    s.Trim = text("Trim", "#3A3A3A");
    s.Panel = text("Panel", "#1C1C1C");
    s.Bezel = text("Bezel", "#0B0B0B");
    s.PlateText = text("PlateText", "#DDDDDD");
    s.DigitKey = text("DigitKey", "#303030");
    s.OperationKey = text("OperationKey", "#4A4A4A");
    // ControlKey and MemoryKey default to the OperationKey already read, and the F, K and R
    // legends and SwitchText default to their key or plate colours, so these reads must stay after
    // the ones they copy.
    s.ControlKey = text("ControlKey", s.OperationKey.c_str());
    s.MemoryKey = text("MemoryKey", s.OperationKey.c_str());
    s.FKey = text("FKey", "#E0A030");
    s.KKey = text("KKey", "#4070C0");
    s.RKey = text("RKey", "#C04030");
    s.ClearKey = text("ClearKey", "#C03C30");
    s.KeyText = text("KeyText", "#F2F2F2");
    s.DarkKeyText = text("DarkKeyText", "#1A1A1A");
    s.FLegend = text("FLegend", s.FKey.c_str());
    s.KLegend = text("KLegend", s.KKey.c_str());
    s.RLegend = text("RLegend", s.RKey.c_str());
    s.SwitchText = text("SwitchText", s.PlateText.c_str());
    // An absent place reads as zero, which gives the painters an empty rectangle at the top left.
    s.PlateTop = Reader.ReadInteger("PlateTop", 0);
    s.PlateHeight = Reader.ReadInteger("PlateHeight", 0);
    s.PanelTop = Reader.ReadInteger("PanelTop", 0);
    s.BezelLeft = Reader.ReadInteger("BezelLeft", 0);
    s.BezelTop = Reader.ReadInteger("BezelTop", 0);
    s.BezelWidth = Reader.ReadInteger("BezelWidth", 0);
    s.BezelHeight = Reader.ReadInteger("BezelHeight", 0);
    Reader.EndGroup("Face");
    return s;
}

} // namespace

TFaceModel ReadFaceModel(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    if (!in)
        throw std::runtime_error(File.string() + ": cannot be opened");
    TSimulatorGroupBinaryReader reader(in);
    TFaceModel model;
    model.File = File;
    model.Config = ReadMachineConfig(reader);
    model.Style = ReadStyle(reader);
    // Computed once from the configuration; entry i is used for Controls[i] below.
    const std::vector<TFaceRect> rects = ControlRects(model.Config);

    reader.BeginGroup("Controls");
    for (std::size_t i = 0; i < model.Config.Controls.size(); ++i) {
        // Subgroups are named by the control's zero-based index: "0", "1", "2" and so on.
        const std::string group = std::to_string(i);
        reader.BeginGroup(group);
        TFaceControl control;
        control.Control = model.Config.Controls[i];
        control.Rect = rects[i];
        control.Legend = reader.ReadString("Legend", "");
        control.FLegend = reader.ReadString("FLegend", "");
        control.KLegend = reader.ReadString("KLegend", "");
        control.RLegend = reader.ReadString("RLegend", "");
        // An absent KeyKind makes a digit key, which the painter colours with DigitKey.
        control.KeyKind = reader.ReadString("KeyKind", "Digit");
        control.Labels = SplitLabels(reader.ReadString("Labels", ""));
        reader.EndGroup(group);
        model.Controls.push_back(std::move(control));
    }
    reader.EndGroup("Controls");
    return model;
}

} // namespace qv::facegen
