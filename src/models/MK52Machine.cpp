/*
 * Adds the MK-52's store switches and erasable store exchange to the shared model machine. Control
 * ends any timed exchange display, then handles the two switches itself and passes other events
 * on. Exchange shows MK52ExchangeDisplay and erases blocks in erase mode. UpdateIndicator holds
 * that display for MK52ExchangeMilliseconds before restoring what was shown. The service fields
 * show both switches and the store address as text.
 */
#include "models/MK52Machine.h"

#include "machine/RegisterText.h"

#include <algorithm>
#include <string>

namespace qv {

TMK52Machine::TMK52Machine(const TMachineContext& Context) : TModelMachine(Context), Segments(CreateSegments()) {}

TSegmentIndicatorDevice& TMK52Machine::CreateSegments()
{
    TSegmentIndicatorDevice& segments = AddDevice<TSegmentIndicatorDevice>("Indicator");
    for (int i = 1; i <= MK52SegmentCount; ++i)
        segments.AddSegment("MK52_" + std::to_string(i)).SetState(true);
    return segments;
}

void TMK52Machine::Control(int Id, int Value)
{
    EndTimedDisplay();
    if (Id == MK52StoreSwitch) {
        // Positions outside the range are ignored and the switch stays where it was.
        if (Value >= MK52StoreErase && Value <= MK52StoreLoad)
            StoreMode = static_cast<std::uint8_t>(Value);
        return;
    }
    if (Id == MK52DataProgramSwitch) {
        if (Value == 0 || Value == 1)
            DataProgram = static_cast<std::uint8_t>(Value);
        return;
    }
    TModelMachine::Control(Id, Value);
}

void TMK52Machine::GetSwitch(int Index, int& Id, int& Position) const
{
    // Indices 2 and 3 are this model's switches; any other index goes to the base.
    if (Index == 2) {
        Id = MK52StoreSwitch;
        Position = StoreMode;
    } else if (Index == 3) {
        Id = MK52DataProgramSwitch;
        Position = DataProgram;
    } else {
        TModelMachine::GetSwitch(Index, Id, Position);
    }
}

void TMK52Machine::DeclareServiceFields(TServiceFields& Fields)
{
    TModelMachine::DeclareServiceFields(Fields);
    Fields.Model.push_back(IndexChoice("SSovietDP", {"SSovietMK52Data", "SSovietMK52Program"}, DataProgram));
    Fields.Model.push_back(
        IndexChoice("SSovietCSL", {"SSovietMK52Clearing", "SSovietMK52Saving", "SSovietMK52Loading"}, StoreMode));
    TMK52& processor = Cpu();
    Fields.Model.push_back(TextField(
        "SSovietEEPROMAddress", [&processor] { return BDToText(processor.ROMAddress); },
        [&processor](std::string_view Text) {
            TBDR address{};
            // Text that does not parse leaves the address unchanged; the third function only
            // checks it.
            if (TextToBD(Text, address))
                processor.SetROMAddress(address);
        },
        [](std::string_view Text) {
            TBDR address{};
            return TextToBD(Text, address);
        }));
}

void TMK52Machine::Reset()
{
    Store.fill(0);
    FExchangeShown = false;
    TModelMachine::Reset();
}

void TMK52Machine::UpdateIndicator()
{
    if (FExchangeShown) {
        // The indicator is not updated until the exchange display's time has run out.
        if (Clock().TickCount() - FExchangeStart < MK52ExchangeMilliseconds)
            return;
        EndTimedDisplay();
    }
    TModelMachine::UpdateIndicator();
}

void TMK52Machine::EndTimedDisplay()
{
    if (!FExchangeShown)
        return;
    FExchangeShown = false;
    Indicator.SetValue(FShownBefore);
}

void TMK52Machine::Exchange()
{
    // Any exchange still showing is ended first, so the saved value is never the exchange display
    // itself.
    EndTimedDisplay();
    FShownBefore = Indicator.Value();
    Indicator.SetValue(MK52ExchangeDisplay);
    if (StoreMode == MK52StoreErase)
        EraseBlocks();
    FExchangeStart = Clock().TickCount();
    FExchangeShown = true;
}

void TMK52Machine::EraseBlocks()
{
    const TBDR& r = Cpu().ROMAddress;
    // With places 6..3 holding 0,1,2,3 and places 2..1 holding 1,0, start is 123 and length 10.
    // Places up to 15 can push these past 9999 and 99.
    const int start = r[6] * 1000 + r[5] * 100 + r[4] * 10 + r[3];
    const int length = r[2] * 10 + r[1];
    const int first = (start / MK52BlockSize) % MK52BlockCount;
    const int last = ((start + length) / MK52BlockSize) % MK52BlockCount;
    // A range that wraps past the end of the store leaves last below first, and then nothing is
    // erased.
    if (last < first)
        return;
    std::fill(Store.begin() + first * MK52BlockSize, Store.begin() + (last + 1) * MK52BlockSize, std::uint8_t{0});
}

} // namespace qv
