#ifndef ZEF_SPIELFELD_WIDGET_H
#define ZEF_SPIELFELD_WIDGET_H

// Draws the world map gzef_karte: chequered ground in a terrain theme, the tiles'
// pictures, the player, and black over what is not revealed yet. Holds only
// pictures; all state is read from the map and the player on every draw.

#include "zef_feld.h"

#include <allegro.h>
#include <guichan/widget.hpp>

#include <cstdint>

class SpielfeldWidget : public gcn::Widget {
public:
    static constexpr int kachel_groesse = 30;
    static constexpr int AnzahlThemen = 10;

    SpielfeldWidget();
    ~SpielfeldWidget() override;
    SpielfeldWidget(const SpielfeldWidget&) = delete;
    SpielfeldWidget& operator=(const SpielfeldWidget&) = delete;

    void draw(gcn::Graphics* graphics) override;
    int getThema() const { return thema; }
    void setThema(int t) { thema = t; }

    // Theme for the seventh draw: by the UTC calendar date of time t (seconds since 1970).
    static int thema_nach_datum(int64_t t);

private:
    BITMAP* laden(const char* pfad, const char* name_fuer_pruefung);

    int thema = 0;
    Feld2D<BITMAP*> thema_bilder;
    Feld2D<int> farbe_rot, farbe_gruen, farbe_blau;
    Feld<BITMAP*> monster_bilder;
    Feld2D<BITMAP*> questitem_bilder;

    BITMAP* minime = nullptr;
    BITMAP* minime_gold = nullptr;
    BITMAP* wand = nullptr;
    BITMAP* tuer = nullptr;
    BITMAP* schluessel = nullptr;
    BITMAP* gold = nullptr;
    BITMAP* quest = nullptr;
    BITMAP* traene = nullptr;
    BITMAP* knochen = nullptr;
    BITMAP* pilz = nullptr;
    BITMAP* fell = nullptr;
    BITMAP* s_feder = nullptr;
    BITMAP* ei = nullptr;
    BITMAP* heiltr = nullptr;
    BITMAP* verztr = nullptr;
    BITMAP* sack = nullptr;
    BITMAP* sack_kaputt = nullptr;
    BITMAP* fass = nullptr;
    BITMAP* fass_kaputt = nullptr;
    BITMAP* truhe = nullptr;
    BITMAP* truhe_kaputt = nullptr;
    BITMAP* schlange = nullptr;
    BITMAP* schlange2 = nullptr;
    BITMAP* tor_auf = nullptr;
    BITMAP* tor_zu = nullptr;
};

#endif
