/*
 * Runs the world screen: it generates a new world, walks the player by arrow key and turns the
 * tile stepped on into a sound, a dialog or a call of a mini-game menu. begegnung sets the flags
 * spiel_laeuft, monster_spiel and schlangen_spiel before leaving for a game. When the screen is
 * shown again, getTopWidget runs auswerten, which reads gzef_spiel_ergebnis and decides loot, the
 * key, the snake or a broken object. logic removes broken objects after a few seconds and drives
 * ZefWeltFreiTafel, the overlay that celebrates a freed world and then returns to the main menu.
 */
#include "zef_start.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_aufgaben_hook.h"
#include "zef_karte.h"
#include "zef_klang.h"
#include "zef_kartengenerator.h"
#include "zef_oberflaeche.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/focushandler.hpp>
#include <guichan/key.hpp>

#include <cstdio>
#include <ctime>
#include <string>

// Set when the player steps onto an open gate and cleared by the next logic call, which starts the
// celebration.
bool gzef_welt_fertig = false;

// Returns the menu id of the game behind a tile code, or 0 for a code that has no game.
int zef_spiel_fuer_inhalt(int code)
{
    switch (code) {
    case MonsterBurg: return ZEF_BURG;
    case MonsterLab: return ZEF_LABYRINTH;
    case MonsterWall: return ZEF_WALL;
    case MonsterPilz: return ZEF_PILZ;
    case MonsterClock: return ZEF_UHR;
    case MonsterClock2: return ZEF_UHRTURM;
    case MonsterBruch: return ZEF_BRUCH;
    case Truhe: return ZEF_CODEKNACK;
    case Sack: return ZEF_SEIL;
    case Fass: return ZEF_KISTEN;
    case SchlangeSchlaeft: return ZEF_SCHLANGE;
    default: return 0;
    }
}

namespace {

// A titel of 0 leaves the dialog without a title.
void hinweis(int titel, int text, const gcn::Color& farbe)
{
    auto* d = new GfwDialog(titel ? zef_text(titel) : "", zef_text(text), zef_text(TXT_OK));
    d->setColor(farbe);
    ggfw_game_loop->showDialog(d);
}

}

ZefAufgebenDialog::ZefAufgebenDialog()
    : GfwDialog("", zef_text(TXT_WELT_VERLASSEN_FRAGE), zef_text(TXT_WELT_VERLASSEN), zef_text(TXT_WEITERSPIELEN))
{
    setColor(gcn::Color(130, 130, 130));
}

// Leaving the world goes straight to the main menu; nothing of the world is kept on this screen.
void ZefAufgebenDialog::onButton1()
{
    ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
}

// Each construction generates a fresh world and stores the player. It also counts the monsters of
// rooms 0 and 1, which auswerten uses to tell when a room is cleared.
StartMenue::StartMenue()
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ggfw_settings.back_color);
    setOpaque(true);
    addMouseListener(this);

    karte_widget.setBaseColor(gcn::Color(216, 208, 176));
    add(&karte_widget, 25, 20);

    int x = 20;
    // the arrows walk; Escape, i and q press these, and each shows its key; Tab reaches them too
    const std::string tasten[3] = {zef_text(TXT_TASTE_ESC), "I", "Q"};
    const int texte[3] = {TXT_WELT_VERLASSEN, TXT_INVENTAR, TXT_QUESTS};
    gcn::PressButton* knoepfe[3] = {&aufgeben, &inventar, &quests};
    for (int k = 0; k < 3; ++k) {
        gcn::PressButton* b = knoepfe[k];
        b->setCaption(std::string(zef_text(texte[k])) + " (" + tasten[k] + ")");
        b->adjustSize();
        b->setBaseColor(ggfw_settings.button_color);
        b->addActionListener(this);
        add(b, x, 550);
        // The buttons sit in one row, 20 pixels apart, each as wide as its caption needs.
        x += b->getWidth() + 20;
    }
    // The quest button works only while a quest runs; logic refreshes this every frame.
    quests.setEnabled(gzef_aktueller_spieler.laufende_quests >= 0);

    p_minime_image = gcn::Image::load("data/minime.png", true);
    minime_icon.setImage(p_minime_image);
    minime_icon.setSize(p_minime_image->getWidth(), p_minime_image->getHeight());
    add(&minime_icon, 20, 460);
    name_label.setCaption(gzef_aktueller_spieler.name);
    name_label.adjustSize();
    add(&name_label, 20 + minime_icon.getWidth(), 460);
    p_schluessel_image = gcn::Image::load("data/schluessel_zimmer.png", true);
    if (!p_schluessel_image) gfw_assert_fail(__FILE__, __LINE__, "p_schluessel_image");
    schluessel_icon.setImage(p_schluessel_image);
    schluessel_icon.setSize(p_schluessel_image->getWidth(), p_schluessel_image->getHeight());
    add(&schluessel_icon, name_label.getX() + name_label.getWidth() + 40, 460);
    // The key icon shows only between the key dropping in auswerten and the door using it up in
    // begegnung.
    schluessel_icon.setVisible(false);
    add(&welt_frei);

    KartenGenerator gen;
    gen.generieren();
    spieler_speichern();
    restmonster = gen.monster_im_raum(0);
    restmonster_raum2 = gen.monster_im_raum(1);
    (void)H;
}

