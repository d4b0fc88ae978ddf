/*
 * Shows the quest screen and turns its buttons into changes of the player's quest state and
 * ingredient stock. The constructor loads every picture once into bilder and lays out all widgets.
 * auffrischen then decides from gzef_aktueller_spieler and gzef_quest_daten which widgets are
 * shown or enabled; it runs at construction and each time the screen is shown through
 * getTopWidget. action sends each button to one handler. The cauldron handlers change topf and the
 * stock, redraw with kesselZeigen and auffrischen, and save the player after every change. Leaving
 * through the back button or Escape first returns every ingredient still in the cauldron.
 */
#include "zef_quest.h"

#include "gfw_dialog.h"
#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_settings.h"
#include "zef_farben.h"
#include "zef_klang.h"
#include "zef_oberflaeche.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>

#include <cstdio>

namespace {

// Background colour of every message dialog this screen opens.
const gcn::Color DIALOG_FARBE(160, 160, 160);

// Giver pictures by quest index, the same index as schritt->geber and as the bit in
// erledigte_quests.
const char* const GEBER_BILDER[QuestDaten::anzahl_quests] = {
    "data/Quest/Keksdose.png", "data/Quest/AlgoRithmus.png", "data/Quest/Anna_lysis.png", "data/Quest/Kolmar.png",
    "data/Quest/InteGral.png", "data/Quest/SinusHochzeit.png", "data/Quest/Tiefbart.png"};
const char* const ORDEN_BILDER[QuestDaten::anzahl_quests] = {
    "data/Quest/keks_orden.png", "data/Quest/algo_orden.png", "data/Quest/anna_orden.png",
    "data/Quest/drachen_orden.png", "data/Quest/gral_orden.png", "data/Quest/sinus_orden.png",
    "data/Quest/tiefbart_orden.png"};
// Item pictures by quest and step. A null entry gets no picture, and the constructor also skips
// steps whose nummer is negative.
const char* const GEGENSTAND_BILDER[QuestDaten::anzahl_quests][QuestDaten::max_schritte] = {
    {"data/Quest/keks_rezept.png", "data/Quest/keks_backmischung.png", "data/Quest/keks_nudelholz.png", nullptr, nullptr},
    {"data/Quest/landkarte.png", "data/Quest/kamel.png", "data/Quest/tulpen.png", nullptr, nullptr},
    {"data/Quest/anna_tasche.png", "data/Quest/schul_buch.png", "data/Quest/flasche.png", nullptr, nullptr},
    {"data/Quest/drachen_schild.png", "data/Quest/teddy_augen.png", "data/Quest/einladung_kolmar.png", nullptr, nullptr},
    {"data/Quest/tafel_gral.png", "data/Quest/brille_gral.png", "data/Quest/steuer_gral.png", nullptr, nullptr},
    {"data/Quest/brief_sinus.png", "data/Quest/kette_sinus.png", "data/Quest/koffer_sinus.png",
     "data/Quest/krone_sinus.png", nullptr},
    {"data/Quest/buch_stein.png", "data/Quest/kompas_stein.png", "data/Quest/fackel_stein.png", nullptr, nullptr},
};
// in ZutatArt order: tear, magic mushroom, bone, fur, spring, egg
const char* const ZUTAT_BILDER[ZutatArten] = {"data/Quest/traene.png", "data/Quest/zauberpilz.png",
                                              "data/Quest/knochen.png", "data/Quest/fell.png",
                                              "data/Quest/sprungfeder.png", "data/Quest/ei.png"};
// Names passed to zef_bild_laden together with each ingredient picture, in the same order as
// ZUTAT_BILDER.
const char* const ZUTAT_MEMBER[ZutatArten] = {"p_traene_image", "p_pilz_image", "p_knochen_image",
                                              "p_fell_image", "p_s_feder_image", "p_ei_image"};

// Screen positions of the stars, cauldron slots and choice buttons: entry i of each X/Y pair
// places widget i.
const int STERN_X[3] = {82, 122, 156}, STERN_Y[3] = {300, 240, 290};
const int PLATZ_X[4] = {100, 170, 100, 170}, PLATZ_Y[4] = {420, 420, 470, 470};
const int WAHL_X[5] = {90, 150, 90, 150, 200}, WAHL_Y[5] = {380, 380, 430, 430, 380};
// Ingredient rows start at ZEILEN_X,ZEILEN_Y and the medals at ORDEN_X,ORDEN_Y; the spacing is
// added below each row's tallest part.
const int ZEILEN_X = 400, ZEILEN_Y = 20, ZEILEN_ABSTAND = 20;
const int ORDEN_X = 600, ORDEN_Y = 20, ORDEN_ABSTAND = 10;

// Makes a read-only, unfocusable box with a 2-pixel frame or none. It wraps the text to breite
// pixels, then sizes the box to the widest wrapped row plus 4 pixels and exactly as many font rows
// as the wrap produced, so callers can place it by its real size.
void text_box(gcn::TextBox& box, const std::string& text, int breite, const gcn::Color& hinten, bool rahmen)
{
    box.setEditable(false);
    box.setFocusable(false);
    box.setOpaque(true);
    box.setBackgroundColor(hinten);
    box.setFrameSize(rahmen ? 2 : 0);
    box.setText(gfw_word_wrap(text, box.getFont(), breite));
    int widest = 0;
    for (unsigned r = 0; r < box.getNumberOfRows(); ++r)
        widest = std::max(widest, box.getFont()->getWidth(box.getTextRow(static_cast<int>(r))));
    box.setSize(widest + 4, box.getFont()->getHeight() * static_cast<int>(box.getNumberOfRows()));
}


}  // namespace

