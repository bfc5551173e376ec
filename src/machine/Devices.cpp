/*
 * Memory resizing, clearing and state, display setters that notify only on real change, and lamps
 * and segments that notify only when their state differs from the one last reported; a segment
 * group forwards each segment's notification to its own OnChange.
 */
#include "machine/Devices.h"

#include <algorithm>

namespace qv {

void TMemory::SetSize(int N)
{
    if (N == Size())
        return;
    // A negative N gives an empty memory; any resize is followed by Reset, so every byte becomes
    // 0.
    Data.resize(static_cast<std::size_t>(std::max(N, 0)));
    Reset();
}

void TMemory::Reset()
{
    std::fill(Data.begin(), Data.end(), std::uint8_t{0});
}

void TMemory::SaveState(TSimulatorWriter& Writer)
{
    Writer.WriteInteger("Size", Size());
    Writer.WriteData("Data", Data);
}

void TMemory::LoadState(TSimulatorReader& Reader)
{
    // n never exceeds the current size, so at most Size bytes are requested and the memory is
    // never resized.
    const int n = std::min(Reader.ReadInteger("Size", Size()), Size());
    if (n > 0)
        Reader.ReadData("Data", std::span<std::uint8_t>(Data.data(), static_cast<std::size_t>(n)));
}

template <typename TField, typename TValue>
void TIndicator::Assign(TField& Field, const TValue& Value)
{
    // Comparing first means an equal value is neither copied nor notified; a std::string compares
    // with a string_view without allocating.
    if (Field == Value)
        return;
    Field = Value;
    if (OnChange)
        OnChange();
}

void TIndicator::SetOn(bool Value) { Assign(FOn, Value); }
void TIndicator::SetDigitNum(int Value) { Assign(FDigitNum, Value); }
void TIndicator::SetBackground(TColor Value) { Assign(FBackground, Value); }
void TIndicator::SetOffColor(TColor Value) { Assign(FOffColor, Value); }
void TIndicator::SetOnColor(TColor Value) { Assign(FOnColor, Value); }
void TIndicator::SetOffValue(std::string_view Value) { Assign(FOffValue, Value); }
void TIndicator::SetValue(std::string_view Value) { Assign(FValue, Value); }

void TBulb::SetLit(bool Value)
{
    FLit = Value;
    // FShown changes only after a notification, so without a subscriber the change stays pending
    // and is reported by a later SetLit once OnChange is set.
    if (FShown != FLit && OnChange) {
        OnChange();
        FShown = FLit;
    }
}

void TSegmentDevice::SetState(bool Value)
{
    FState = Value;
    if (FShown != FState && OnChange) {
        OnChange();
        FShown = FState;
    }
}

TSegmentDevice& TSegmentIndicatorDevice::AddSegment(std::string Name)
{
    auto segment = std::make_unique<TSegmentDevice>(std::move(Name));
    segment->SetState(false);
    // Captures this; the group owns the segment, so the segment never outlives it.
    segment->OnChange = [this] {
        if (OnChange)
            OnChange();
    };
    FSegments.push_back(std::move(segment));
    return *FSegments.back();
}

} // namespace qv