StartMenue::~StartMenue()
{
    delete p_minime_image;
    delete p_schluessel_image;
}

// Removes a broken object left by a lost game at once, instead of waiting for the timer in logic.
void StartMenue::wegMitKaputtem()
{
    if (kaputt_seit <= 0) return;
    kaputt_seit = 0;
    gzef_karte.objekt_nach_spiel();
}

void StartMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    // while the freed world is celebrated, a key only ends the moment
    if (welt_frei.laeuft()) {
        event.consume();
        if (welt_frei.tasteBeendet(gfw_clock_ms())) ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        return;
    }
    // Keys that do not walk leave code as Boden, which begegnung ignores and which is still stored
    // as the last tile content.
    int code = Boden;
    // a step is the arrow's whole use here: the focus does not wander off with it, and a
    // ring left by Tab or a click goes, so the eye stays on the map
    if (key == gcn::Key::LEFT || key == gcn::Key::RIGHT || key == gcn::Key::UP || key == gcn::Key::DOWN)
        if (gcn::FocusHandler* f = _getFocusHandler()) f->focusNone();
    switch (key) {
    case gcn::Key::LEFT: code = gehen(RichtungLinks); event.consume(); break;
    case gcn::Key::RIGHT: code = gehen(RichtungRechts); event.consume(); break;
    case gcn::Key::UP: code = gehen(RichtungOben); event.consume(); break;
    case gcn::Key::DOWN: code = gehen(RichtungUnten); event.consume(); break;
    case gcn::Key::ESCAPE: aufgeben.pressIfEnabled(); break;
    case 'i': inventar.pressIfEnabled(); break;
    case 'q': quests.pressIfEnabled(); break;
    default: GfwSubMenuIfc::keyPressed(event); break;
    }
    gfw_debug(1, 4, "Kachelinhalt %2d ", code);
    gzef_letzter_kachelinhalt = code;
    begegnung(code);
}

// The position, gold and loot count are taken before the step, so the sound can be chosen by what
// changed. Gold beats a find, a find beats a plain step, and a bump sounds only when the player
// did not move and the code is Boden, Wand or TorZu. Stepping onto gold moves the player and
// raises gold, so only KlangGold plays.
int StartMenue::gehen(int richtung)
{
    const KartenPos vorher = gzef_karte.pos;
    const int gold = gzef_aktueller_spieler.gold;
    const size_t beute = gzef_karte.beute.size();
    int code = gzef_karte.gehe(richtung);
    // a step, something picked up, or a bump is heard at once; what opens is heard in begegnung
    if (gzef_aktueller_spieler.gold > gold)
        zef_klang(KlangGold);
    else if (gzef_karte.beute.size() < beute)
        zef_klang(KlangFund);
    else if (gzef_karte.pos != vorher)
        zef_klang(KlangSchritt);
    else if (code == Boden || code == Wand || code == TorZu)
        zef_klang(KlangAnstossen);
    return code;
}

