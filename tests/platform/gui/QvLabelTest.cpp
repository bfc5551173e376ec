/*
 * Checks TQvLabel's justified text by drawing the label and measuring its ink. Picture sets up a
 * white, word-wrapped label 300 pixels wide and grabs it. InkLines reduces the grab to one left
 * and one right ink column per text line. The tests compare these with the line layout that
 * JustifyText gives for the same font and width. JustifyText is also tested directly for gap
 * spreading, paragraph ends, empty paragraphs and overlong words.
 */
#include "platform/gui/QvLabel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qv {
namespace {

// Two paragraphs: a long one that wraps into several lines at 300 pixels and a short one, so the
// last line of each can be told apart from the full lines.
const QString Text = "The calculator keeps its program in a ring of ninety eight steps and runs it at its own "
                     "true speed, one step after another.\nA short last line.";

// The ink of each text line of the label's picture: the first and the last column where a
// pixel differs from the background, per band of rows that holds ink.
std::vector<std::pair<int, int>> InkLines(const QImage& Picture, QRgb Background)
{
    std::vector<std::pair<int, int>> lines;
    bool inLine = false;
    for (int y = 0; y < Picture.height(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < Picture.width(); ++x)
            if (Picture.pixel(x, y) != Background) {
                if (left < 0)
                    left = x;
                right = x;
            }
        // A row without ink closes the current band, so the next inked row starts a new entry.
        if (left < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.emplace_back(left, right);
        lines.back().first = std::min(lines.back().first, left);
        lines.back().second = std::max(lines.back().second, right);
        inLine = true;
    }
    return lines;
}

QImage Picture(TQvLabel& Label)
{
    Label.setWordWrap(true);
    Label.setText(Text);
    Label.setAutoFillBackground(true);
    QPalette palette = Label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    Label.setPalette(palette);
    // The height comes from heightForWidth, so every wrapped line fits and the grab holds them
    // all.
    Label.resize(300, Label.heightForWidth(300));
    return Label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(QvLabel, JustifiedLinesFillTheWidthExceptTheLastOfEachParagraph)
{
    TQvLabel label;
    const QImage picture = Picture(label);
    const auto lines = InkLines(picture, QColor(Qt::white).rgb());
    const auto layout = JustifyText(Text, QFontMetrics(label.font()), label.contentsRect().width());
    ASSERT_EQ(lines.size(), layout.size());
    ASSERT_GE(lines.size(), 4u);
    // A line's ink ends within a few pixels of the edge: the side bearing of its last letter.
    const int edge = picture.width() - 1;
    EXPECT_GE(lines[0].second, edge - 4);
    // With two paragraphs, the last three entries are a full line of the first paragraph, the
    // first paragraph's last line, and the one-line second paragraph.
    EXPECT_GE(lines[lines.size() - 3].second, edge - 4);
    EXPECT_LT(lines[lines.size() - 2].second, edge - 20) << "the last line of the first paragraph";
    EXPECT_LT(lines.back().second, edge - 20) << "the last line of the text";
    EXPECT_EQ(label.height(), static_cast<int>(layout.size()) * QFontMetrics(label.font()).lineSpacing());
}

TEST(QvLabel, WithoutJustificationTheLinesStayRagged)
{
    TQvLabel label;
    label.SetWidthJustify(false);
    const QImage picture = Picture(label);
    const auto lines = InkLines(picture, QColor(Qt::white).rgb());
    ASSERT_GE(lines.size(), 3u);
    int filled = 0;
    for (const auto& line : lines)
        filled += line.second >= picture.width() - 5 ? 1 : 0;
    EXPECT_LT(filled, static_cast<int>(lines.size()) - 1);
}

TEST(QvLabel, LayoutSpreadsTheGapsAndKeepsLongWordsAlone)
{
    const QFontMetrics metrics{QFont()};
    // Seven pixels more than three words and their blanks: the fourth word cannot fit, and the
    // seven spare pixels go into the two gaps, so the third word ends exactly at the width.
    const int width = metrics.horizontalAdvance("aaaa bbbb cccc") + 7;
    const auto lines = JustifyText("aaaa bbbb cccc dddd\n\nwwwwwwwwwwwwwwwwwwwwwwwwwwww e", metrics, width);
    ASSERT_EQ(lines.size(), 5u);
    const TJustifiedWord& last = lines[0].Words.back();
    EXPECT_EQ(last.Left + metrics.horizontalAdvance(last.Text), width);
    EXPECT_EQ(lines[1].Words.size(), 1u);
    EXPECT_EQ(lines[1].Words[0].Left, 0) << "the last line of a paragraph stays left";
    EXPECT_TRUE(lines[2].Words.empty()) << "an empty paragraph";
    ASSERT_EQ(lines[3].Words.size(), 1u) << "a word wider than the line stands alone";
    EXPECT_EQ(lines[4].Words[0].Text, "e");
}

} // namespace
} // namespace qv
