/*
 * Writes the B3-21 display text to the machine's indicator, unchanged unless the indicator has 15
 * digits.
 */
#include "models/B321Machine.h"

namespace qv {

void TB321Model::UpdateIndicator(TB321Machine& Machine)
{
    TIndicatorText text;
    Machine.BuildIndicator(text);
    TIndicator& indicator = Machine.Indicator;
    if (indicator.DigitNum() != 15) {
        indicator.SetValue(text.View());
        return;
    }
    const std::string_view t = text.View();
    // A 12-character text splits at 9, giving a blank, nine characters, a blank, three, a blank:
    // 15 in all.
    const std::size_t split = t.size() >= 3 ? t.size() - 3 : 0;
    TIndicatorText wide;
    wide.Append(' ');
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == split)
            wide.Append(' ');
        wide.Append(t[i]);
    }
    wide.Append(' ');
    indicator.SetValue(wide.View());
}

} // namespace qv
