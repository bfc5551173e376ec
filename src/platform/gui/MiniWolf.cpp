/*
 * Runs and draws the about box's egg-catching game. Tick moves the state on: eggs step down,
 * finished eggs count as caught or broken, a new egg may start, and the basket turns to the egg
 * nearest its end. A fixed seed drives the random draws, so every game plays the same. Paint only
 * reads the state and draws on a 400 × 240 plane through helpers that map slopes and steps to
 * points.
 */
#include "platform/gui/MiniWolf.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace qv {

namespace {

// The screen is drawn on a plane of 400 × 240 units, scaled into the area.
constexpr double PlaneWidth = 400, PlaneHeight = 240;

const QColor CaseColour(0x3A, 0x2E, 0x2B);
const QColor ScreenColour(0xBE, 0xC8, 0xAA);
const QColor InkColour(0x1E, 0x24, 0x1C);
// The segments that are off still show faintly, as on every liquid-crystal screen.
const QColor GhostColour(0xAF, 0xBA, 0x9B);

struct TSlope {
    QPointF Start;
    QPointF End;
};

TSlope Slope(int Index)
{
    // Even slopes are upper (y 78), odd lower (y 138); slope 0 runs (44, 78) to (138, 108), and
    // slopes 2 and 3 mirror 0 and 1 about x 200.
    const double y = Index % 2 == 0 ? 78 : 138;
    const TSlope left{{44, y}, {138, y + 30}};
    if (Index < 2)
        return left;
    return {{PlaneWidth - left.Start.x(), left.Start.y()}, {PlaneWidth - left.End.x(), left.End.y()}};
}

QPointF EggPlace(int SlopeIndex, int Step)
{
    const TSlope s = Slope(SlopeIndex);
    // Step 0 is the start and step 4 the end: slope 1, step 2 gives t 0.5 and (91, 153), raised 8
    // to (91, 145).
    const double t = static_cast<double>(Step) / (TMiniWolf::SlopeSteps - 1);
    return s.Start + (s.End - s.Start) * t - QPointF(0, 8);
}

QPointF BasketPlace(int SlopeIndex)
{
    const TSlope s = Slope(SlopeIndex);
    // 22 past the end toward the middle and 14 lower: slope 0 gives (160, 122).
    return s.End + QPointF(SlopeIndex < 2 ? 22 : -22, 14);
}

void DrawEgg(QPainter& Painter, const QPointF& Centre, const QColor& Colour)
{
    Painter.setBrush(Colour);
    Painter.setPen(Qt::NoPen);
    Painter.drawEllipse(Centre, 6, 8);
}

void DrawBasket(QPainter& Painter, const QPointF& Place, const QColor& Colour)
{
    Painter.setPen(QPen(Colour, 2.5));
    Painter.setBrush(Qt::NoBrush);
    const QPolygonF basket({Place + QPointF(-14, -6), Place + QPointF(14, -6), Place + QPointF(9, 8),
                            Place + QPointF(-9, 8)});
    Painter.drawPolygon(basket);
}

void DrawWolf(QPainter& Painter, int Basket)
{
    const QPointF head(200, 104), body(200, 158);
    Painter.setBrush(InkColour);
    Painter.setPen(Qt::NoPen);
    Painter.drawEllipse(head, 17, 15);
    // Snout and eye face left for baskets 0 and 1, right for 2 and 3.
    const double facing = Basket < 2 ? -1 : 1;
    // Ears and snout.
    Painter.drawPolygon(QPolygonF({head + QPointF(-13, -8), head + QPointF(-9, -26), head + QPointF(-2, -12)}));
    Painter.drawPolygon(QPolygonF({head + QPointF(13, -8), head + QPointF(9, -26), head + QPointF(2, -12)}));
    Painter.drawPolygon(QPolygonF({head + QPointF(facing * 10, -4), head + QPointF(facing * 30, 4),
                                   head + QPointF(facing * 10, 10)}));
    Painter.setBrush(ScreenColour);
    Painter.drawEllipse(head + QPointF(facing * 6, -4), 3, 3);
    Painter.setBrush(InkColour);
    Painter.drawEllipse(body, 24, 34);
    // Legs.
    Painter.setPen(QPen(InkColour, 6, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(body + QPointF(-10, 28), body + QPointF(-16, 66));
    Painter.drawLine(body + QPointF(10, 28), body + QPointF(16, 66));
    // The arms reach for the basket.
    const QPointF shoulder = body + QPointF(facing * 12, -18);
    Painter.setPen(QPen(InkColour, 5, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(shoulder, BasketPlace(Basket) + QPointF(0, -2));
}

} // namespace

int TMiniWolf::NextRandom(int Range)
{
    // A 32-bit linear congruential step wrapping modulo 2^32; the upper bits are taken because its
    // low bits repeat quickly. Range must be positive.
    FSeed = FSeed * 1664525u + 1013904223u;
    return static_cast<int>((FSeed >> 16) % static_cast<std::uint32_t>(Range));
}

void TMiniWolf::Tick()
{
    ++FTicks;
    // Counted down before eggs are judged, so a new break sets 4 afresh and shows after this tick
    // and the next three.
    if (FBrokenTicks > 0 && --FBrokenTicks == 0)
        FBrokenSlope = -1;
    // Eggs step first: one drawn at step 4 reaches SlopeSteps here and meets the basket chosen
    // last tick.
    for (TEgg& egg : FEggs)
        ++egg.Step;
    for (const TEgg& egg : FEggs) {
        if (egg.Step < SlopeSteps)
            continue;
        if (egg.Slope == FBasket) {
            ++FCaught;
        } else {
            ++FBroken;
            FBrokenSlope = egg.Slope;
            FBrokenTicks = 4;
        }
    }
    std::erase_if(FEggs, [](const TEgg& Egg) { return Egg.Step >= SlopeSteps; });
    // A new egg needs fewer than three eggs, a 2-in-3 draw and a free slope, so each slope holds
    // at most one; it shows at step 0.
    if (FEggs.size() < 3 && NextRandom(3) != 0) {
        const int slope = NextRandom(4);
        if (std::none_of(FEggs.begin(), FEggs.end(), [slope](const TEgg& Egg) { return Egg.Slope == slope; }))
            FEggs.push_back({slope, 0});
    }
    // Now and then the wolf is a moment late.
    if (!FEggs.empty() && NextRandom(10) != 0) {
        // max_element keeps the first of equal steps, so of two level eggs the one earlier in the
        // vector wins.
        const auto nearest =
            std::max_element(FEggs.begin(), FEggs.end(), [](const TEgg& A, const TEgg& B) { return A.Step < B.Step; });
        FBasket = nearest->Slope;
    }
}

void TMiniWolf::Paint(QPainter& Painter, const QRect& Area) const
{
    // save and restore keep the transform, pen, brush and font changes from the caller's painter.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    // The plane keeps its shape, centred: an 800 × 300 area gives scale 1.25, a 500 × 300 plane
    // shifted 150 right.
    const double scale = std::min(Area.width() / PlaneWidth, Area.height() / PlaneHeight);
    Painter.translate(Area.left() + (Area.width() - PlaneWidth * scale) / 2,
                      Area.top() + (Area.height() - PlaneHeight * scale) / 2);
    Painter.scale(scale, scale);

    Painter.setPen(Qt::NoPen);
    Painter.setBrush(CaseColour);
    Painter.drawRoundedRect(QRectF(0, 0, PlaneWidth, PlaneHeight), 18, 18);
    Painter.setBrush(ScreenColour);
    Painter.drawRoundedRect(QRectF(14, 12, PlaneWidth - 28, PlaneHeight - 24), 8, 8);

    for (int slope = 0; slope < 4; ++slope) {
        const TSlope s = Slope(slope);
        Painter.setPen(QPen(InkColour, 3, Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(s.Start, s.End);
        // The henhouse at the top of the slope.
        const double side = slope < 2 ? -1 : 1;
        Painter.setBrush(InkColour);
        Painter.setPen(Qt::NoPen);
        Painter.drawRect(QRectF(s.Start + QPointF(side > 0 ? 0 : -16, -22), QSizeF(16, 14)));
        // Every egg place and empty basket place is drawn faintly; the lit ones go over them.
        for (int step = 0; step < SlopeSteps; ++step)
            DrawEgg(Painter, EggPlace(slope, step), GhostColour);
        if (slope != FBasket)
            DrawBasket(Painter, BasketPlace(slope), GhostColour);
    }
    for (const TEgg& egg : FEggs)
        DrawEgg(Painter, EggPlace(egg.Slope, egg.Step), InkColour);
    DrawBasket(Painter, BasketPlace(FBasket), InkColour);
    DrawWolf(Painter, FBasket);

    if (FBrokenSlope >= 0) {
        // The broken egg lies below the end of its slope, its shell in two.
        const QPointF place(Slope(FBrokenSlope).End.x(), 214);
        Painter.setBrush(InkColour);
        Painter.setPen(Qt::NoPen);
        Painter.drawChord(QRectF(place + QPointF(-13, -5), QSizeF(12, 10)), 0, 180 * 16);
        Painter.drawChord(QRectF(place + QPointF(1, -5), QSizeF(12, 10)), 0, 180 * 16);
    }

    QFont digits("DSEG7 Classic");
    digits.setStyleHint(QFont::Monospace);
    digits.setPixelSize(22);
    Painter.setFont(digits);
    Painter.setPen(InkColour);
    // Three zero-padded digits: 7 shows 007, 1234 shows 234.
    Painter.drawText(QRectF(150, 20, 100, 28), Qt::AlignCenter, QString("%1").arg(FCaught % 1000, 3, 10, QChar('0')));
    // At most three misses, from x 356 leftwards, 16 apart.
    for (int miss = 0; miss < std::min(FBroken, 3); ++miss)
        DrawEgg(Painter, QPointF(PlaneWidth - 44 - miss * 16, 32), InkColour);
    Painter.restore();
}

} // namespace qv
