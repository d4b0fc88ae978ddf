#ifndef ZEF_TEILERLABYRINTH_H
#define ZEF_TEILERLABYRINTH_H

// The divisor labyrinth: a winding path of multiples of a divisor leads from an
// opening in the top border to a chest; every tile beside the path is walled in
// by numbers the divisor does not divide.

#include "zef_main.h"
#include "zef_minispiel.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <set>
#include <utility>

enum LabZustand { LabFrei = 0, LabRand = 1, LabGesperrt = 2, LabTruhe = 3, LabWeg = 4 };

struct LabZelle {
    int zahl = 0;
    int zustand = LabFrei;
};

class LabModell {
public:
    static constexpr int Spalten = 19;
    static constexpr int Zeilen = 13;
    // Failed paths before the next dead end is taken as the end anyway.
    static constexpr int MaxFehlversuche = 100000;

    LabModell();
    // The divisor for a tile that stored class stufe (-1 none); one or two draws, then one.
    void teiler_waehlen(int helm, int tempo, int stufe);
    void rand_setzen();
    void weg_erzeugen(int helm);
    void nummerieren(int helm);

    static int klasse_von(int a);
    static const std::vector<int>& teiler_der_klasse(int k);

    Feld2D<LabZelle> zelle;
    int x = 0, y = 0;             // walking position while the path is laid
    int truhe_x = 0, truhe_y = 0;
    int weglaenge = 0;
    int ziel = 0;
    int start_spalte = 0;
    int teiler = 2;
    int klasse = 0;
    bool fertig = false;

private:
    bool schritt();
    void innen_leeren();
};

// A board tile: its number on a coloured ground.
class LabFeldLabel : public gcn::Label {
public:
    void draw(gcn::Graphics* graphics) override;
    void setGrund(const gcn::Color& c, bool an) { grund = c; mit_grund = an; }
    bool hatGrund() const { return mit_grund; }
    const gcn::Color& getGrund() const { return grund; }

private:
    gcn::Color grund;
    bool mit_grund = false;
};

class LabMenue : public ZefMiniSpiel, public gcn::MouseListener {
public:
    LabMenue();

    void action(const gcn::ActionEvent& event) override;
    void mouseReleased(gcn::MouseEvent& event) override;

    // for tests and the screens tool
    const LabModell& modell() const { return lab; }
    int getPhase() const { return phase; }
    int getFehler() const { return fehler; }
    int getSpalte() const { return fx; }
    int getZeile() const { return fy; }
    bool istRot(int x, int y) const { return rote.count({x, y}) > 0; }
    const LabFeldLabel& feld(int x, int y) const { return felder(x, y); }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    void enter() override;
    bool trank() override;
    bool bewegen(Richtung richtung) override;

private:
    void neuesLabyrinth();
    void betreten();
    void auswerten(long jetzt);

    LabModell lab;
    int fx = 0, fy = 0;
    int fehler = 0;
    std::set<std::pair<int, int>> rote;   // column first, then row
    int phase = 0;
    bool helm_geaendert = false;
    bool trank_benutzt = false;
    long start_zeit = 0;
    double zeit_pro_feld = 0;

    gcn::Image* p_minime_image;
    gcn::Image* p_minime_bong_image;
    gcn::Image* p_truhe_image;
    gcn::Image* p_truhe_win_image;
    gcn::Image* p_helm_image;
    gcn::Image* p_key_image;
    gcn::Image* p_monster_image;
    gcn::Image* p_heiltrank_image;

    gcn::Container brett;
    Feld2D<LabFeldLabel> felder;
    gcn::Icon bong_icon, truhe_icon, trank_icon, key_icon;
    gcn::PressButton haupt, regeln;
    gcn::Label countdown, trank_zahl, teiler_text, teiler_label;
};

#endif
