#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/KeyTable.h"

#include <string>
#include <string_view>

namespace qv::test {

// Presses the keys of Keys (key numbers as the face sends them, separated by blanks) on
// Machine through Control(0, key), then refreshes the display and returns its text with
// Cyrillic GHE and PE in UTF-8. A token that is not a number fails the test.
std::string PressKeys(TElektronikaMachine& Machine, std::string_view Keys);

// The display text with bytes 195 and 207 as the UTF-8 Cyrillic letters they stand for.
std::string ReadableDisplay(std::string_view Text);

// The key numbers of B3-34 key legends separated by blanks ("1 2 3 ВП 5 +" gives
// "20 21 22 28 16 18"). An unknown legend fails the test.
std::string B334KeyNumbers(std::string_view Legends);

// The key numbers of legends printed on a face, separated by blanks; a legend names the
// key that carries it, on the key or above it in the F key's colour ("F sin" gives the F
// key and the sin key). An unknown legend fails the test.
std::string KeyNumbers(const TFaceKeys& Face, std::string_view Legends);

// The key numbers of legends printed on Face, as a plain function that a table of cases
// for several faces can hold.
template <const TFaceKeys& Face>
std::string FaceKeyNumbers(std::string_view Legends)
{
    return KeyNumbers(Face, Legends);
}

// Presses the keys of Keys (key numbers separated by blanks) one by one as a person does:
// the display is refreshed after every key, as the application's notifier does between
// key presses. Returns the display text as PressKeys does.
std::string TypeKeyNumbers(TElektronikaMachine& Machine, std::string_view Keys);

// Presses the keys named by Legends on Face one by one as a person does: the display is
// refreshed after every key, as the application's notifier does between key presses.
// Returns the display text as PressKeys does.
std::string TypeKeys(TElektronikaMachine& Machine, const TFaceKeys& Face, std::string_view Legends);

} // namespace qv::test
