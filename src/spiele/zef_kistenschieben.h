#ifndef ZEF_KISTENSCHIEBEN_H
#define ZEF_KISTENSCHIEBEN_H

// The boxes game: boxes numbered 1 to N are pushed out through the exit in the
// right wall in counting order. The amulet counter sets how many boxes and walls.

#include "zef_main.h"
#include "zef_minispiel.h"

#include <allegro.h>
#include <guichan/widget.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

#include <cstdint>
#include <vector>

enum KistenFeld { KBoden = 0, KAusgang = 10, KWand = 11, KSpieler = 12 };

struct KistenPos {
    int16_t x = 0, y = 0;
};

class KistenPuzzle {
public:
    // Level and layout from the amulet counter; the table's draws come first.
    void stufe_waehlen(int amulette);
    // Builds walls, exit, player and boxes; draws for the gaps, then for the boxes.
    void bauen();
    // One step of the figure; jetzt in milliseconds. Answers whether anything moved.
    bool bewegen(int dx, int dy, long jetzt);
    // Puts the boxes still inside back on their starts and the figure on (1, 1).
    void zuruecksetzen();
    // Tenths of a second per box so far.
    int zeit_pro_kiste(long jetzt) const;
    // The won game's rules for the amulet and the average; draws as the rules say.
    void auswerten(int& amulette, int& schnitt);

    int feld(int x, int y) const { return f(x, y); }
    bool geloest() const { return naechste > n; }

    int w = 11, h = 11;
    int n = 4;
    int waende = 0, abstand = 0, erste_spalte = 0;
    int naechste = 1;
    KistenPos spieler;
    std::vector<KistenPos> starts;
    long start_zeit = 0, end_zeit = 0;
    int rueckstellungen = 0;
    bool amulett = false;
    bool draussen = false;
    Feld2D<int> f;
};

// Searches a way to push every box out in order; false when none is found within the limit.
bool zef_kisten_loesbar(const KistenPuzzle& p, long max_zustaende = 20000);
// The figure's steps of one way to win (0 right, 1 left, 2 down, 3 up); empty when none found.
std::vector<int> zef_kisten_loesung(const KistenPuzzle& p, long max_zustaende = 20000);

// Builds the puzzle, drawing again while no way out is found; false when it had to give up.
bool zef_kisten_bauen(KistenPuzzle& p);

class KistenWidget : public gcn::Widget {
public:
    KistenWidget(KistenPuzzle& p, BITMAP* const bilder[13]);
    void draw(gcn::Graphics* graphics) override;
    int kachel() const { return groesse; }

private:
    KistenPuzzle& puzzle;
    BITMAP* const* bilder;
    int groesse;
};

class KistenMenue : public ZefMiniSpiel {
public:
    KistenMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    KistenPuzzle& puzzle() { return p; }
    gcn::ImageButton& trankKnopf() { return trank_knopf; }

protected:
    void spielLogik(long jetzt) override;
    bool trank() override;
    bool bewegen(Richtung richtung) override;

private:
    KistenPuzzle p;
    BITMAP* bilder[13];
    KistenWidget* feld = nullptr;
    gcn::PressButton verlassen, regeln;
    gcn::FadingImageButton trank_knopf;
    gcn::Label zeit, trank_zahl;
    gcn::Icon amulett_icon;
    bool ausgewertet = false;
};

#endif
