/*
 * Runs the bubble game's screen: it lays out two wells with names, scores and records, lets the
 * first player start alone with key 1 or pick a second player with key 2 through the player
 * selection, and drives the wells each frame. menue_zustand moves from NichtGestartet to
 * EinSpieler or ZweiSpieler and then to Vorbei. gestartet becomes true only after the bonus is
 * paid in starten, and spielLogik does nothing before that. Cursor keys steer the first well in
 * bewegen and letters steer the second in taste. beenden picks the winner, updates the record and
 * opens the result dialog.
 */
#include "zef_bubble.h"

#include "gfw_display.h"
#include "gfw_menu.h"
#include "zef_inventar.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <cstdio>

// Explicit instantiation of the screen factory for BubbleMenue.
template GfwSubMenuIfc* zef_spiel_neu<BubbleMenue>(int);

namespace {
// Y of the button row; the record labels sit two pixels above it.
const int UNTEN = 550;

// The text must hold a format for one int; snprintf cuts the result at 255 characters.
std::string formatiert(int text, int wert)
{
    char puffer[256];
    snprintf(puffer, sizeof puffer, zef_text(text), wert);
    return puffer;
}

// A caption with the key that presses the button.
std::string mit_taste(int text, const char* taste) { return std::string(zef_text(text)) + " (" + taste + ")"; }
}

BubbleMenue::BubbleMenue() : ZefMiniSpiel("src/zef_bubble_wid")
{
    BITMAP* bombe = bitmap("data/bb_bombe.png", "bombe_widget");
    BITMAP* brand = bitmap("data/bb_bong.png", "bong_widget");
    p_pfeile_image = bild("data/pfeile.png", "p_pfeile_image");
    p_wasd_image = bild("data/wasd.png", "p_wasd_image");

    // Both wells share one bomb bitmap and one fire bitmap; erster sits on the right at x 450 and
    // zweiter on the left at x 150.
    erster = std::make_unique<BubbleGameWidget>(bombe, brand);
    zweiter = std::make_unique<BubbleGameWidget>(bombe, brand);
    add(erster.get(), 450, 40);
    add(zweiter.get(), 150, 40);
    const int w = erster->getWidth();

    const Spieler& s = gzef_aktueller_spieler;
    name1.setCaption(s.name);
    name1.adjustSize();
    // Both name x values come from the well width w; with w = 200, name1 gets (2400 - 600) / 4 =
    // 450 and name2 gets (800 - 200) / 4 = 150, the wells' left edges.
    add(&name1, (2400 - 3 * w) / 4, 5);
    name2.setCaption(zef_text(TXT_BUBBLE_SPIELER2));
    name2.adjustSize();
    add(&name2, (800 - w) / 4, 5);

    pfeile_icon.setImage(p_pfeile_image);
    pfeile_icon.setSize(p_pfeile_image->getWidth(), p_pfeile_image->getHeight());
    add(&pfeile_icon, getWidth() - p_pfeile_image->getWidth() - 20, 200);
    wasd_icon.setImage(p_wasd_image);
    wasd_icon.setSize(p_wasd_image->getWidth(), p_wasd_image->getHeight());
    add(&wasd_icon, 20, 200);
    // Sized for five characters to match the "%5d" captions written in spielLogik.
    for (gcn::Label* l : {&punkte1, &punkte2}) zef_label_vorlage(*l, "00000", "    0");
    add(&punkte1, 700, 210 + p_pfeile_image->getHeight());
    add(&punkte2, 20, 210 + p_pfeile_image->getHeight());

    knopfBauen(links_knopf, TXT_BUBBLE_EIN_SPIELER);
    add(&links_knopf, 20, UNTEN);
    knopfBauen(rechts_knopf, TXT_BUBBLE_ZWEI_SPIELER);
    // Placed at 20 for now; knoepfeBeschriften moves it right of the left button.
    add(&rechts_knopf, 20, UNTEN);
    knoepfeBeschriften(mit_taste(TXT_BUBBLE_EIN_SPIELER, "1"), mit_taste(TXT_BUBBLE_ZWEI_SPIELER, "2"));
    // before a game starts nothing is paid: this way back costs nothing
    verlassenBauen(zurueck_knopf, TXT_ZURUECK_SPIEL, TXT_AUFGEBEN_BONUS);
    add(&zurueck_knopf, getWidth() - zurueck_knopf.getWidth() - 20, UNTEN);
    // until a game starts the buttons take the focus: the arrows walk them, Enter presses
    for (gcn::PressButton* k : {&links_knopf, &rechts_knopf, &zurueck_knopf}) k->setFocusable(true);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_INV_BUBBLE_REGELN_TITEL, TXT_INV_BUBBLE_REGELN);
    add(&regeln, zurueck_knopf.getX() - 20 - regeln.getWidth(), UNTEN);
    // Both start buttons need the bonus price in gold, but starten takes the payment.
    bool gold = s.gold >= ZEF_BONUS_PREIS;
    links_knopf.setEnabled(gold);
    rechts_knopf.setEnabled(gold);

    rekordZeigen(rekord1, s.bubble_rekord);
    add(&rekord1, 400, UNTEN - 2 - rekord1.getHeight());
    // Hidden until aktivieren finds a second player.
    rekordZeigen(rekord2, 0);
    add(&rekord2, 20, UNTEN - 2 - rekord2.getHeight());
    rekord2.setVisible(false);

    ende_art = EndeBleibt;
}

