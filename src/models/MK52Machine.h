#pragma once

#include "machine/Devices.h"
#include "models/MK52.h"
#include "models/MK52Keyboard.h"
#include "models/MK52Keys.h"
#include "models/MK61Machine.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The MK-52 calculator: an MK-61 with an electrically erasable store of 64 blocks of 16
// bytes, the address and exchange keys, a store-mode switch, a data/program switch and a
// group of 96 extra display segments. Devices: "Indicator" (the display),
// "ProgramMemory", "Processor", "Keyboard", "Indicator" (the segments).

namespace qv {

// Control ids of the switches.
inline constexpr int MK52PowerSwitch = 32;
inline constexpr int MK52StoreSwitch = 33;
inline constexpr int MK52AngleSwitch = 34;
inline constexpr int MK52DataProgramSwitch = 35;

// Positions of the store switch: erasing, saving, loading. Only erasing does anything.
inline constexpr int MK52StoreErase = 0;
inline constexpr int MK52StoreSave = 1;
inline constexpr int MK52StoreLoad = 2;

inline constexpr int MK52BlockSize = 16;
inline constexpr int MK52BlockCount = 64;
inline constexpr int MK52SegmentCount = 96;
// What the display shows while the store exchanges, and for how many milliseconds.
inline constexpr std::string_view MK52ExchangeDisplay = "--.----------";
inline constexpr std::uint32_t MK52ExchangeMilliseconds = 100;

struct TMK52Model : TMK61Model {
    using Processor = TMK52;
    using Keyboard = TMK52Keyboard;
    static constexpr std::string_view ClassName = "TMK52Machine";
    static constexpr const TFaceKeys& Face = MK52Face;
    static constexpr bool KeyboardFirst = false;
    static constexpr TPowerSwitch Power{MK52PowerSwitch, 1};
    static constexpr auto Angle = B334FamilyAngle(MK52AngleSwitch, RadiansGradsDegrees);
};

class TMK52Machine : public TModelMachine<TMK52Model> {
public:
    explicit TMK52Machine(const TMachineContext& Context);

    // Id 33, the store switch: positions 0..2 become StoreMode. Id 35, the data/program
    // switch: positions 0 and 1 become DataProgram. Other positions are ignored. The
    // power switch (32), the angle switch (34, as the MK-61's) and key presses (any other
    // id) as the family handles them; key numbers 30 and 31 are the store keys. Any
    // control first ends a pending exchange display, as a key does on the calculator.
    void Control(int Id, int Value) override;
    int SwitchCount() const override { return 4; }
    // Switches 0 and 1: power (32) and angle (34). Switch 2: id 33 at StoreMode. Switch 3:
    // id 35 at DataProgram.
    void GetSwitch(int Index, int& Id, int& Position) const override;
    // The MK-61's fields, then the data/program switch, the store switch and the store
    // address (BDToText; a text TextToBD refuses changes nothing) in the group Model.
    void DeclareServiceFields(TServiceFields& Fields) override;
    // Clears the whole store and drops a pending exchange display, then resets the
    // machine. The store is never saved, so a loaded document starts with it cleared.
    void Reset() override;
    // While the exchange display is pending and younger than MK52ExchangeMilliseconds of
    // the clock, leaves it shown; once it is that old, ends it and refreshes the display
    // as the MK-61 does.
    void UpdateIndicator() override;
    // Shows the display text of before the exchange again, when an exchange display is
    // pending; nothing otherwise.
    void EndTimedDisplay() override;

    // The exchange key: ends a pending exchange display, shows MK52ExchangeDisplay, erases
    // the blocks the store address names when StoreMode is MK52StoreErase (the other modes
    // change nothing) and notes the time, so that the display refresh shows the text of
    // before again MK52ExchangeMilliseconds later. Nothing waits.
    void Exchange();
    // Whether the exchange display is pending.
    bool ExchangeShown() const { return FExchangeShown; }

    // The data/program switch: 0 data, 1 program. Stored and reported only.
    std::uint8_t DataProgram = 0;
    // The store switch: MK52StoreErase, MK52StoreSave or MK52StoreLoad.
    std::uint8_t StoreMode = MK52StoreErase;
    // The erasable store, MK52BlockCount blocks of MK52BlockSize bytes.
    std::array<std::uint8_t, MK52BlockSize * MK52BlockCount> Store{};
    // The 96 segments "MK52_1" .. "MK52_96", all on.
    TSegmentIndicatorDevice& Segments;

private:
    // Adds the segments.
    TSegmentIndicatorDevice& CreateSegments();
    // Erases the blocks from the one holding the first byte of the store address to the
    // one holding first byte + length, both inclusive; nothing when that range wraps
    // around the end of the store.
    void EraseBlocks();

    bool FExchangeShown = false;
    std::uint32_t FExchangeStart = 0;
    // The display text of before the pending exchange.
    std::string FShownBefore;
};

} // namespace qv
