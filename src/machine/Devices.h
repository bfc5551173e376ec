#pragma once

#include "machine/DeviceModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The common devices of a machine: program memory, the display, lamps and separately
// switchable display segments. Views subscribe to OnChange and read the properties.

namespace qv {

// Colour value in the order 0x00BBGGRR.
using TColor = std::uint32_t;

// A change notification without arguments.
using TNotifyEvent = std::function<void()>;

// A block of bytes, empty at creation.
class TMemory : public TDevice {
public:
    using TDevice::TDevice;

    int Size() const { return static_cast<int>(Data.size()); }
    // Resizes to N bytes and clears them when N differs from Size; otherwise keeps them.
    void SetSize(int N);
    // Sets every byte to 0.
    void Reset() override;
    // Plain access; callers keep Pos within 0..Size-1.
    std::uint8_t GetByte(int Pos) const { return Data[static_cast<std::size_t>(Pos)]; }
    void SetByte(int Pos, std::uint8_t Value) { Data[static_cast<std::size_t>(Pos)] = Value; }
    // "Size" and "Data".
    void SaveState(TSimulatorWriter& Writer) override;
    // Never resizes: stored data longer than the memory is cut, shorter data fills only
    // the first bytes.
    void LoadState(TSimulatorReader& Reader) override;

    std::vector<std::uint8_t> Data;
};

// The calculator's display as the face sees it. The setters notify OnChange only when the
// value really changes. Value holds one byte per display place, with "." inserted after
// the place that carries the point; the machine sets it through UpdateIndicator.
class TIndicator : public TDevice {
public:
    using TDevice::TDevice;

    bool On() const { return FOn; }
    void SetOn(bool Value);
    int DigitNum() const { return FDigitNum; }
    void SetDigitNum(int Value);
    TColor Background() const { return FBackground; }
    void SetBackground(TColor Value);
    TColor OffColor() const { return FOffColor; }
    void SetOffColor(TColor Value);
    TColor OnColor() const { return FOnColor; }
    void SetOnColor(TColor Value);
    const std::string& OffValue() const { return FOffValue; }
    void SetOffValue(std::string_view Value);
    const std::string& Value() const { return FValue; }
    // Runs on every program step: assigning an equal text neither allocates nor notifies.
    void SetValue(std::string_view Value);

    // Drawing parameters handed to the face as they are.
    int DigitSpacing = 5;
    int DotDisplay = 0;
    int DotSpacing = 2;
    int GapX = 2;
    int GapY = 2;
    int SegmentSize = 2;

    TNotifyEvent OnChange;

private:
    // Stores a different value and notifies.
    template <typename TField, typename TValue>
    void Assign(TField& Field, const TValue& Value);

    bool FOn = true;
    int FDigitNum = 4;
    TColor FBackground = 0x000000;
    TColor FOffColor = 0x003000;
    TColor FOnColor = 0x00FF00;
    std::string FOffValue;
    std::string FValue;
};

// A lamp. OnChange fires when the lit state differs from the one last reported.
class TBulb : public TDevice {
public:
    using TDevice::TDevice;

    bool Lit() const { return FLit; }
    bool Shown() const { return FShown; }
    void SetLit(bool Value);

    TNotifyEvent OnChange;

private:
    bool FLit = true;
    bool FShown = true;
};

// One separately switchable display segment; not a device of its own.
class TSegmentDevice {
public:
    explicit TSegmentDevice(std::string Name) : Name(std::move(Name)) {}

    bool State() const { return FState; }
    bool Shown() const { return FShown; }
    // Stores Value; fires OnChange when the state differs from the one last reported.
    void SetState(bool Value);

    const std::string Name;
    TNotifyEvent OnChange;

private:
    bool FState = false;
    bool FShown = false;
};

// An ordered group of segments; a change of any segment fires the group's OnChange.
class TSegmentIndicatorDevice : public TDevice {
public:
    using TDevice::TDevice;

    // Appends a segment that is off and reports its changes through this group.
    TSegmentDevice& AddSegment(std::string Name);
    int SegmentCount() const { return static_cast<int>(FSegments.size()); }
    TSegmentDevice& Segments(int Index) const { return *FSegments.at(static_cast<std::size_t>(Index)); }

    TNotifyEvent OnChange;

private:
    std::vector<std::unique_ptr<TSegmentDevice>> FSegments;
};

} // namespace qv
