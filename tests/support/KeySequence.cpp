/*
 * Drives a calculator from blank-separated key tokens and reads back its display. Legends become
 * key numbers through the face's KeyNumber lookup, and the numbers go to Machine.Control(0, key).
 * The indicator is then refreshed, and its text is read through ReadableDisplay. PressKeys
 * refreshes once at the end, while TypeKeyNumbers also refreshes after each token. A bad token is
 * skipped, and later tokens are still handled.
 */
#include "support/KeySequence.h"

#include "models/B334Keys.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace qv::test {

namespace {

// Calls Action for each blank-separated token of Text.
template <typename TAction>
void ForEachToken(std::string_view Text, TAction Action)
{
    // Runs of blanks are skipped, so "1  2 " yields "1" and "2". Empty or all-blank text never
    // calls Action.
    std::size_t position = 0;
    while (position < Text.size()) {
        while (position < Text.size() && Text[position] == ' ')
            ++position;
        std::size_t end = position;
        while (end < Text.size() && Text[end] != ' ')
            ++end;
        // End equals position only when trailing blanks have run to the end of Text.
        if (end > position)
            Action(Text.substr(position, end - position));
        position = end;
    }
}

} // namespace

std::string PressKeys(TElektronikaMachine& Machine, std::string_view Keys)
{
    ForEachToken(Keys, [&](std::string_view Token) {
        std::int32_t key = 0;
        if (!TryTextToInt32(Token, key)) {
            // The failure is non-fatal: the return skips only this token, and the remaining keys
            // are still pressed.
            ADD_FAILURE() << "not a key number: " << Token;
            return;
        }
        Machine.Control(0, key);
    });
    // The display is refreshed once, after all keys, not between them.
    Machine.UpdateIndicator();
    return ReadableDisplay(Machine.Indicator.Value());
}

std::string ReadableDisplay(std::string_view Text)
{
    std::string readable;
    for (const char c : Text) {
        if (static_cast<unsigned char>(c) == 195)
            readable += "Г";
        else if (static_cast<unsigned char>(c) == 207)
            readable += "П";
        else
            readable += c;
    }
    return readable;
}

std::string B334KeyNumbers(std::string_view Legends)
{
    return KeyNumbers(B334Face, Legends);
}

std::string KeyNumbers(const TFaceKeys& Face, std::string_view Legends)
{
    std::string numbers;
    ForEachToken(Legends, [&](std::string_view Legend) {
        const auto number = Face.KeyNumber(Legend);
        if (!number) {
            ADD_FAILURE() << "no key has the legend " << Legend;
            return;
        }
        // The blank goes only between numbers, so an unknown legend leaves no gap: "1 ? 2" gives
        // "20 21" and one failure.
        if (!numbers.empty())
            numbers += ' ';
        numbers += std::to_string(*number);
    });
    return numbers;
}

std::string TypeKeyNumbers(TElektronikaMachine& Machine, std::string_view Keys)
{
    ForEachToken(Keys, [&](std::string_view Token) {
        std::int32_t key = 0;
        // A token that is not a number is skipped without a failure, but the display is still
        // refreshed for it.
        if (TryTextToInt32(Token, key))
            Machine.Control(0, key);
        Machine.UpdateIndicator();
    });
    // This final refresh also covers Keys with no tokens at all.
    Machine.UpdateIndicator();
    return ReadableDisplay(Machine.Indicator.Value());
}

std::string TypeKeys(TElektronikaMachine& Machine, const TFaceKeys& Face, std::string_view Legends)
{
    // Unknown legends fail the test inside KeyNumbers and are dropped before typing.
    return TypeKeyNumbers(Machine, KeyNumbers(Face, Legends));
}

} // namespace qv::test
