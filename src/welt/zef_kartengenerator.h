#ifndef ZEF_KARTENGENERATOR_H
#define ZEF_KARTENGENERATOR_H

// The world map generator: builds a world into a WeltKarte that
// zuruecksetzen has just prepared. Every random choice is a draw of ggfw_random in
// the fixed order of draws, so the same generator state, player record and hall of
// fame always give the same world.

#include "zef_karte.h"
#include "zef_feld.h"

#include <vector>

// The generator's ordered set of tiles: column first, then row; the k-th tile is
// taken in that order.
class KachelMenge {
public:
    void leeren() { kacheln.clear(); }
    bool einfuegen(const KartenPos& p);   // false when p was already in
    bool enthaelt(const KartenPos& p) const;
    int size() const { return static_cast<int>(kacheln.size()); }
    const KartenPos& an(int k) const { return kacheln[static_cast<size_t>(k)]; }
    std::vector<KartenPos>::const_iterator begin() const { return kacheln.begin(); }
    std::vector<KartenPos>::const_iterator end() const { return kacheln.end(); }

private:
    std::vector<KartenPos> kacheln;   // kept sorted
};

class KartenGenerator {
public:
    // The world goes into gzef_karte unless another map is given (tests, benchmark).
    explicit KartenGenerator(WeltKarte& karte = gzef_karte);

    // Builds the whole world. Reads gzef_aktueller_spieler and the hall of fame,
    // may set gzef_denkmal.
    void generieren();
    // Monsters placed in room 0 (left) or room 1 (right).
    int monster_im_raum(int r) const;

    // The cumulative monster table by equipment kind (0..5); generieren computes it first.
    void verteilung_berechnen();
    int verteilung_an(int k) const { return verteilung[k]; }
    // How often this generation had to mend what the unmended rules left broken or
    // endless: a cut-off part joined, a path laid by the shortest way, a retry cap run
    // out. None in seeds 0..9999 of the property test, about 5 in 100 000 worlds.
    int notloesungen() const { return notloesungen_; }

    // The dividing wall stops moving instead of reaching column 1 or 23, so the
    // player's column and the right room's last column stay open (the rules leave
    // the limit open).
    static constexpr int WandSpalteMin = 2;
    static constexpr int WandSpalteMax = AnzahlSpalten - 3;
    // Caps of loops that would otherwise be unbounded.
    static constexpr int MaxPlatzVersuche = 10000;   // draws for the chest, snake, monument
    static constexpr int MaxWegSchritte = 1000000;   // steps of one path (about 10 ms)
    // Steps of one path written to the debug log; far more than any path that ends takes.
    static constexpr int MaxGeloggteWegSchritte = 2000;

private:
    int kain(int i, int j) const;
    int kain(const KartenPos& p) const;
    void setze(int i, int j, int code);
    void setze(const KartenPos& p, int code);
    int zufallskachel(int k) const;   // checks k and the set like the rules' assertions

    int innen_zaehlen() const;
    int trennwand_bauen(int w);
    void wandzeile(int& w, int j, int& d, int& anzahl);
    int erste_wand(int j) const;    // first wall or door column of row j, from column 1
    bool links_der_wand(int i, int j) const;

    void raum_bauen(int a);
    void truhe_setzen();
    void schlange_setzen();
    bool schlangen_platz_ok(int x, int y) const;
    void graben(int e);
    bool laeufer_schritt();
    bool laeufer_neustart();
    void weg_legen(const KartenPos& start);
    bool weg_notloesung(const KartenPos& start);
    void schlange_verbinden();
    void tuer_verbinden();
    void abgeschnittenes_anbinden();
    int gegraben_ab(int v) const;   // index of the first Gegraben tile from v on, cyclic; -1 none
    void monster_setzen(int e);
    void saecke_setzen(int e);
    void denkmal_setzen();
    bool denkmal_platz_frei(int x, int y) const;   // undug and not where a walker starts
    bool denkmal_platz_ok(int x, int y) const;
    void fertigstellen();

    WeltKarte& karte;
    KachelMenge b_kacheln;
    Feld<int> verteilung;
    KartenPos tuer;
    KartenPos laeufer;
    bool tuer_verbunden = false;
    int raum = 0;
    bool denkmal_gesetzt = false;
    int monster_anzahl[2] = {0, 0};
    int notloesungen_ = 0;
};

#endif