// Loads one picture and keeps it in bilder, which owns it. The destructor deletes every picture
// loaded here, so the widgets only borrow these pointers.
gcn::Image* QuestMenue::bild(const char* pfad, const char* member)
{
    bilder.push_back(zef_bild_laden(pfad, __FILE__, member));
    return bilder.back();
}

QuestMenue::QuestMenue() : p_spezial_image(QuestDaten::anzahl_quests, QuestDaten::max_schritte)
{
    setDimension(gcn::Rectangle(0, 0, ggfw_display->getWidth(), ggfw_display->getHeight()));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);

    // Holds names such as p_spezial_image(6,4); snprintf cuts a longer name short instead of
    // overflowing.
    char member[32];
    for (int q = 0; q < QuestDaten::anzahl_quests; ++q) {
        snprintf(member, sizeof member, "p_quest_image[%d]", q);
        p_quest_image[q] = bild(GEBER_BILDER[q], member);
        snprintf(member, sizeof member, "p_orden_image[%d]", q);
        p_orden_image[q] = bild(ORDEN_BILDER[q], member);
        for (int s = 0; s < QuestDaten::max_schritte; ++s) {
            if (gzef_quest_daten.schritte(q, s).nummer < 0 || !GEGENSTAND_BILDER[q][s]) continue;
            snprintf(member, sizeof member, "p_spezial_image(%d,%d)", q, s);
            p_spezial_image(q, s) = bild(GEGENSTAND_BILDER[q][s], member);
        }
    }
    p_kessel_image = bild("data/Quest/Kessel.png", "p_kessel_image");
    p_glaskugel_image = bild("data/Quest/glaskugel_bearb.png", "p_glaskugel_image");
    p_kessel_btn_image = bild("data/Quest/kessel_btn.png", "p_kessel_btn_image");
    p_kreuz_image = bild("data/mm_kreuz.png", "p_kreuz_image");
    p_stern_image[0] = bild("data/Quest/stern1.png", "p_stern_image[0]");
    p_stern_image[1] = bild("data/Quest/stern2.png", "p_stern_image[1]");
    p_stern_image[2] = bild("data/Quest/stern3.png", "p_stern_image[2]");
    for (int art = 0; art < ZutatArten; ++art) p_zutat_image[art] = bild(ZUTAT_BILDER[art], ZUTAT_MEMBER[art]);

    // the cauldron first, so stars, slots and choices lie on top of it
    kessel_icon.setImage(p_kessel_image);
    kessel_icon.setSize(p_kessel_image->getWidth(), p_kessel_image->getHeight());
    add(&kessel_icon, 50, 320);
    for (int i = 0; i < 3; ++i) {
        stern_icon[i].setImage(p_stern_image[i]);
        stern_icon[i].setSize(p_stern_image[i]->getWidth(), p_stern_image[i]->getHeight());
        stern_icon[i].setVisible(false);
        add(&stern_icon[i], STERN_X[i], STERN_Y[i]);
    }
    // Slots and choice buttons start with the first ingredient picture only to get a size;
    // kesselZeigen sets the real picture before showing one.
    for (int i = 0; i < QuestKessel::plaetze; ++i) {
        platz_icon[i].setImage(p_zutat_image[0]);
        platz_icon[i].setSize(p_zutat_image[0]->getWidth(), p_zutat_image[0]->getHeight());
        platz_icon[i].setVisible(false);
        add(&platz_icon[i], PLATZ_X[i], PLATZ_Y[i]);
    }
    for (int i = 0; i < 5; ++i) {
        zef_bild_knopf(wahl_knopf[i], p_zutat_image[0], this);
        wahl_knopf[i].setBaseColor(gcn::Color(255, 236, 150));
        wahl_knopf[i].setVisible(false);
        add(&wahl_knopf[i], WAHL_X[i], WAHL_Y[i]);
    }
    zef_bild_knopf(leeren_knopf, p_kreuz_image, this);
    add(&leeren_knopf, 210, 490);

    const gcn::Color papier(255, 244, 214);
    text_box(info, zef_text(TXT_QUEST_KESSEL_HILFE), 250, papier, false);
    info_rahmen.setBaseColor(papier);
    info_rahmen.setOpaque(true);
    info_rahmen.setFrameSize(2);
    // The frame is 16 pixels wider and 12 taller than the text, which matches info's 8,6 offset
    // inside it; the frame's bottom edge lands at y 590.
    info_rahmen.setSize(info.getWidth() + 16, info.getHeight() + 12);
    info_rahmen.add(&info, 8, 6);
    add(&info_rahmen, 285, 590 - info_rahmen.getHeight());

    // the giver and the banner over its corner
    zef_bild_knopf(geber_knopf, p_quest_image[0], this);
    geber_knopf.setBaseColor(gcn::Color(230, 200, 215));
    add(&geber_knopf, 20, 20);
    // The banner stays hidden until a delivery fills it.
    status.setVisible(false);
    add(&status, 25, 30);
    zef_knopf(abgeben_knopf, zef_text(TXT_QUEST_ABGEBEN), this);
    // The deliver button sits 10 pixels to the right of the giver.
    add(&abgeben_knopf, geber_knopf.getX() + geber_knopf.getWidth() + 10, 30);

    int y = ZEILEN_Y;
    for (int art = 0; art < ZutatArten; ++art) {
        zef_bild_knopf(hinein_knopf[art], p_kessel_btn_image, this);
        add(&hinein_knopf[art], ZEILEN_X, y);
        zahl_label[art].setForegroundColor(ZEF_TEXT_AUF_HIMBEERE);
        // The caption 999 only sizes the label to the widest three-digit count, which auffrischen
        // prints with %3d.
        zahl_label[art].setCaption("999");
        zahl_label[art].adjustSize();
        // Each row is as tall as its taller part, and the label and icon are centred vertically in
        // it.
        const int zeile = std::max(hinein_knopf[art].getHeight(), p_zutat_image[art]->getHeight());
        add(&zahl_label[art], ZEILEN_X + hinein_knopf[art].getWidth() + 8, y + (zeile - zahl_label[art].getHeight()) / 2);
        zutat_icon[art].setImage(p_zutat_image[art]);
        zutat_icon[art].setSize(p_zutat_image[art]->getWidth(), p_zutat_image[art]->getHeight());
        add(&zutat_icon[art], zahl_label[art].getX() + zahl_label[art].getWidth() + 8,
            y + (zeile - p_zutat_image[art]->getHeight()) / 2);
        y += zeile + ZEILEN_ABSTAND;
    }
    gegenstand_icon.setImage(p_zutat_image[0]);
    // The item icon is fixed at 30 by 30 pixels and placed under the last ingredient row.
    gegenstand_icon.setSize(30, 30);
    add(&gegenstand_icon, zutat_icon[0].getX(), y);

    y = ORDEN_Y;
    // Medals are stacked downward, each below the previous picture's height plus ORDEN_ABSTAND.
    for (int q = 0; q < QuestDaten::anzahl_quests; ++q) {
        orden_icon[q].setImage(p_orden_image[q]);
        orden_icon[q].setSize(p_orden_image[q]->getWidth(), p_orden_image[q]->getHeight());
        add(&orden_icon[q], ORDEN_X, y);
        y += p_orden_image[q]->getHeight() + ORDEN_ABSTAND;
    }

    zef_knopf(zurueck_knopf, zef_text(TXT_ZURUECK_SPIEL), this);
    add(&zurueck_knopf, 20, 550);
    // no game runs here: the arrows walk to every picture button and Enter presses it
    geber_knopf.setFocusable(true);
    leeren_knopf.setFocusable(true);
    for (auto& k : wahl_knopf) k.setFocusable(true);
    for (auto& k : hinein_knopf) k.setFocusable(true);

    // A first refresh makes the widgets match the player before the screen is ever shown.
    auffrischen();
}

