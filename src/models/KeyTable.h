#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The keys of every keyboard as data, one table per keyboard, read by the keyboards, the
// configuration compiler (which prints the legends on the faces and makes them the keys'
// accessible names), qv's help and the tests: the key number the face sends, the legends
// printed on the key and above it, and what the key does without a prefix and under each
// prefix. A model that prints other legends on the same keyboard names them in its own
// small legend table beside the keyboard's (TFaceKeys).

namespace qv {

// What a key does under one prefix. Each keyboard carries out the actions it has keys for.
enum class TKeyAction : std::uint8_t {
    // No meaning under this prefix: the prefix is used up and nothing else happens (the
    // B3-18A's F and arc column: the F meaning applies).
    None,
    // Gives Code: the processor executes it, or a programmable machine stores it while
    // programming. On the B3-34 family a pending address, register or К takes it.
    Command,
    // Sets the prefix.
    PrefixF,
    PrefixK,
    PrefixR,
    PrefixArc,
    // Calculation mode; programming mode.
    Calculation,
    Programming,
    // IP + 1; IP - 1.
    Forward,
    Back,
    // B3-34 family: gives Code, after which the next two keys give an address (ПП in
    // calculation mode steps the program and takes none).
    Address,
    // B3-34 family: the next key names a register, and the command is 16 * Code plus its
    // digit (the low hexadecimal digit of that key's command code).
    Register,
    // B3-21: as without a prefix; the F prefix stays set.
    AsPlain,
    // B3-21: in calculation mode starts the program at IP; in programming mode gives Code.
    RunOrCommand,
    // B3-21: in calculation mode executes one program step; in programming mode gives Code.
    StepOrCommand,
    // MK-52: makes X the address of the erasable store; runs the store exchange.
    StoreAddress,
    StoreExchange,
};

struct TKeyMeaning {
    TKeyAction Action = TKeyAction::None;
    int Code = 0;

    constexpr bool operator==(const TKeyMeaning&) const = default;
};

// Shorthands for the rows of the key tables.
namespace key {

constexpr TKeyMeaning C(int Code)
{
    return {TKeyAction::Command, Code};
}
constexpr TKeyMeaning Do(TKeyAction Action, int Code = 0)
{
    return {Action, Code};
}

} // namespace key

// One key. Legends are UTF-8 and empty where the face prints nothing; they name the
// meaning beside them (F above the key in the F key's colour, K in the K key's, R in the
// R key's).
struct TKey {
    int Number = 0;
    std::string_view Legend;
    // Without a prefix.
    TKeyMeaning Plain;
    std::string_view FLegend = {};
    // After F.
    TKeyMeaning F = {};
    std::string_view KLegend = {};
    // After К (B3-34 family). A control key's K meaning is Register: К before it names
    // the register of an indirect command, and the key acts whatever else is pending.
    TKeyMeaning K = {};
    // After F with К pending (B3-34 family), or after F and arc (B3-18A).
    TKeyMeaning FK = {};
    std::string_view RLegend = {};
    // After R (B3-21).
    TKeyMeaning R = {};
    // The F prefix stays set after the F meaning.
    bool KeepsF = false;
    // F is tested before R (B3-21).
    bool FFirst = false;
};

// Where a legend is printed: on the key, or above it beside the F, K or R meaning.
enum class TLegendPlace : std::uint8_t { Key, F, K, R };

// A legend a model prints in place of its keyboard table's.
struct TKeyLegend {
    int Number;
    TLegendPlace Place;
    std::string_view Text;
};

// The legends of one key as a face prints them.
struct TKeyLegends {
    std::string_view Key, F, K, R;
};

// The key with Number in Keys, or nullptr for numbers the table does not have. A table
// indexed by key number answers at once.
constexpr const TKey* FindKey(std::span<const TKey> Keys, int Number)
{
    if (Number >= 0 && static_cast<std::size_t>(Number) < Keys.size() &&
        Keys[static_cast<std::size_t>(Number)].Number == Number)
        return &Keys[static_cast<std::size_t>(Number)];
    for (const TKey& key : Keys)
        if (key.Number == Number)
            return &key;
    return nullptr;
}

// The keys of one model's face: its keyboard's table and the legends the model prints
// differently. Both spans refer to tables that live for the whole program.
struct TFaceKeys {
    std::span<const TKey> Keys;
    std::span<const TKeyLegend> Legends = {};

    // The legends of Key on this face: the table's, replaced by the model's own.
    constexpr TKeyLegends LegendsOf(const TKey& Key) const
    {
        TKeyLegends legends{Key.Legend, Key.FLegend, Key.KLegend, Key.RLegend};
        for (const TKeyLegend& own : Legends) {
            if (own.Number != Key.Number)
                continue;
            switch (own.Place) {
            case TLegendPlace::Key: legends.Key = own.Text; break;
            case TLegendPlace::F: legends.F = own.Text; break;
            case TLegendPlace::K: legends.K = own.Text; break;
            case TLegendPlace::R: legends.R = own.Text; break;
            }
        }
        return legends;
    }

    // The number of the key that carries Legend on this face, compared exactly: a legend
    // on a key first, then one above a key in the F key's colour.
    constexpr std::optional<int> KeyNumber(std::string_view Legend) const
    {
        if (Legend.empty())
            return std::nullopt;
        for (const TKey& key : Keys)
            if (LegendsOf(key).Key == Legend)
                return key.Number;
        for (const TKey& key : Keys)
            if (LegendsOf(key).F == Legend)
                return key.Number;
        return std::nullopt;
    }
};

// Keys followed by More, for a keyboard that adds keys to another's.
template <std::size_t N, std::size_t M>
constexpr std::array<TKey, N + M> JoinKeys(const std::array<TKey, N>& Keys, const std::array<TKey, M>& More)
{
    std::array<TKey, N + M> joined{};
    std::copy(Keys.begin(), Keys.end(), joined.begin());
    std::copy(More.begin(), More.end(), joined.begin() + N);
    return joined;
}

} // namespace qv