// The flags are set before callMenu, because the game runs in another menu and auswerten only
// learns what was played from them when this screen returns.
void StartMenue::begegnung(int code)
{
    switch (code) {
    case Truhe:
    case Sack:
    case Fass:
        zef_klang(KlangOeffnen);
        wegMitKaputtem();
        spiel_laeuft = true;
        ggfw_menu_handler.callMenu(zef_spiel_fuer_inhalt(code));
        break;
    case MonsterBurg:
    case MonsterLab:
        wegMitKaputtem();
        monster_spiel = spiel_laeuft = true;
        ggfw_menu_handler.callMenu(zef_spiel_fuer_inhalt(code));
        break;
    case MonsterWall:
    case MonsterPilz:
    case MonsterClock:
    case MonsterClock2:
    case MonsterBruch:
        // Does the same as wegMitKaputtem, inline.
        if (kaputt_seit > 0) {
            kaputt_seit = 0;
            gfw_debug(1, 4, "bin auf Feld %2d 2d", static_cast<int>(kaputt_seit));
            gzef_karte.objekt_nach_spiel();
        }
        monster_spiel = spiel_laeuft = true;
        ggfw_menu_handler.callMenu(zef_spiel_fuer_inhalt(code));
        break;
    case Denkmal:
        denkmalZeigen();
        break;
    case SchlangeSchlaeft:
        // Above debug level 1 the snake counts as awake from the first touch.
        if (ggfw_settings.debug_enable > 1) schlange_wach = true;
        if (schlange_wach) {
            monster_spiel = spiel_laeuft = schlangen_spiel = true;
            ggfw_menu_handler.callMenu(ZEF_SCHLANGE);
        } else {
            zef_klang(KlangAnstossen);
        }
        break;
    case Tuer: {
        // With a key, or above debug level 1, the door is used. The key is given back, the next
        // room starts and restmonster is reset to the monster count of room 2.
        const bool auf = gzef_karte.hat_schluessel() || ggfw_settings.debug_enable > 1;
        zef_klang(auf ? KlangOeffnen : KlangAnstossen);
        if (auf) {
            gzef_karte.schluessel_abgeben();
            gfw_debug(1, 4, "handlekey Schluessel %d", gzef_karte.hat_schluessel() ? 1 : 0);
            schluessel_icon.setVisible(false);
            gzef_karte.objekt_nach_spiel();
            // raum tells auswerten whether the last monster of a room should drop the key (room 0)
            // or wake the snake.
            ++raum;
            restmonster = restmonster_raum2;
        }
        break;
    }
    case TorAuf:
        gzef_welt_fertig = true;
        break;
    default:
        break;
    }
}

// Each set bit b of the memorial's quests adds the quest name text TXT_QUEST_NAME + 10·b. For
// example, quests 5 sets bits 0 and 2 and lists the names at offsets 0 and 20. A date that cannot
// be converted uses the text without a date.
void StartMenue::denkmalZeigen()
{
    const Unsterblicher& d = gzef_denkmal;
    char titel[512];
    snprintf(titel, sizeof titel, zef_text(TXT_DENKMAL_TITEL), d.name.c_str());
    std::string liste = d.name;
    if (d.quests != 0) {
        liste += ", ";
        liste += zef_text(TXT_DENKMAL_QUESTS);
        for (int b = 0; b < 8; ++b)
            if (d.quests & (1 << b)) liste += std::string(" ") + zef_text(TXT_QUEST_NAME + 10 * b);
        liste += ",";
    }
    char text[2048];
    int tag, monat, jahr;
    if (gfw_calendar_date(d.datum, tag, monat, jahr))
        snprintf(text, sizeof text, zef_text(TXT_DENKMAL_TEXT), liste.c_str(), tag, monat, jahr, d.name.c_str());
    else snprintf(text, sizeof text, zef_text(TXT_DENKMAL_TEXT_OHNE_DATUM), liste.c_str(), d.name.c_str());
    auto* dlg = new GfwDialog(titel, text, zef_text(TXT_OK));
    dlg->setColor(gcn::Color(224, 172, 32));
    ggfw_game_loop->showDialog(dlg);
}

int StartMenue::music() { return MusikWelt; }

// Every time the game loop asks for this screen, the last game result is evaluated first.
gcn::Widget* StartMenue::getTopWidget()
{
    auswerten();
    return this;
}