QuestMenue::~QuestMenue()
{
    // Deletes every picture loaded through bild; the widgets that borrowed them are members and go
    // with the screen.
    for (gcn::Image* b : bilder) delete b;
}

gcn::Widget* QuestMenue::getTopWidget()
{
    // Stock and quest state can change while another screen is open, so every showing refreshes
    // first.
    auffrischen();
    return this;
}

void QuestMenue::auffrischen()
{
    const Spieler& s = gzef_aktueller_spieler;
    const QuestSchritt* schritt = gzef_quest_daten.laufender_schritt();
    geber_knopf.setVisible(schritt != nullptr);
    abgeben_knopf.setVisible(schritt != nullptr);
    if (schritt) {
        geber_knopf.setImage(p_quest_image[schritt->geber]);
        // Re-enables the giver and deliver buttons, which abgeben disables when a quest ends.
        geber_knopf.setEnabled(true);
        abgeben_knopf.setEnabled(true);
    }
    for (int art = 0; art < ZutatArten; ++art) {
        const int n = zutat_von(gzef_aktueller_spieler, art);
        char zahl[16];
        // %3d pads to the width the label got from its 999 caption.
        snprintf(zahl, sizeof zahl, "%3d", n);
        zahl_label[art].setCaption(zahl);
        // A kind with none in stock loses its whole row: count, icon and button.
        zahl_label[art].setVisible(n > 0);
        zutat_icon[art].setVisible(n > 0);
        hinein_knopf[art].setVisible(n > 0);
        // while the crystal ball offers its choice nothing more goes in
        hinein_knopf[art].setEnabled(!topf.voll());
    }
    gcn::Image* gegenstand = nullptr;
    if (schritt && s.quest_gegenstaende > 0) {
        // laufende_quests packs quest times 10 plus step. For example, 52 gives quest 5, step 2,
        // and its item picture shows while the player holds a quest item.
        const int a = s.laufende_quests / 10, b = s.laufende_quests % 10;
        gegenstand = p_spezial_image(a, b);
    }
    if (gegenstand) gegenstand_icon.setImage(gegenstand);
    gegenstand_icon.setVisible(gegenstand != nullptr);
    // A medal shows for each quest the player has finished.
    for (int q = 0; q < QuestDaten::anzahl_quests; ++q) orden_icon[q].setVisible(!gzef_quest_daten.quest_offen(q));
}

