#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

#include <vector>

// A label whose wrapped text can fill its width like a printed page.

namespace qv {

// One word of a justified text and where it starts within its line.
struct TJustifiedWord {
    QString Text;
    int Left = 0;
};

// One line of a justified text: its words, placed.
struct TJustifiedLine {
    std::vector<TJustifiedWord> Words;
};

// Lays out Text in lines of at most Width pixels, words separated by blanks, paragraphs
// by line feeds. In every line but the last of its paragraph the gaps between the words
// grow, by whole pixels and the first gaps first, until the last word ends at Width. A
// word wider than Width stands alone on its line; an empty paragraph gives an empty line.
std::vector<TJustifiedLine> JustifyText(const QString& Text, const QFontMetrics& Metrics, int Width);

// The toolkit's label with justified text: while word wrap and WidthJustify are both on,
// the text is drawn as JustifyText lays it out in the label's contents rectangle, and
// the label asks for the height of those lines; otherwise it is the plain label.
class TQvLabel : public QLabel {
    Q_OBJECT
public:
    explicit TQvLabel(QWidget* Parent = nullptr);

    bool WidthJustify() const { return FWidthJustify; }
    void SetWidthJustify(bool Value);

    bool hasHeightForWidth() const override;
    int heightForWidth(int Width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    bool Justifying() const { return FWidthJustify && wordWrap() && textFormat() != Qt::RichText; }
    int HorizontalMargins() const;
    int VerticalMargins() const;

    bool FWidthJustify = true;
};

} // namespace qv
