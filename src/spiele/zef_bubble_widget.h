#ifndef ZEF_BUBBLE_WIDGET_H
#define ZEF_BUBBLE_WIDGET_H

// One well of the bubble game: the rules of BubbleSpiel drawn as coloured bubbles over
// column stripes, with the falling triple. Each colour carries a small sign of its own,
// so children who do not see every colour can still tell the bubbles apart.

#include "zef_bubble_regeln.h"
#include "zef_spiel_teile.h"

#include <allegro.h>

class BubbleGameWidget : public ZefGitterBrett {
public:
    static constexpr int Zelle = 19;
    static constexpr int Radius = 9;

    // bombe and brand: the pictures of a bomb and of its burning area.
    BubbleGameWidget(BITMAP* bombe, BITMAP* brand);
    ~BubbleGameWidget() override;
    BubbleGameWidget(const BubbleGameWidget&) = delete;
    BubbleGameWidget& operator=(const BubbleGameWidget&) = delete;

    BubbleSpiel spiel;

protected:
    void zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int x, int y) override;
    void obenZeichnen(gcn::AlphaGraphics* g) override;

private:
    void steinZeichnen(gcn::AlphaGraphics* g, int art, int spalte, int zeile);

    // Every kind (colours, bomb, fire) as it looks on a light or a dark stripe.
    BITMAP* kacheln[2][BubbleLeer] = {};
};

#endif