// Any result but ERGEBNIS_NICHTS counts as a win. A won monster game lowers restmonster. A lost
// chest, sack or barrel game breaks the object and starts the removal timer, while a lost monster
// game changes nothing. When a win brings restmonster to 0, room 0 drops the key if it is not
// held. For example, restmonster 1 in room 0 plus a win gives 0, and the key falls. In a later
// room the same case gives loot and wakes the snake.
void StartMenue::auswerten()
{
    const ZefSpielErgebnis r = gzef_spiel_ergebnis;
    const bool gewonnen = r != ERGEBNIS_NICHTS;
    // This hint appears even when no game of this screen ran, since it is shown before the
    // spiel_laeuft check.
    if (r == ERGEBNIS_ERSTES_STUECK) hinweis(TXT_NEUE_AUSRUESTUNG_TITEL, TXT_NEUE_AUSRUESTUNG, gcn::Color(160, 160, 160));
    if (!spiel_laeuft) return;
    if (monster_spiel && gewonnen) {
        --restmonster;
        gfw_debug(1, 4, "restmonster = %d", restmonster);
    } else if (!monster_spiel && !gewonnen) {
        zef_klang(KlangKaputt);
        kaputt_seit = gfw_time_s();
        gfw_debug(1, 4, "getTop - zeit kaputt %2d", static_cast<int>(kaputt_seit));
        gzef_karte.objekt_nach_spiel();
    }
    if (gewonnen) {
        if (restmonster != 0 || !monster_spiel) {
            if (schlangen_spiel) gzef_karte.schlange_besiegt();
            else gzef_karte.sieg_beute();
        } else if (raum == 0) {
            if (!gzef_karte.hat_schluessel()) {
                schluessel_icon.setVisible(true);
                gzef_karte.schluessel_fallen_lassen();
            }
        } else {
            gzef_karte.sieg_beute();
            gzef_karte.schlange_wecken();
            schlange_wach = true;
        }
    }
    // Clearing the result and the flags makes a second call of auswerten without a new game do
    // nothing.
    zef_ergebnis_leeren();
    spiel_laeuft = monster_spiel = schlangen_spiel = false;
}

namespace {
// where the stars fall and how fast: fixed, so the moment never draws from the game's generator
const int STERN_X[ZefWeltFreiTafel::Sterne] = {40, 610, 150, 720, 300, 520, 90, 670, 230, 460, 760, 380, 20, 560};
const int STERN_START[ZefWeltFreiTafel::Sterne] = {-40, -260, -120, -380, -20, -200, -470, -90, -330, -150, -60, -420, -250, -520};
const int STERN_TEMPO[ZefWeltFreiTafel::Sterne] = {150, 190, 120, 170, 210, 140, 180, 130, 200, 160, 120, 190, 170, 150};
}

// Without a display the overlay assumes 800 by 600. It stays hidden until starten.
ZefWeltFreiTafel::ZefWeltFreiTafel()
{
    const int W = ggfw_display ? ggfw_display->getWidth() : 800, H = ggfw_display ? ggfw_display->getHeight() : 600;
    setDimension(gcn::Rectangle(0, 0, W, H));
    // a night sky veil: the freed world still shows through
    setBaseColor(gcn::Color(24, 20, 60, 225));
    setOpaque(true);
    setVisible(false);
}

// Built the first time a world is freed, not with every new world.
void ZefWeltFreiTafel::bauen()
{
    // bilder holds the gnome at index 0, the gate at 1 and three stars at 2 to 4. Star i uses
    // picture 2 + i % 3, so star 4 uses the second star.
    const int W = getWidth();
    const char* stern_bilder[3] = {"data/Quest/stern1.png", "data/Quest/stern2.png", "data/Quest/stern3.png"};
    for (const char* p : {"data/gross/minime_jubel.png", "data/gross/endetor.png", stern_bilder[0], stern_bilder[1], stern_bilder[2]})
        bilder.push_back(zef_bild_laden(p, __FILE__));
    for (int i = 0; i < Sterne; ++i) {
        stern[i].setImage(bilder[2 + i % 3]);
        stern[i].setSize(bilder[2 + i % 3]->getWidth(), bilder[2 + i % 3]->getHeight());
        add(&stern[i], STERN_X[i], STERN_START[i]);
    }
    const gcn::Color weiss(255, 255, 255, 255), gelb(255, 221, 0, 255);
    titel.setFont(ggfw_display ? ggfw_display->getBigFont() : titel.getFont());
    titel.setForegroundColor(gelb);
    titel.setCaption(zef_text(TXT_WELT_FREI));
    titel.adjustSize();
    add(&titel, (W - titel.getWidth()) / 2, 60);
    tor.setImage(bilder[1]);
    tor.setSize(bilder[1]->getWidth(), bilder[1]->getHeight());
    add(&tor, W / 2 + 20, 150);
    figur.setImage(bilder[0]);
    figur.setSize(bilder[0]->getWidth(), bilder[0]->getHeight());
    add(&figur, W / 2 - 20 - bilder[0]->getWidth(), 150);
    zahl_label.setFont(ggfw_display ? ggfw_display->getMiddleFont() : zahl_label.getFont());
    zahl_label.setForegroundColor(weiss);
    add(&zahl_label, 0, 370);
    hinweis.setForegroundColor(weiss);
    hinweis.setCaption(zef_text(TXT_WEITER_TASTE));
    hinweis.adjustSize();
    add(&hinweis, (W - hinweis.getWidth()) / 2, 430);
}

