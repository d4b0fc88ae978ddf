#ifndef ZEF_WALL_H
#define ZEF_WALL_H

// The number wall's screen: a playing area tiled with bricks, the wall's numbers and
// fields on them, and the glupsch behind them. The rules live in WallSpiel.

#include "gui/gfw_style.h"
#include "zef_minispiel.h"
#include "zef_wall_regeln.h"

#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

class WallMenue : public ZefMiniSpiel {
public:
    static constexpr int FeldX = 25;   // the playing area on the screen
    static constexpr int FeldY = 20;
    static constexpr int FeldBreite = 750;
    static constexpr int FeldHoehe = 500;

    WallMenue();

    void action(const gcn::ActionEvent& event) override;
    void keyPressed(gcn::KeyEvent& event) override;

    // The centre of brick l of wall row k in the playing area; the row stands on brick row k + 1.
    static int mitteX(int groesse, int k, int l);

    // for tests and the screens tool
    const WallSpiel& spiel() const { return wall; }
    WallPhase getPhase() const { return wall.phase; }
    ZefZahlFeld& feld(int k, int l) { return felder[k][l]; }
    const gcn::Label& zahl(int k, int l) const { return zahlen[k][l]; }
    const gcn::Label& art() const { return art_label; }
    const gcn::Icon& stein(int i, int j) const { return steine[i][j]; }
    const gcn::Icon& glupschIcon() const { return glupsch_icon; }
    const gcn::Icon& augeIcon() const { return auge_icon; }
    const gcn::Icon& handIcon() const { return hand_icon; }
    const gcn::Container& spielfeld() const { return feld_container; }
    gcn::PressButton& hauptKnopf() { return haupt; }
    gcn::PressButton& wegKnopf() { return weg; }
    // The open brick whose field has the keyboard; false when none has.
    bool fokus(int& k, int& l) const;

protected:
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    void enter() override;
    bool taste(int key) override;
    bool bewegen(Richtung richtung) override;

private:
    bool felderLesen();
    WallEintraege eintraege() const;
    void wandZeigen();
    void zeigen();
    void pruefen();
    void beenden();
    bool tippbar() const;
    void fokusSetzen(int k, int l);
    void tabben(int schritt);

    WallSpiel wall;

    gcn::Image* p_wall_image;
    gcn::Image* p_glupsch_image;
    gcn::Image* p_glupsch_gew_image;
    gcn::Image* p_glupsch_auge_image;
    gcn::Image* p_glupschhand_image;
    gcn::Image* p_glupschhand_oben_image;

    gcn::Container feld_container;
    gcn::Icon glupsch_icon, auge_icon, hand_icon;
    gcn::Icon steine[Glupsch::Zeilen][Glupsch::Spalten];
    gcn::Label zahlen[ZahlenMauer::MaxGroesse][ZahlenMauer::MaxGroesse];
    ZefZahlFeld felder[ZahlenMauer::MaxGroesse][ZahlenMauer::MaxGroesse];
    gcn::PressButton haupt, regeln, weg;
    gcn::Label art_label;   // plus or minus wall, and what that means
    bool wand_gezeigt = false;
};

#endif
