/*
 * Paints calculator faces into QImages from a TFaceModel: colours come from the style's texts, and
 * every nominal coordinate is multiplied by Scale. PaintFace layers the body and panels, the
 * display bezel and glass, and the nameplate, then draws each control by the prefix of its control
 * type: keys in the requested state with their legends, switches at their first position and lamps
 * unlit. PaintLamp draws one lit lamp on its own as a small image of that control's size. Text
 * helpers shrink fonts until they fit their boxes.
 */
#include "FacePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace qv::facegen {

namespace {

const QString SansFamily = QStringLiteral("DejaVu Sans");
const QString CondensedFamily = QStringLiteral("DejaVu Sans Condensed");

QColor Colour(const std::string& Text)
{
    QColor colour(QString::fromStdString(Text));
    // QColor parses "#RRGGBB" and colour names; an empty or unparsable text gives magenta instead
    // of an invalid colour.
    return colour.isValid() ? colour : QColor(Qt::magenta);
}

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// Keys lighter than 0.55, such as a pale grey key, get DarkKeyText ink; all others get KeyText.
bool IsLight(const QColor& Colour)
{
    return Colour.lightnessF() > 0.55;
}

// Uses Width() and Height() rather than the right and bottom edges, so a rect with left 10 and
// width 40 becomes left 20 and width 80 at Scale 2.
QRectF Scaled(const TFaceRect& Rect, double Scale)
{
    return {Rect.Left * Scale, Rect.Top * Scale, Rect.Width() * Scale, Rect.Height() * Scale};
}

// Draws Text centred in Box (or aligned by Flags), shrinking the font until it fits.
void FitText(QPainter& Painter, const QRectF& Box, const QString& Text, QFont Font, const QColor& Colour,
             int Flags = Qt::AlignCenter)
{
    if (Text.isEmpty())
        return;
    // Steps the pixel size down by 0.5, truncated to whole pixels, until the text's advance fits
    // the box width and its line height is at most 1.25 times the box height. If nothing fits, it
    // stops at 6 pixels and draws anyway, so the text may overflow. A starting size of 6 or less
    // is used unchanged. For example, a 14-pixel font in a box slightly too narrow is retried at
    // 13, then 12, until it fits.
    double size = Font.pixelSize();
    for (; size > 6; size -= 0.5) {
        Font.setPixelSize(static_cast<int>(size));
        const QFontMetricsF metrics(Font);
        if (metrics.horizontalAdvance(Text) <= Box.width() && metrics.height() <= Box.height() * 1.25)
            break;
    }
    Painter.setFont(Font);
    Painter.setPen(Colour);
    Painter.drawText(Box, Flags, Text);
}

QFont MakeFont(const QString& Family, double PixelSize, int Weight = QFont::Normal)
{
    QFont font(Family);
    // Sizes below 6 are raised to 6, the same floor FitText stops at; fractions are truncated, so
    // 11.5 becomes 11.
    font.setPixelSize(std::max(6, static_cast<int>(PixelSize)));
    font.setWeight(static_cast<QFont::Weight>(Weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Any kind not listed, "Digit" included, falls through to the digit colour.
QColor KeyColour(const TFaceStyle& Style, const std::string& Kind)
{
    if (Kind == "F")
        return Colour(Style.FKey);
    if (Kind == "K")
        return Colour(Style.KKey);
    if (Kind == "R")
        return Colour(Style.RKey);
    if (Kind == "Clear")
        return Colour(Style.ClearKey);
    if (Kind == "Operation")
        return Colour(Style.OperationKey);
    if (Kind == "Control")
        return Colour(Style.ControlKey);
    if (Kind == "Memory")
        return Colour(Style.MemoryKey);
    return Colour(Style.DigitKey);
}

void PaintBody(QPainter& Painter, const TFaceModel& Model, double Scale)
{
    const TFaceStyle& style = Model.Style;
    // The face size in pixels, which is also the size of the image PaintFace creates.
    const double w = Model.Config.UpBitmapWidth * Scale, h = Model.Config.UpBitmapHeight * Scale;
    const QColor body = Colour(style.Body);

    // Horizontal shading, dark at both side edges with a highlight 8% in from the left.
    QLinearGradient shade(0, 0, w, 0);
    shade.setColorAt(0, body.darker(118));
    shade.setColorAt(0.08, body.lighter(108));
    shade.setColorAt(0.92, body);
    shade.setColorAt(1, body.darker(125));
    Painter.fillRect(QRectF(0, 0, w, h), shade);

    // The upper panel around the display and the nameplate.
    const double inset = 8 * Scale;
    // The upper panel spans from the inset down to half an inset above PanelTop: with PanelTop 200
    // at Scale 1 it runs from 8 to 196, leaving a strip of body above the keyboard panel.
    const QRectF upper(inset, inset, w - 2 * inset, style.PanelTop * Scale - 1.5 * inset);
    QLinearGradient trim(0, upper.top(), 0, upper.bottom());
    trim.setColorAt(0, Colour(style.Trim).lighter(112));
    trim.setColorAt(1, Colour(style.Trim).darker(108));
    Painter.setPen(QPen(body.darker(140), 1 * Scale));
    Painter.setBrush(trim);
    Painter.drawRoundedRect(upper, 6 * Scale, 6 * Scale);

    // The keyboard panel.
    const QRectF lower(inset, style.PanelTop * Scale, w - 2 * inset, h - style.PanelTop * Scale - inset);
    Painter.setPen(QPen(body.darker(150), 1 * Scale));
    Painter.setBrush(Colour(style.Panel));
    Painter.drawRoundedRect(lower, 6 * Scale, 6 * Scale);
}

void PaintDisplayWindow(QPainter& Painter, const TFaceModel& Model, double Scale)
{
    const TFaceStyle& style = Model.Style;
    // Placed from the style's nominal places alone; zero width or height, the default when the
    // keys are absent, draws nothing visible.
    const QRectF bezel(style.BezelLeft * Scale, style.BezelTop * Scale, style.BezelWidth * Scale, style.BezelHeight * Scale);
    Painter.setPen(QPen(Colour(style.Trim).darker(160), 1.5 * Scale));
    Painter.setBrush(Colour(style.Bezel));
    Painter.drawRoundedRect(bezel, 4 * Scale, 4 * Scale);

    // The glass over the display: a dark green tint with a faint reflection.
    const QRectF glass = Scaled(IndicatorRect(Model.Config), Scale).adjusted(-4 * Scale, -3 * Scale, 4 * Scale, 3 * Scale);
    const std::uint32_t bg = Model.Config.Display.Background;
    // Background holds red in its low byte, green in the next byte and blue in the third; the top
    // byte is not used.
    const QColor back(int(bg & 0xFF), int((bg >> 8) & 0xFF), int((bg >> 16) & 0xFF));
    QLinearGradient tint(0, glass.top(), 0, glass.bottom());
    tint.setColorAt(0, back.lighter(160));
    tint.setColorAt(0.45, back);
    tint.setColorAt(1, back.darker(120));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(tint);
    Painter.drawRoundedRect(glass, 2 * Scale, 2 * Scale);
}

void PaintNameplate(QPainter& Painter, const TFaceModel& Model, double Scale)
{
    const TFaceStyle& style = Model.Style;
    const double w = Model.Config.UpBitmapWidth * Scale;
    const QRectF plate(0, style.PlateTop * Scale, w, style.PlateHeight * Scale);
    const QColor ink = Colour(style.PlateText);

    QFont brand = MakeFont(SansFamily, style.PlateHeight * Scale * 0.5);
    brand.setItalic(true);
    brand.setLetterSpacing(QFont::PercentageSpacing, 104);
    QFont model = MakeFont(SansFamily, style.PlateHeight * Scale * 0.62, QFont::Bold);
    const QString brandText = Q(style.Plate);
    const QString modelText = Q(style.Model);
    const double gap = 10 * Scale;
    const double brandWidth = QFontMetricsF(brand).horizontalAdvance(brandText);
    const double modelWidth = QFontMetricsF(model).horizontalAdvance(modelText);
    // Brand and model are centred together as one line: with w 300, a brand 100 wide, a model 60
    // wide and a gap of 10, the brand starts at 65 and the model at 175.
    const double left = (w - brandWidth - gap - modelWidth) / 2;

    Painter.setPen(ink);
    Painter.setFont(brand);
    Painter.drawText(QRectF(left, plate.top(), brandWidth + 1, plate.height()), Qt::AlignLeft | Qt::AlignVCenter, brandText);
    Painter.setFont(model);
    Painter.drawText(QRectF(left + brandWidth + gap, plate.top(), modelWidth + 1, plate.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, modelText);
}

void PaintKey(QPainter& Painter, const TFaceModel& Model, const TFaceControl& Key, TKeyState State, double Scale)
{
    const TFaceStyle& style = Model.Style;
    QRectF rect = Scaled(Key.Rect, Scale);
    const double radius = 4 * Scale;
    QColor face = KeyColour(style, Key.KeyKind);
    const bool light = IsLight(face);

    // The well the key sits in stays the same in every photograph.
    Painter.setPen(Qt::NoPen);
    // The well is drawn before rect is moved for the Down state, so it stays in place while the
    // key sinks into it.
    Painter.setBrush(Colour(style.Panel).darker(160));
    Painter.drawRoundedRect(rect.adjusted(-1 * Scale, -1 * Scale, 1 * Scale, 2.5 * Scale), radius, radius);

    // A Down key sinks 1.5 units and gets no drop shadow. Up and Selected keys get a translucent
    // shadow 2 units lower. A Selected face is lightened by 150 when dark but only by 115 when
    // already light.
    if (State == TKeyState::Down) {
        rect.translate(0, 1.5 * Scale);
        face = face.darker(135);
    } else {
        Painter.setBrush(QColor(0, 0, 0, 150));
        Painter.drawRoundedRect(rect.translated(0, 2 * Scale), radius, radius);
        if (State == TKeyState::Selected)
            face = face.lighter(light ? 115 : 150);
    }

    QLinearGradient cap(0, rect.top(), 0, rect.bottom());
    cap.setColorAt(0, face.lighter(State == TKeyState::Down ? 105 : 122));
    cap.setColorAt(0.5, face);
    cap.setColorAt(1, face.darker(118));
    Painter.setPen(QPen(face.darker(160), 0.8 * Scale));
    Painter.setBrush(cap);
    Painter.drawRoundedRect(rect, radius, radius);
    if (State == TKeyState::Selected) {
        Painter.setPen(QPen(QColor(255, 255, 255, 150), 1.2 * Scale));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRoundedRect(rect.adjusted(1 * Scale, 1 * Scale, -1 * Scale, -1 * Scale), radius, radius);
    }

    // The ink is chosen from the face's lightness before it was darkened or lightened. A Down
    // key's light ink is darkened by 125; a dark ink is passed 100, which leaves it unchanged.
    QColor ink = light ? Colour(style.DarkKeyText) : Colour(style.KeyText);
    if (State == TKeyState::Down)
        ink = ink.darker(light ? 100 : 125);
    const QString legend = Q(Key.Legend);
    const bool digit = legend.size() == 1 && legend[0].isDigit();
    // The font size follows the key height: 62% for a single digit, 52% for one or two other
    // characters and 42% for longer legends. A key 40 units high gets 24.8, 20.8 or 16.8 pixels
    // before MakeFont truncates and FitText shrinks the size.
    const double size = rect.height() * (digit ? 0.62 : legend.size() <= 2 ? 0.52 : 0.42);
    FitText(Painter, rect.adjusted(3 * Scale, 0, -3 * Scale, 0), legend, MakeFont(SansFamily, size, QFont::Bold), ink);
}

// The F, K and R legends printed on the panel above a key.
void PaintLegendsAbove(QPainter& Painter, const TFaceModel& Model, const TFaceControl& Key, double Scale)
{
    const TFaceStyle& style = Model.Style;
    const QRectF rect = Scaled(Key.Rect, Scale);
    // The band is 13 units high and ends 3 units above the key's top edge; it is one unit wider
    // than the key on each side.
    const QRectF band(rect.left() - 1 * Scale, rect.top() - 16 * Scale, rect.width() + 2 * Scale, 13 * Scale);
    // At most two legends stand above a key: F on the left, and K on the right, or R when the key
    // has no K legend.
    const std::string& second = Key.KLegend.empty() ? Key.RLegend : Key.KLegend;
    const QColor secondColour = Colour(Key.KLegend.empty() ? style.RLegend : style.KLegend);
    const QFont font = MakeFont(CondensedFamily, 11.5 * Scale, QFont::Bold);
    if (!Key.FLegend.empty() && !second.empty()) {
        // Each legend gets the share of the band its text needs, with a gap between them.
        const QFontMetricsF metrics(font);
        const double f = metrics.horizontalAdvance(Q(Key.FLegend)), k = metrics.horizontalAdvance(Q(second));
        const double gap = 3 * Scale;
        // The band is split in proportion to the text widths. For example, a band 50 wide with a
        // gap of 3, an F text 30 wide and a second text 10 wide gives the F text 35.25 units, and
        // the second text starts 3 units after that.
        const double split = band.left() + (band.width() - gap) * f / (f + k);
        const QRectF left(band.left(), band.top(), split - band.left(), band.height());
        const QRectF right(split + gap, band.top(), band.right() - split - gap, band.height());
        FitText(Painter, left, Q(Key.FLegend), font, Colour(style.FLegend), Qt::AlignLeft | Qt::AlignVCenter);
        FitText(Painter, right, Q(second), font, secondColour, Qt::AlignRight | Qt::AlignVCenter);
    } else if (!Key.FLegend.empty()) {
        FitText(Painter, band, Q(Key.FLegend), font, Colour(style.FLegend));
    } else if (!second.empty()) {
        FitText(Painter, band, Q(second), font, secondColour);
    }
}

// A switch as photographed at its Min position: a slot with the knob at the left end. The
// skin shows this picture mirrored at the Max position, so nothing inside the rectangle
// may read in one direction only; the position labels stand above it.
void PaintSwitch(QPainter& Painter, const TFaceModel& Model, const TFaceControl& Switch, double Scale)
{
    const TFaceStyle& style = Model.Style;
    const QRectF rect = Scaled(Switch.Rect, Scale);
    Painter.setPen(QPen(Colour(style.Trim).darker(170), 1 * Scale));
    Painter.setBrush(QColor(12, 12, 12));
    Painter.drawRoundedRect(rect, 3 * Scale, 3 * Scale);

    // A switch counts at least two positions even when it has fewer labels. Style 2 always gets a
    // knob half the slot wide, whatever the label count.
    const int positions = std::max<int>(2, static_cast<int>(Switch.Labels.size()));
    const double knobWidth = Switch.Control.Style == 2 ? rect.width() / 2 : rect.width() / positions;
    const QRectF knob(rect.left() + 1.5 * Scale, rect.top() + 1.5 * Scale, knobWidth - 3 * Scale, rect.height() - 3 * Scale);
    QLinearGradient metal(knob.topLeft(), knob.bottomLeft());
    metal.setColorAt(0, QColor(235, 235, 232));
    metal.setColorAt(1, QColor(150, 150, 146));
    Painter.setPen(QPen(QColor(90, 90, 88), 0.8 * Scale));
    Painter.setBrush(metal);
    Painter.drawRoundedRect(knob, 2 * Scale, 2 * Scale);
    Painter.setPen(QPen(QColor(110, 110, 108), 0.8 * Scale));
    for (int i = -1; i <= 1; ++i) {
        const double x = knob.center().x() + i * 2.5 * Scale;
        Painter.drawLine(QPointF(x, knob.top() + 2.5 * Scale), QPointF(x, knob.bottom() - 2.5 * Scale));
    }

    // A two-way switch has its labels beside its ends; others have them above the positions.
    const QFont font = MakeFont(CondensedFamily, 10 * Scale, QFont::Bold);
    const QColor ink = Colour(style.SwitchText);
    const auto count = static_cast<int>(Switch.Labels.size());
    // A two-way switch puts each of its two labels in a 40-unit box just outside the slot's ends,
    // aligned toward the slot.
    if (Switch.Control.Style == 2 && count == 2) {
        const double width = 40 * Scale;
        FitText(Painter, QRectF(rect.left() - width - 3 * Scale, rect.top(), width, rect.height()), Q(Switch.Labels[0]), font, ink,
                Qt::AlignRight | Qt::AlignVCenter);
        FitText(Painter, QRectF(rect.right() + 3 * Scale, rect.top(), width, rect.height()), Q(Switch.Labels[1]), font, ink,
                Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    const double labelWidth = rect.width() / std::max(count, 1) + 8 * Scale;
    for (int i = 0; i < count; ++i) {
        // Label centres are spread evenly between the knob's centre at the left end and where it
        // would be at the right end. With a slot 60 wide, a knob 20 wide and three labels, the
        // centres fall at 10, 30 and 50 from the left edge, and each box is 60 / 3 + 8 = 28 wide.
        const double centre = count == 1 ? rect.center().x() : rect.left() + knobWidth / 2 + i * (rect.width() - knobWidth) / (count - 1);
        const QRectF box(centre - labelWidth / 2, rect.top() - 13 * Scale, labelWidth, 11 * Scale);
        FitText(Painter, box, Q(Switch.Labels[static_cast<std::size_t>(i)]), font, ink);
    }
}

void PaintUnlitLamp(QPainter& Painter, const TFaceControl& Bulb, double Scale)
{
    const QRectF rect = Scaled(Bulb.Rect, Scale);
    Painter.setPen(QPen(QColor(20, 20, 20), 1 * Scale));
    // The gradient's focus sits up and to the left of the centre, which gives the glass a
    // highlight.
    QRadialGradient glass(rect.center() - QPointF(rect.width() * 0.15, rect.height() * 0.2), rect.width() * 0.6);
    glass.setColorAt(0, QColor(120, 50, 40));
    glass.setColorAt(1, QColor(50, 16, 12));
    Painter.setBrush(glass);
    Painter.drawEllipse(rect.adjusted(1 * Scale, 1 * Scale, -1 * Scale, -1 * Scale));
}

} // namespace

QImage PaintFace(const TFaceModel& Model, TKeyState State, double Scale)
{
    // Format_RGB32 has no alpha, so the image is filled with the body colour before anything else
    // is drawn on it.
    QImage image(static_cast<int>(Model.Config.UpBitmapWidth * Scale), static_cast<int>(Model.Config.UpBitmapHeight * Scale),
                 QImage::Format_RGB32);
    image.fill(Colour(Model.Style.Body));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    PaintBody(painter, Model, Scale);
    PaintDisplayWindow(painter, Model, Scale);
    PaintNameplate(painter, Model, Scale);
    // Controls are drawn in configuration order, and legends are drawn before their key. A control
    // whose type starts with none of the three prefixes is not drawn.
    for (const TFaceControl& control : Model.Controls) {
        const std::string& kind = control.Control.Control;
        if (kind.starts_with("BUTTON")) {
            PaintLegendsAbove(painter, Model, control, Scale);
            PaintKey(painter, Model, control, State, Scale);
        } else if (kind.starts_with("TRACKBAR")) {
            PaintSwitch(painter, Model, control, Scale);
        } else if (kind.starts_with("BULB")) {
            PaintUnlitLamp(painter, control, Scale);
        }
    }
    return image;
}

QImage PaintLamp(const TFaceModel& Model, const TFaceControl& Bulb, double Scale)
{
    const QRectF rect = Scaled(Bulb.Rect, Scale);
    // The image size is the scaled rect truncated to whole pixels. Its background is the Trim
    // colour.
    QImage image(static_cast<int>(rect.width()), static_cast<int>(rect.height()), QImage::Format_RGB32);
    image.fill(Colour(Model.Style.Trim));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lamp is inset one unit on each side. Its glow runs from a pale centre through orange to
    // red at 0.55 of its width.
    const QRectF lamp = QRectF(QPointF(0, 0), rect.size()).adjusted(1 * Scale, 1 * Scale, -1 * Scale, -1 * Scale);
    QRadialGradient glow(lamp.center(), lamp.width() * 0.55);
    glow.setColorAt(0, QColor(255, 236, 190));
    glow.setColorAt(0.35, QColor(255, 120, 60));
    glow.setColorAt(1, QColor(190, 40, 20));
    painter.setPen(QPen(QColor(60, 20, 10), 1 * Scale));
    painter.setBrush(glow);
    painter.drawEllipse(lamp);
    return image;
}

} // namespace qv::facegen