ZefWeltFreiTafel::~ZefWeltFreiTafel()
{
    for (gcn::Image* b : bilder) delete b;
}

// The pictures are built only when bilder is still empty, so repeated starts reuse them. The count
// label is centred anew because its width changes with the number.
void ZefWeltFreiTafel::starten(long jetzt, int welten)
{
    if (bilder.empty()) bauen();
    zef_klang(KlangFanfare);
    start = jetzt;
    char text[128];
    snprintf(text, sizeof text, zef_text(TXT_WELTEN_ZAHL), welten);
    zahl_label.setCaption(text);
    zahl_label.adjustSize();
    zahl_label.setX((getWidth() - zahl_label.getWidth()) / 2);
    setVisible(true);
    schritt(jetzt);
}

// Stars wrap over the height plus 60 pixels. The double modulo keeps the remainder non-negative,
// because C++ % keeps the sign of a negative left operand. For star 0 at 2000 ms, weg is −40 +
// 150·2 = 260, and with height 600 the star stays at 260. At 0 ms weg is −40, which maps to 20 and
// is placed at −40. The method returns true once Dauer milliseconds have passed.
bool ZefWeltFreiTafel::schritt(long jetzt)
{
    long ms = jetzt - start;
    for (int i = 0; i < Sterne; ++i) {
        // each star falls at its own pace and comes in again from the top
        long weg = STERN_START[i] + STERN_TEMPO[i] * ms / 1000;
        long umlauf = getHeight() + 60;
        stern[i].setY(static_cast<int>(((weg + 60) % umlauf + umlauf) % umlauf) - 60);
    }
    // the gnome hops twice a second
    figur.setY(150 - ((ms / 250) % 2 ? 14 : 0));
    return ms >= Dauer;
}

// A freed world first starts the overlay and brings it to the front; a finished overlay leads to
// the main menu. The broken-object timer counts whole seconds, so the object goes once more than
// five seconds have passed.
void StartMenue::logic()
{
    quests.setEnabled(gzef_aktueller_spieler.laufende_quests >= 0);
    if (gzef_welt_fertig) {
        gzef_welt_fertig = false;
        welt_frei.starten(gfw_clock_ms(), gzef_aktueller_spieler.welten_befriedet);
        if (gzef_welt_frei_hook) gzef_welt_frei_hook(gzef_aktueller_spieler.welten_befriedet);
        moveToTop(&welt_frei);
    }
    if (welt_frei.laeuft() && welt_frei.schritt(gfw_clock_ms())) ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
    if (kaputt_seit > 0 && gfw_time_s() - kaputt_seit > 5) {
        gfw_debug(1, 4, "logic - zeit kaputt %2d", static_cast<int>(kaputt_seit));
        kaputt_seit = 0;
        gzef_karte.objekt_nach_spiel();
    }
    gcn::Container::logic();
}

void StartMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &aufgeben) ggfw_game_loop->showDialog(new ZefAufgebenDialog());
    else if (q == &inventar) ggfw_menu_handler.callMenu(ZEF_INVENTAR);
    else if (q == &quests) ggfw_menu_handler.callMenu(ZEF_QUEST);
}

// While the overlay runs, a click acts like a key, and tasteBeendet decides whether it ends the
// moment. Otherwise a click inside the screen rectangle from 30 to 779 across and 20 to 439 down
// shows the map hint.
void StartMenue::mouseClicked(gcn::MouseEvent& event)
{
    // the event's position is relative to this screen, whichever child was clicked
    int ax = 0, ay = 0;
    if (welt_frei.laeuft()) {
        if (welt_frei.tasteBeendet(gfw_clock_ms())) ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        return;
    }
    getAbsolutePosition(ax, ay);
    int x = ax + event.getX(), y = ay + event.getY();
    if (x >= 30 && x <= 779 && y >= 20 && y <= 439) hinweis(0, TXT_KARTE_HINWEIS, gcn::Color(160, 160, 160));
}