void BubbleMenue::knoepfeBeschriften(const std::string& links, const std::string& rechts)
{
    links_knopf.setCaption(links);
    links_knopf.adjustSize();
    rechts_knopf.setCaption(rechts);
    rechts_knopf.adjustSize();
    // Placed after the left button is resized, so captions of any length keep the 20-pixel gap.
    rechts_knopf.setX(links_knopf.getX() + links_knopf.getWidth() + 20);
}

void BubbleMenue::rekordZeigen(gcn::Label& label, int rekord)
{
    label.setCaption(formatiert(TXT_REKORD, rekord));
    label.adjustSize();
}

void BubbleMenue::aktivieren()
{
    // Once a game has started or ended, coming back to this screen changes nothing.
    if (menue_zustand != BubbleMenueZustand::NichtGestartet) return;
    Spieler& zwei = gzef_zweiter_spieler;
    // backing out of the choice after picking oneself leaves one's own name: nobody to play against
    if (zwei.name == gzef_aktueller_spieler.name) zwei = Spieler();
    // No opponent: focus goes to the one-player button, or to the back button if gold is short.
    if (zwei.name.empty()) {
        (links_knopf.isEnabled() ? links_knopf : zurueck_knopf).requestFocus();
        return;
    }
    zweiter_name = zwei.name;
    name2.setCaption(zwei.name);
    name2.adjustSize();
    // The left button now acts as back (Esc) and the right one as start (Enter); escape_knopf
    // sends Esc to the left button, so the back button is hidden.
    knoepfeBeschriften(mit_taste(TXT_ZURUECK_SPIEL, zef_text(TXT_TASTE_ESC)), mit_taste(TXT_SPIELEN, zef_text(TXT_TASTE_ENTER)));
    // Gold is checked again because it may have changed while the selection was open.
    rechts_knopf.setEnabled(gzef_aktueller_spieler.gold >= ZEF_BONUS_PREIS);
    zurueck_knopf.setVisible(false);
    escape_knopf = &links_knopf;
    rekordZeigen(rekord2, zwei.bubble_rekord);
    rekord2.setVisible(true);
    menue_zustand = BubbleMenueZustand::ZweiSpieler;
    (rechts_knopf.isEnabled() ? rechts_knopf : links_knopf).requestFocus();
}

void BubbleMenue::starten(bool zwei, long t)
{
    // the gold goes when the game really starts; without it nothing starts
    if (!zef_bonus_bezahlen()) return;
    gestartet = true;
    rechts_knopf.setEnabled(false);
    zurueck_knopf.setVisible(false);
    escape_knopf = &links_knopf;
    // the arrows and Enter belong to the wells now
    for (gcn::PressButton* k : {&links_knopf, &rechts_knopf, &zurueck_knopf}) k->setFocusable(false);
    if (gcn::FocusHandler* f = _getFocusHandler()) f->focusNone();
    erster->spiel.starten(t);
    // In a two-player game the state is already ZweiSpieler and the captions stay; only the
    // one-player path hides the second well and its labels.
    if (zwei) {
        zweiter->spiel.starten(t);
        return;
    }
    menue_zustand = BubbleMenueZustand::EinSpieler;
    knoepfeBeschriften(mit_taste(TXT_ZURUECK_SPIEL, zef_text(TXT_TASTE_ESC)), zef_text(TXT_BUBBLE_ZWEI_SPIELER));
    for (gcn::Widget* w : {static_cast<gcn::Widget*>(zweiter.get()), static_cast<gcn::Widget*>(&name2),
                           static_cast<gcn::Widget*>(&wasd_icon), static_cast<gcn::Widget*>(&punkte2),
                           static_cast<gcn::Widget*>(&rekord2)})
        w->setVisible(false);
}

void BubbleMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &links_knopf) {
        // In every later state the left button means leaving.
        if (menue_zustand == BubbleMenueZustand::NichtGestartet) starten(false, jetzt());
        else verlassenGedrueckt();
    } else if (q == &rechts_knopf) {
        if (menue_zustand == BubbleMenueZustand::NichtGestartet) {
            // The second player is cleared and the choice flag is set before the selection opens;
            // aktivieren reads the result when this screen returns.
            gzef_zweiter_spieler = Spieler();
            gzef_zweiter_spieler_wahl = true;
            // the selection comes back here; the world and the shop below stay as they are
            ggfw_menu_handler.callMenuOnTop(ZEF_SPIELERMENUE);
        } else if (menue_zustand == BubbleMenueZustand::ZweiSpieler && !gestartet) {
            starten(true, jetzt());
        }
    }
}

void BubbleMenue::gehen()
{
    // Cleared so no later screen inherits this opponent.
    gzef_zweiter_spieler = Spieler();
    zurueck();
}

