#ifndef ZEF_JUWEL_H
#define ZEF_JUWEL_H

// The jewel game's screen: the board of 21 x 15 items, the score, the bomb and the
// star with their charges, the hourglass of a running cascade, the glass left and the
// five-minute clock. A bonus game bought in the inventory; the rules live in JuwelSpiel.

#include "zef_juwel_regeln.h"
#include "zef_minispiel.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <memory>
#include <vector>

// The board: items over column stripes, glass on top, the keyboard cursor.
class JuwelGameWidget : public ZefGitterBrett {
public:
    static constexpr int Kachel = 30;

    // bilder: the seven items and the explosion, each Kachel square; clicks happen at
    // the game's time, which the screen keeps.
    JuwelGameWidget(JuwelSpiel& spiel, BITMAP* const bilder[8], BITMAP* glas, const ZefMiniSpiel& screen);
    ~JuwelGameWidget() override;
    JuwelGameWidget(const JuwelGameWidget&) = delete;
    JuwelGameWidget& operator=(const JuwelGameWidget&) = delete;

    // Space or Enter: the cell under the keyboard cursor, as a click would.
    void amCursorWaehlen();

protected:
    void zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int x, int y) override;
    void zelleGeklickt(int i, int j) override;

private:
    JuwelSpiel& spiel;
    const ZefMiniSpiel& screen;
    // Every cell as it looks on its stripe, item (or nothing) and glass blended once:
    // [light or dark stripe][kind 0 to 8][glass]. A frame then only copies tiles.
    BITMAP* kacheln[2][JuwelLeer + 1][2] = {};
};

class JuwelMenue : public ZefMiniSpiel, public gcn::MouseListener {
public:
    JuwelMenue();
    ~JuwelMenue() override;

    // Releases on the bomb and star icons arm them.
    void mouseReleased(gcn::MouseEvent& event) override;

    // for tests and the screens tool
    JuwelSpiel& spiel() { return juwel; }
    JuwelGameWidget& brett() { return *brett_widget; }
    bool bezahlt() const { return gold_genommen; }
    long startZeit() const { return start_zeit; }
    const gcn::Label& punkteLabel() const { return punkte_label; }
    const gcn::Label& zeitLabel() const { return zeit_label; }
    const gcn::Label& glasLabel() const { return glas_label; }
    const gcn::Label& bombenLabel() const { return bomben_label; }
    const gcn::Label& sternLabel() const { return stern_label; }
    const gcn::Label& rekordLabel() const { return rekord_label; }
    const gcn::Icon& bombenIcon() const { return bomben_icon; }
    const gcn::Icon& sternIcon() const { return stern_icon; }
    const gcn::Icon& sanduhr() const { return sanduhr_icon; }
    bool bombeAktivGezeigt() const { return bomben_icon.getImage() == p_bombe_aktiv_image; }
    bool sternAktivGezeigt() const { return stern_icon.getImage() == p_stern_aktiv_image; }
    gcn::PressButton& verlassenKnopf() { return verlassen; }
    gcn::PressButton& regelnKnopf() { return regeln; }

protected:
    // The first activation starts the game and takes its gold.
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;
    // Space selects, as Enter does; there is no potion here.
    bool trank() override;
    bool bewegen(Richtung r) override;
    // b arms the bomb, s the star.
    bool taste(int key) override;
    // A paid game that runs is given up only after a question, and it ends as if its
    // time were up: the board shows, a beaten record stays.
    bool spielLaeuft() const override { return gold_genommen && !beendet; }
    void aufgeben() override { beenden(jetzt()); }

private:
    void zeigen(long jetzt);
    void beenden(long jetzt);
    void zahl(gcn::Label& label, const char* format, int wert);
    // A charge as "12 / 25": how far it has come against its target.
    void ladung(gcn::Label& label, int wert, int ziel);

    JuwelSpiel juwel;
    std::unique_ptr<JuwelGameWidget> brett_widget;
    std::vector<BITMAP*> verkleinerte;   // item pictures fitted to the tile
    long start_zeit = 0;
    bool gold_genommen = false;
    bool beendet = false;

    gcn::Image* p_bombe_image;
    gcn::Image* p_bombe_aktiv_image;
    gcn::Image* p_stern_image;
    gcn::Image* p_stern_aktiv_image;
    gcn::Image* p_sanduhr_image;
    gcn::Image* p_glas_image;

    gcn::PressButton verlassen, regeln;
    gcn::Label rekord_label, punkte_label, bomben_label, stern_label, zeit_label, glas_label;
    gcn::Icon bomben_icon, stern_icon, sanduhr_icon, glas_icon;
};

#endif