// Redraws the cauldron from topf. Once it is full, it turns into the crystal ball, hides the slot
// pictures and offers one button per kind from auswahl. wahl_art records that kind, so waehlen
// knows what button i stands for.
void QuestMenue::kesselZeigen()
{
    const int n = topf.anzahl();
    const bool kugel = topf.voll();
    kessel_icon.setImage(kugel ? p_glaskugel_image : p_kessel_image);
    // the stars stay while the crystal ball offers its choice
    for (int i = 0; i < 3; ++i) stern_icon[i].setVisible(i < n);
    for (int i = 0; i < QuestKessel::plaetze; ++i) {
        const bool da = !kugel && i < n;
        platz_icon[i].setVisible(da);
        if (da) platz_icon[i].setImage(p_zutat_image[topf.eintrag(i)]);
    }
    const std::vector<int> wahl = topf.auswahl();
    for (int i = 0; i < 5; ++i) {
        const bool da = i < static_cast<int>(wahl.size());
        // -1 marks a choice button that has no kind.
        wahl_art[i] = da ? wahl[static_cast<size_t>(i)] : -1;
        wahl_knopf[i].setVisible(da);
        if (da) wahl_knopf[i].setImage(p_zutat_image[wahl_art[i]]);
    }
}

void QuestMenue::geberDialog()
{
    // Title and text ids are offset by laufende_quests; for example, 21 selects
    // TXT_QUEST_SCHRITT_TITEL + 21 for quest 2, step 1.
    const int lq = gzef_aktueller_spieler.laufende_quests;
    if (lq < 0) return;
    auto* d = new GfwDialog(zef_text(TXT_QUEST_SCHRITT_TITEL + lq), zef_text(TXT_QUEST_NACHRICHT + lq), zef_text(TXT_OK));
    d->setColor(DIALOG_FARBE);
    ggfw_game_loop->showDialog(d);
    // Opening the story hides the banner left from the last delivery.
    status.setVisible(false);
}