bool BubbleMenue::spielt() const
{
    // False before the start, while the result runs and after Vorbei, so the keys go back to the
    // buttons.
    return gestartet && !ergebnis_laeuft &&
           (menue_zustand == BubbleMenueZustand::EinSpieler || menue_zustand == BubbleMenueZustand::ZweiSpieler);
}

void BubbleMenue::enter()
{
    // During play Enter drops the first well's piece; while a two-player game waits it presses
    // start.
    if (spielt()) erster->spiel.fallenLassen();
    else if (menue_zustand == BubbleMenueZustand::ZweiSpieler && !gestartet) rechts_knopf.pressIfEnabled();
}

bool BubbleMenue::bewegen(Richtung r)
{
    // before and after a game the arrows walk the buttons
    if (!spielt()) return false;
    BubbleSpiel& s = erster->spiel;
    switch (r) {
    case RichtungLinks: s.links(); break;
    case RichtungRechts: s.rechts(); break;
    case RichtungOben: s.drehen(); break;
    // Down, and any other direction, drops the piece.
    default: s.fallenLassen(); break;
    }
    return true;
}

bool BubbleMenue::taste(int key)
{
    BubbleSpiel& s = zweiter->spiel;
    // The letters move the second well only in a running two-player game, but they are still
    // reported as handled.
    bool zwei = spielt() && menue_zustand == BubbleMenueZustand::ZweiSpieler;
    bool vorher = menue_zustand == BubbleMenueZustand::NichtGestartet;
    switch (key) {
    // pressIfEnabled's result tells whether the key was used.
    case '1': return vorher && links_knopf.pressIfEnabled();
    case '2': return vorher && rechts_knopf.pressIfEnabled();
    case 'a': case 'A': case 'q': case 'Q': if (zwei) s.links(); return true;
    case 'd': case 'D': if (zwei) s.rechts(); return true;
    case 'w': case 'W': case 'z': case 'Z': if (zwei) s.drehen(); return true;
    case 's': case 'S': if (zwei) s.fallenLassen(); return true;
    default: return false;
    }
}

void BubbleMenue::spielLogik(long t)
{
    if (!gestartet || menue_zustand == BubbleMenueZustand::Vorbei) return;
    bool zwei = menue_zustand == BubbleMenueZustand::ZweiSpieler;
    BubbleSpiel& a = erster->spiel;
    BubbleSpiel& b = zweiter->spiel;
    // The summed points are taken before the steps, so any gain in either well plays the sound
    // once per frame.
    const int punkte = a.punkte + b.punkte;
    a.schritt(t);
    if (zwei) b.schritt(t);
    if (a.punkte + b.punkte > punkte) zef_klang(KlangBlase);
    // a bomb earned goes into the well's next triple and drops the other's triples at once
    if (a.bombeAbholen() && zwei) b.angreifen();
    if (zwei && b.bombeAbholen()) a.angreifen();
    char text[16];
    snprintf(text, sizeof text, "%5d", a.punkte);
    // The caption is set only when the text changed.
    if (punkte1.getCaption() != text) punkte1.setCaption(text);
    snprintf(text, sizeof text, "%5d", b.punkte);
    if (punkte2.getCaption() != text) punkte2.setCaption(text);
    if (a.vorbei() || (zwei && b.vorbei())) beenden(t);
}

void BubbleMenue::beenden(long t, bool aufgegeben)
{
    // a game given up has no winner: the player who paid keeps points and record
    bool zwei = menue_zustand == BubbleMenueZustand::ZweiSpieler && !aufgegeben;
    // with two players the one whose well is not full wins, and gets 2000 points first
    bool sieger_zweiter = zwei && erster->spiel.vorbei();
    BubbleSpiel& sieger = sieger_zweiter ? zweiter->spiel : erster->spiel;
    if (zwei) sieger.gewinnen();
    Spieler& s = sieger_zweiter ? gzef_zweiter_spieler : gzef_aktueller_spieler;
    std::string name = sieger_zweiter ? zweiter_name : gzef_aktueller_spieler.name;
    // The result is measured against the winner's own record.
    ZefErgebnis e = sieger.ergebnis(s.bubble_rekord);
    std::string meldung = formatiert(TXT_BUBBLE_ENDE, sieger.punkte);
    if (e.rekord != REKORD_KEINER) meldung += zef_text(TXT_BUBBLE_REKORD_NEU);
    char titel[256];
    if (zwei) snprintf(titel, sizeof titel, zef_text(TXT_BUBBLE_SIEGER), name.c_str());
    else snprintf(titel, sizeof titel, "%s", zef_text(TXT_BUBBLE_ENDE_TITEL));
    spielBeenden(e, t, sieger_zweiter);
    // The record label is filled after spielBeenden.
    rekordZeigen(sieger_zweiter ? rekord2 : rekord1, s.bubble_rekord);
    char text[16];
    snprintf(text, sizeof text, "%5d", sieger.punkte);
    (sieger_zweiter ? punkte2 : punkte1).setCaption(text);
    menue_zustand = BubbleMenueZustand::Vorbei;
    // Cleared only after the winner's name and record were used above.
    gzef_zweiter_spieler = Spieler();
    ergebnisDialog(titel, meldung);
}
