#ifndef ZEF_BUBBLE_H
#define ZEF_BUBBLE_H

// The bubble game's screen: one well for one player, or two wells for two players at
// one keyboard (the cursor keys on the right, the letters on the left). A bonus game
// bought in the inventory; the rules of a well live in BubbleSpiel.

#include "zef_bubble_widget.h"
#include "zef_minispiel.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <memory>
#include <string>

enum class BubbleMenueZustand { NichtGestartet = 0, EinSpieler = 1, ZweiSpieler = 2, Vorbei = 3 };

class BubbleMenue : public ZefMiniSpiel {
public:
    BubbleMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    BubbleMenueZustand zustand() const { return menue_zustand; }
    bool laeuft() const { return gestartet; }
    BubbleGameWidget& erstesBrett() { return *erster; }
    BubbleGameWidget& zweitesBrett() { return *zweiter; }
    gcn::PressButton& linkerKnopf() { return links_knopf; }
    gcn::PressButton& rechterKnopf() { return rechts_knopf; }
    gcn::PressButton& zurueckKnopf() { return zurueck_knopf; }
    const gcn::Label& punkteLabel(bool zweiter_spieler) const { return zweiter_spieler ? punkte2 : punkte1; }
    const gcn::Label& rekordLabel(bool zweiter_spieler) const { return zweiter_spieler ? rekord2 : rekord1; }
    const gcn::Label& nameLabel(bool zweiter_spieler) const { return zweiter_spieler ? name2 : name1; }

protected:
    // Each time the screen becomes current: back from the player selection with a
    // second player, the two-player game waits for its start.
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;
    bool bewegen(Richtung r) override;
    // 1 and 2 before a game; the second player's letters a, d, w, s (and z, q for French keyboards).
    bool taste(int key) override;
    bool spielLaeuft() const override { return spielt(); }
    void aufgeben() override { beenden(jetzt(), true); }
    // Back before or after a game: the second player is forgotten.
    void gehen() override;

private:
    bool spielt() const;
    void starten(bool zwei, long jetzt);
    void beenden(long jetzt, bool aufgegeben = false);
    void rekordZeigen(gcn::Label& label, int rekord);
    // New captions for the two buttons; the right one keeps 20 pixels from the left one.
    void knoepfeBeschriften(const std::string& links, const std::string& rechts);

    BubbleMenueZustand menue_zustand = BubbleMenueZustand::NichtGestartet;
    bool gestartet = false;
    std::unique_ptr<BubbleGameWidget> erster, zweiter;   // cursor keys; letters
    gcn::Image* p_pfeile_image;
    gcn::Image* p_wasd_image;
    gcn::Icon pfeile_icon, wasd_icon;
    gcn::Label name1, name2, punkte1, punkte2, rekord1, rekord2;
    gcn::PressButton links_knopf, rechts_knopf, zurueck_knopf, regeln;
    std::string zweiter_name;   // kept for the end when the second player is cleared
};

#endif
