/*
 * Checks how the face's trackbar controls become switch events and how controls are found by kind
 * and name. Control builds one T_Control from its five values. Pairs reduces each produced event
 * to its Id and Position, so whole event lists compare at once.
 */
#include "config/FaceSwitches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

T_Control Control(std::string Kind, std::string Name, int Min, int Max, int Position)
{
    T_Control control;
    control.Control = std::move(Kind);
    control.Name = std::move(Name);
    control.Min = Min;
    control.Max = Max;
    control.Position = Position;
    return control;
}

std::vector<std::pair<int, int>> Pairs(const std::vector<TSwitchEvent>& Events)
{
    std::vector<std::pair<int, int>> pairs;
    for (const TSwitchEvent& event : Events)
        pairs.emplace_back(event.Id, event.Position);
    return pairs;
}

TEST(FaceSwitches, BuildingTheFaceReportsMinMaxAndPosition)
{
    const T_Controls controls = {
        Control("BUTTON", "21", 0, 0, 0),
        Control("TRACKBAR", "30", 0, 1, 1),   // power switch: on
        Control("TRACKBAR", "31", 0, 2, 2),   // angle switch: degrees
        Control("TRACKBAR", "32", 1, 3, 1),   // already at its place after Min
        Control("TRACKBAR", "33", 0, 3, 9),   // clamped to Max
        Control("TRACKBAR2", "34", 0, 1, 0),  // the kind only begins with TRACKBAR
        Control("TRACKBAR", "Z", 0, 1, 1),    // a name that is no number sends nothing
    };
    // Each trackbar with a numeric name gives two events at Min, then one at its Position clamped
    // to Max unless that equals Min. For example, 32 has Min 1 and Position 1, so it sends (32, 1)
    // only twice; 33 asks for 9 and gets 3.
    const std::vector<std::pair<int, int>> expected = {
        {30, 0}, {30, 0}, {30, 1}, {31, 0}, {31, 0}, {31, 2}, {32, 1}, {32, 1},
        {33, 0}, {33, 0}, {33, 3}, {34, 0}, {34, 0},
    };
    EXPECT_EQ(Pairs(FaceSwitchEvents(controls)), expected);
}

TEST(FaceSwitches, ControlsAreFoundByKindAndName)
{
    const T_Controls controls = {Control("BUTTON", "31", 0, 0, 0), Control("TRACKBAR", "31", 0, 2, 2)};
    EXPECT_EQ(FindButton(controls, "31"), &controls[0]);
    EXPECT_EQ(FindTrackBar(controls, "31"), &controls[1]);
    EXPECT_EQ(FindTrackBar(controls, "30"), nullptr);

    EXPECT_EQ(ControlId("31"), 31);
    EXPECT_EQ(ControlId("0"), 0);
    // Only plain digits count as an id: an empty name, a sign or a trailing letter is refused, and
    // so is this ten-digit name.
    for (const char* name : {"", "-1", "3a", "+3", "1234567890"})
        EXPECT_EQ(ControlId(name), std::nullopt) << name;
}

} // namespace
} // namespace qv