void QuestMenue::abgeben()
{
    // schritt_abgeben takes nothing when it refuses, so the player only sees the too-little
    // message.
    if (!gzef_quest_daten.schritt_abgeben()) {
        auto* d = new GfwDialog(zef_text(TXT_QUEST_ZU_WENIG_TITEL), zef_text(TXT_QUEST_ZU_WENIG), zef_text(TXT_OK));
        d->setColor(DIALOG_FARBE);
        ggfw_game_loop->showDialog(d);
        return;
    }
    // Gives the quest just finished, or -1 after an ordinary step, and clears it.
    const int fertig = gzef_quest_daten.gerade_beendet_holen();
    int text = TXT_QUEST_SCHRITT_FERTIG;
    if (fertig >= 0) {
        text = TXT_QUEST_FERTIG;
        zef_klang(KlangQuest);
        geber_knopf.setEnabled(false);
        abgeben_knopf.setEnabled(false);
        orden_icon[fertig].setVisible(true);
    }
    status_text = text;
    // one short line across the giver's head, clear of its face and of the deliver button
    text_box(status, zef_text(text), 170, gcn::Color(255, 236, 150), true);
    // auffrischen hides the giver and deliver buttons when no step runs any more; the banner is
    // made visible only afterwards.
    auffrischen();
    status.setVisible(true);
}

void QuestMenue::hineinlegen(int art)
{
    // The slot index is read before the ingredient goes in, so the log names the slot it filled.
    const int platz = topf.anzahl();
    if (!topf.hineinlegen(gzef_aktueller_spieler, art)) return;
    gfw_debug(1, 4, "Kessel %d: Zutat %d", platz, art);
    kesselZeigen();
    auffrischen();
    // The player is saved after each move, so stock and cauldron changes are never held only in
    // memory.
    spieler_speichern();
}

void QuestMenue::waehlen(int i)
{
    // Refuses indexes outside 0..4. An unused button's -1 is refused by topf.waehlen, because
    // auswahl never contains it.
    if (i < 0 || i >= 5 || !topf.waehlen(gzef_aktueller_spieler, wahl_art[i])) return;
    gfw_debug(1, 4, "Kessel: gewaehlt %d", wahl_art[i]);
    kesselZeigen();
    auffrischen();
    spieler_speichern();
}

void QuestMenue::kesselLeeren()
{
    while (topf.einen_zurueckgeben(gzef_aktueller_spieler)) spieler_speichern();
    kesselZeigen();
    auffrischen();
}

gcn::Widget* QuestMenue::initialFocus()
{
    // Focus goes to the giver only while it can be pressed, otherwise to the back button.
    return geber_knopf.isVisible() && geber_knopf.isEnabled() ? static_cast<gcn::Widget*>(&geber_knopf) : &zurueck_knopf;
}

void QuestMenue::keyPressed(gcn::KeyEvent& event)
{
    // A key an inner widget has already handled is left alone.
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    if (key == gcn::Key::ESCAPE) {
        event.consume();
        zurueck_knopf.pressIfEnabled();
        return;
    }
    // Enter with no button focused tells the running step's story
    if (key == gcn::Key::ENTER && geber_knopf.isVisible()) {
        // While the giver is visible, Enter never reaches the base handler, even when the giver is
        // disabled and nothing is pressed.
        if (geber_knopf.pressIfEnabled()) event.consume();
        return;
    }
    // Arrow keys and other keys go to the submenu's own focus handling.
    GfwSubMenuIfc::keyPressed(event);
}

void QuestMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &geber_knopf) geberDialog();
    else if (q == &abgeben_knopf) abgeben();
    else if (q == &leeren_knopf) kesselLeeren();
    else if (q == &zurueck_knopf) {
        // The cauldron is emptied back into the stock before leaving, so no ingredients stay in
        // topf while the screen is closed.
        kesselLeeren();
        ggfw_menu_handler.returnMenu();
    } else {
        // The source is compared with every ingredient and choice button; at most one of them
        // matches.
        for (int art = 0; art < ZutatArten; ++art)
            if (q == &hinein_knopf[art]) hineinlegen(art);
        for (int i = 0; i < 5; ++i)
            if (q == &wahl_knopf[i]) waehlen(i);
    }
}
