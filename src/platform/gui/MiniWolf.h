#pragma once

#include <QPainter>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

// The toy of the about box: a wolf on a pocket game's liquid-crystal screen catches the
// eggs that roll down four slopes, two on each side. It plays by itself.

namespace qv {

class TMiniWolf {
public:
    // Steps an egg takes from the henhouse to the end of its slope; at the last step it
    // falls into the basket or breaks.
    static constexpr int SlopeSteps = 5;

    struct TEgg {
        int Slope = 0;  // 0 upper left, 1 lower left, 2 upper right, 3 lower right
        int Step = 0;
    };

    // Every egg rolls one step; an egg at the end of its slope is caught when the basket
    // is there, otherwise it breaks. Now and then a new egg starts; the wolf then turns
    // to the slope whose egg is nearest its end.
    void Tick();
    // Draws the screen into Area.
    void Paint(QPainter& Painter, const QRect& Area) const;

    int Caught() const { return FCaught; }
    int Broken() const { return FBroken; }
    int Basket() const { return FBasket; }
    const std::vector<TEgg>& Eggs() const { return FEggs; }

private:
    int NextRandom(int Range);

    std::vector<TEgg> FEggs;
    int FBasket = 0;
    int FCaught = 0;
    int FBroken = 0;
    int FTicks = 0;
    // The slope where an egg has just broken, -1 for none; shown for a few ticks.
    int FBrokenSlope = -1;
    int FBrokenTicks = 0;
    std::uint32_t FSeed = 0x2545F491u;
};

} // namespace qv
