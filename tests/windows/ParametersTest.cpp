/*
 * Exercises three things: how TParameter turns its variant value, an int, bool or string, into
 * text, an integer and a boolean; how TParameters appends items; and how ParameterText reads a
 * caption key. Each accessor converts any of the three held types into its own type.
 */
#include "windows/Parameters.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Parameters, ValueAsTextIntegerAndBoolean)
{
    struct TValueCase {
        TParameterValue Value;
        const char* Text;
        int Integer;
        bool Boolean;
    };
    // A string becomes a nonzero integer only when it holds digits, so "true" gives 0 yet reads as
    // true, while "abc" and the empty string read as false. Booleans print as "True" and "False".
    const TValueCase cases[] = {
        {42, "42", 42, true},
        {0, "0", 0, false},
        {-7, "-7", -7, true},
        {true, "True", 1, true},
        {false, "False", 0, false},
        {std::string("15"), "15", 15, true},
        {std::string("true"), "true", 0, true},
        {std::string("abc"), "abc", 0, false},
        {std::string(""), "", 0, false},
    };
    for (const TValueCase& row : cases) {
        SCOPED_TRACE(row.Text);
        TParameter parameter;
        parameter.Value = row.Value;
        EXPECT_EQ(parameter.ValueText(), row.Text);
        EXPECT_EQ(parameter.ValueInt(), row.Integer);
        EXPECT_EQ(parameter.ValueBool(), row.Boolean);
    }
}

TEST(Parameters, AddAndAddCaptionedAppendInOrder)
{
    TParameters parameters;
    EXPECT_EQ(parameters.Add(TParameterKind::Edit, std::string("x")), 0);
    EXPECT_EQ(parameters.AddCaptioned(TParameterKind::CheckBox, "&SKey", true, "hint"), 1);
    ASSERT_EQ(parameters.Count(), 2);
    EXPECT_EQ(parameters.Items(0).Kind, TParameterKind::Edit);
    EXPECT_EQ(parameters.Items(0).ValueText(), "x");
    const TParameter& captioned = parameters.Items(1);
    // AddCaptioned leaves the value at 0 and stores its third argument as ReadOnly.
    EXPECT_EQ(captioned.Value, TParameterValue(0));
    EXPECT_EQ(captioned.Caption, "&SKey");
    EXPECT_TRUE(captioned.ReadOnly);
    EXPECT_EQ(captioned.Hint, "hint");
    EXPECT_THROW(parameters.Items(2), std::out_of_range);
    parameters.Clear();
    EXPECT_EQ(parameters.Count(), 0);
}

TEST(Parameters, AmpersandFirstMakesALanguageKey)
{
    // A key without a text reads as itself.
    EXPECT_EQ(ParameterText("&SNoSuchKey"), "SNoSuchKey");
    // Only an ampersand at the start marks a key; one further in is kept as text.
    EXPECT_EQ(ParameterText("a&b"), "a&b");
    EXPECT_EQ(ParameterText(""), "");
}

} // namespace
} // namespace qv
