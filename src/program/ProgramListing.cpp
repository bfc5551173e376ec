/*
 * Builds the rows the editor shows by decoding the program one step at a time, and formats step
 * codes and addresses. When a command yields more texts than fit on its own row, the rest wait in
 * a queue and fill the rows of the following steps, which are then not decoded themselves.
 */
#include "program/ProgramListing.h"

#include "platform/DisplayDigits.h"

#include <algorithm>
#include <deque>

namespace qv {

std::vector<TListingRow> ListingRows(const TUniDisassembler& Disassembler, std::span<const std::uint8_t> Program)
{
    return ListingRowsFrom(Disassembler, Program, 0);
}

std::vector<TListingRow> ListingRowsFrom(const TUniDisassembler& Disassembler, std::span<const std::uint8_t> Program,
                                         int First)
{
    const int size = static_cast<int>(Program.size());
    if (First < 0 || First >= size)
        return {};
    // One row for each step from First to the end.
    std::vector<TListingRow> rows(static_cast<std::size_t>(size - First));
    std::deque<std::string> pending;
    TColor pendingColor = clNone;
    std::vector<std::string> texts;
    for (int i = First; i < size; ++i) {
        TListingRow& row = rows[static_cast<std::size_t>(i - First)];
        // A queued text takes this row in place of decoding it, so an address step of a command is
        // not read as a command of its own.
        if (!pending.empty()) {
            row.Text = pending.front();
            pending.pop_front();
            if (!pending.empty()) {
                row.Text += pending.front();
                pending.pop_front();
            }
            row.Color = pendingColor;
        } else {
            // Decode works in bit positions; the limit of 8 * size keeps a pattern from reaching
            // past the last step. The advanced bitPos is not used, since the loop moves one step
            // at a time.
            int bitPos = 8 * i;
            TColor color = clNone;
            Disassembler.Decode(Program, bitPos, texts, color, 8 * size);
            row.Color = color;
            if (!texts.empty()) {
                row.Text = texts[0];
                // Three texts A, B, C fill this row with "A" and the next row with "BC"; four give
                // "A", "BC", "D".
                if (texts.size() == 2)
                    row.Text += texts[1];
                else
                    pending.assign(texts.begin() + 1, texts.end());
                pendingColor = color;
            }
        }
        if (row.Text.empty())
            row.Text = "???";
    }
    return rows;
}

std::string StepCodeText(std::uint8_t Code)
{
    return {DigitChar(Code >> 4), DigitChar(Code & 0x0F)};
}

std::string StepAddressText(int Step, int Size, bool B321Addresses)
{
    // Step 13: 13 % 6 = 1, plus 10 * (13 / 6) = 20, reads 21.
    const int number = B321Addresses ? Step % 6 + 10 * (Step / 6) : Step;
    // Size 105 pads to the three digits of 104, so step 5 reads "005"; Size 0 is held at one
    // digit.
    const std::size_t width = std::to_string(std::max(Size - 1, 0)).size();
    std::string text = std::to_string(number);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace qv
