/*
 * Draws the world map from gzef_karte and the current player onto a tile grid of 30-pixel squares.
 * The constructor loads every picture once and picks a terrain theme, either at random or by
 * calendar date. The theme selects two terrain pictures and two chequer colours. The destructor
 * frees each picture that loaded, and copying is deleted so every bitmap has one owner. Each draw
 * reads the map afresh in two passes: first the multi-tile chest and snake, then ground objects,
 * loot and the player, with tiles not yet revealed blacked out.
 */
#include "zef_spielfeld_widget.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_karte.h"
#include "zef_spieler.h"

#include <guichan/graphics.hpp>

#include <ctime>
#include <string>

namespace {

// One terrain theme: bild0 and bild1 are the pictures for Gelaende and Gelaende1 tiles, and
// farbe[j] is the red, green, blue of the chequer square whose parity is j.
struct ThemaDaten {
    const char* bild0;
    const char* bild1;
    int farbe[2][3];
};

// The index is the theme number stored in thema; entries 6 to 9 are the ones thema_nach_datum can
// return, and the row count must equal AnzahlThemen.
const ThemaDaten themen[SpielfeldWidget::AnzahlThemen] = {
    {"data/Baum.png", "data/Baum_1.png", {{192, 196, 172}, {172, 192, 152}}},
    {"data/Keller_wand.png", "data/Keller_wand1.png", {{188, 140, 96}, {148, 164, 184}}},
    {"data/Blume_wiese.png", "data/Blume_wiese1.png", {{168, 246, 98}, {180, 250, 100}}},
    {"data/Wueste.png", "data/Wueste1.png", {{228, 208, 148}, {255, 239, 148}}},
    {"data/Lava.png", "data/Lava1.png", {{80, 65, 65}, {100, 65, 65}}},
    {"data/Berg.png", "data/Berg1.png", {{120, 160, 124}, {92, 140, 96}}},
    {"data/Weihnacht.png", "data/Weihnacht_1.png", {{208, 212, 196}, {172, 183, 137}}},
    {"data/Sommer.png", "data/Sommer_1.png", {{204, 170, 124}, {225, 202, 176}}},
    {"data/Ostern.png", "data/Ostern_1.png", {{168, 246, 98}, {180, 250, 100}}},
    {"data/Herbst.png", "data/Herbst_1.png", {{120, 160, 116}, {100, 158, 110}}},
};

// Indexed as draw uses it, not in tile-code order: MonsterClock shows entry 6 and MonsterClock2
// entry 4.
const char* const monster_pfade[7] = {"data/monster_0.png", "data/monster_1.png", "data/monster_2.png",
                                      "data/monster_3.png", "data/Monster_4.png", "data/monster_5.png",
                                      "data/Monster_41.png"};

// Quest objects by (quest, step); the table is 7 quests by 5 steps.
const char* const quest_pfade[7][5] = {
    {"data/Quest/keks_rezept.png", "data/Quest/keks_backmischung.png", "data/Quest/keks_nudelholz.png", nullptr, nullptr},
    {"data/Quest/Landkarte.png", "data/Quest/kamel.png", "data/Quest/tulpen.png", nullptr, nullptr},
    {"data/Quest/anna_tasche.png", "data/Quest/schul_buch.png", "data/Quest/flasche.png", nullptr, nullptr},
    {"data/Quest/drachen_schild.png", "data/Quest/teddy_augen.png", "data/Quest/einladung_kolmar.png", nullptr, nullptr},
    {"data/Quest/tafel_gral.png", "data/Quest/brille_gral.png", "data/Quest/steuer_gral.png", nullptr, nullptr},
    {"data/Quest/brief_sinus.png", "data/Quest/kette_sinus.png", "data/Quest/koffer_sinus.png", "data/Quest/krone_sinus.png", nullptr},
    {"data/Quest/buch_stein.png", "data/Quest/kompas_stein.png", "data/Quest/fackel_stein.png", nullptr, nullptr},
};

}

// Worked cases: 3 January gives 6, 7 January gives 0, 15 April gives 8, 16 April gives 0, any day
// of October gives 0. A date that cannot be converted also falls back to theme 0.
int SpielfeldWidget::thema_nach_datum(int64_t t)
{
    int tag, monat, jahr;
    if (!gfw_calendar_date(t, tag, monat, jahr)) return 0;
    if (monat == 12 || (monat == 1 && tag < 7)) return 6;
    if (monat >= 5 && monat <= 8) return 7;
    if ((monat == 3 && tag >= 20) || (monat == 4 && tag <= 15)) return 8;
    if (monat == 9 || monat == 11) return 9;
    return 0;
}

// Loads one bitmap. A missing file stops through gfw_assert_fail only when a name is given; with a
// null name the null pointer is returned and draw simply skips that picture.
BITMAP* SpielfeldWidget::laden(const char* pfad, const char* name)
{
    BITMAP* b = gfw_load_bitmap(pfad);
    if (!b && name) gfw_assert_fail(__FILE__, __LINE__, name);
    return b;
}

SpielfeldWidget::SpielfeldWidget()
    : thema_bilder(AnzahlThemen, 2), farbe_rot(AnzahlThemen, 2), farbe_gruen(AnzahlThemen, 2),
      farbe_blau(AnzahlThemen, 2), monster_bilder(7), questitem_bilder(7, 5)
{
    // A draw below 6 is taken as the theme directly; any other draw lets the date choose among the
    // seasonal themes.
    int t = zef_zufall(7);
    thema = t < 6 ? t : thema_nach_datum(gfw_time_s());

    minime = laden("data/minime.png", "minime_bitmap");
    minime_gold = laden("data/minime_gold.png", nullptr);
    wand = laden("data/wand.png", "wand_bitmap");
    tuer = laden("data/Tuer.png", "tuer_bitmap");
    schluessel = laden("data/schluessel_zimmer.png", "schluessel_bitmap");
    gold = laden("data/gold.png", "gold_bitmap");
    quest = laden("data/Quest/schriftrolle.png", "quest_bitmap");
    heiltr = laden("data/heiltrank.png", "heiltr_bitmap");
    verztr = laden("data/verzoegertrank.png", "verztr_bitmap");
    sack = laden("data/Sack.png", "sack_bitmap");
    sack_kaputt = laden("data/Sack_kaputt.png", "sack_kaputt_bitmap");
    fass = laden("data/Fass.png", "fass_bitmap");
    fass_kaputt = laden("data/Fass_kaputt.png", "fass_kaputt_bitmap");
    truhe = laden("data/mastertruhe.png", nullptr);
    truhe_kaputt = laden("data/mastertruhe_kaputt.png", nullptr);
    schlange = laden("data/schlange_schlaeft.png", "schlange_bitmap");
    schlange2 = laden("data/schlange_wach.png", "schlange2_bitmap");
    tor_auf = laden("data/endetor.png", "tor_auf_bitmap");
    tor_zu = laden("data/endetor_zu.png", "tor_zu_bitmap");
    traene = laden("data/Quest/traene.png", "traene_bitmap");
    knochen = laden("data/Quest/knochen.png", "knochen_bitmap");
    pilz = laden("data/Quest/zauberpilz.png", "pilz_bitmap");
    fell = laden("data/Quest/fell.png", "fell_bitmap");
    s_feder = laden("data/Quest/sprungfeder.png", "s_feder_bitmap");
    ei = laden("data/Quest/ei.png", "ei_bitmap");

    // Copies the theme table into the Feld2D members so draw can index picture and colour by
    // (thema, parity).
    for (int i = 0; i < AnzahlThemen; ++i) {
        for (int j = 0; j < 2; ++j) {
            std::string name = "Baum_Bitmap(" + std::to_string(i) + "," + std::to_string(j) + ")";
            thema_bilder(i, j) = laden(j ? themen[i].bild1 : themen[i].bild0, name.c_str());
            farbe_rot(i, j) = themen[i].farbe[j][0];
            farbe_gruen(i, j) = themen[i].farbe[j][1];
            farbe_blau(i, j) = themen[i].farbe[j][2];
        }
    }
    // Monster pictures are loaded without a check, so a missing one only leaves its tile empty.
    for (int k = 0; k < 7; ++k) monster_bilder[k] = laden(monster_pfade[k], nullptr);
    for (int q = 0; q < 7; ++q) {
        for (int s = 0; s < 5; ++s) {
            if (!quest_pfade[q][s]) continue;
            std::string name = "questitem_bitmap(" + std::to_string(q) + "," + std::to_string(s) + ")";
            // Only quests 0 and 1 and the first two steps of quest 2 must exist at start-up; the
            // remaining objects may be absent until draw needs them.
            bool pruefen = q < 2 || (q == 2 && s <= 1);
            questitem_bilder(q, s) = laden(quest_pfade[q][s],
                                           pruefen ? name.c_str() : nullptr);
        }
    }
    // The widget covers 25 by 14 tiles, that is 750 by 420 pixels.
    setSize(25 * kachel_groesse, 14 * kachel_groesse);
}

// Every pointer may be null after a failed unchecked load, hence the test before each
// destroy_bitmap.
SpielfeldWidget::~SpielfeldWidget()
{
    BITMAP* einzeln[] = {minime, minime_gold, wand, tuer, schluessel, gold, quest, traene, knochen,
                         pilz, fell, s_feder, ei, heiltr, verztr, sack, sack_kaputt, fass, fass_kaputt,
                         truhe, truhe_kaputt, schlange, schlange2, tor_auf, tor_zu};
    for (BITMAP* b : einzeln)
        if (b) destroy_bitmap(b);
    for (int i = 0; i < AnzahlThemen; ++i)
        for (int j = 0; j < 2; ++j)
            if (thema_bilder(i, j)) destroy_bitmap(thema_bilder(i, j));
    for (int k = 0; k < 7; ++k)
        if (monster_bilder[k]) destroy_bitmap(monster_bilder[k]);
    for (int q = 0; q < 7; ++q)
        for (int s = 0; s < 5; ++s)
            if (questitem_bilder(q, s)) destroy_bitmap(questitem_bilder(q, s));
}

void SpielfeldWidget::draw(gcn::Graphics* graphics)
{
    // When the graphics object is not an AlphaGraphics, g is null and bild draws nothing, while
    // the coloured squares and rectangles still appear.
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    const int k = kachel_groesse;
    auto bild = [g](BITMAP* b, int x, int y) {
        if (b && g) g->drawBitmapAlpha(b, x, y);
    };

    for (int i = 0; i < AnzahlSpalten; ++i) {
        for (int j = 0; j < AnzahlZeilen; ++j) {
            // Neighbouring tiles alternate colour: (0,0) takes colour 0, (1,0) and (0,1) take
            // colour 1, (1,1) takes colour 0 again.
            int p = (i + j) % 2;
            graphics->setColor(gcn::Color(farbe_rot(thema, p), farbe_gruen(thema, p), farbe_blau(thema, p)));
            graphics->fillRectangle(gcn::Rectangle(i * k, j * k, k, k));
        }
    }
    graphics->setColor(gcn::Color(10, 10, 10));
    graphics->drawRectangle(gcn::Rectangle(0, 0, AnzahlSpalten * k, AnzahlZeilen * k));

    // chest and snake span several tiles and go below everything else
    for (int i = 0; i < AnzahlSpalten; ++i) {
        for (int j = 0; j < AnzahlZeilen; ++j) {
            int x = i * k, y = j * k;
            switch (gzef_karte.inhalt(i, j)) {
            case Truhe: bild(truhe, x, y); break;
            case TruheKaputt: bild(truhe_kaputt, x, y); break;
            case SchlangeSchlaeft: bild(schlange, x, y); break;
            case SchlangeWach: bild(schlange2, x, y); break;
            default: break;
            }
        }
    }

    // At debug level 3 or higher the whole map is drawn as if revealed.
    const bool alles = ggfw_settings.debug_enable > 2;
    for (int i = 0; i < AnzahlSpalten; ++i) {
        for (int j = 0; j < AnzahlZeilen; ++j) {
            int x = i * k, y = j * k;
            int kain = gzef_karte.inhalt(i, j);
            // Hidden tiles are painted black after the first pass, so they also hide any chest or
            // snake drawn underneath.
            if (!gzef_karte.ist_sichtbar(i, j) && !alles) {
                graphics->setColor(gcn::Color(0, 0, 0));
                graphics->fillRectangle(gcn::Rectangle(x, y, k, k));
                continue;
            }
            switch (kain) {
            case Tuer: bild(tuer, x, y); break;
            // Tall pictures are drawn 15 pixels higher so that they overhang the tile above and
            // stand on their own tile.
            case TorZu: bild(tor_zu, x, y - 15); break;
            case TorAuf: bild(tor_auf, x, y - 15); break;
            case Wand: bild(wand, x, y); break;
            case Gelaende: bild(thema_bilder(thema, 0), x, y - 15); break;
            case Gelaende1: bild(thema_bilder(thema, 1), x, y - 15); break;
            case Denkmal: bild(minime_gold, x, y - 15); break;
            case MonsterBurg: bild(monster_bilder[0], x, y - 15); break;
            case MonsterLab: bild(monster_bilder[1], x, y - 15); break;
            case MonsterWall: bild(monster_bilder[2], x, y - 15); break;
            case MonsterPilz: bild(monster_bilder[3], x, y - 15); break;
            case MonsterClock: bild(monster_bilder[6], x, y - 15); break;
            case MonsterClock2: bild(monster_bilder[4], x, y - 15); break;
            case MonsterBruch: bild(monster_bilder[5], x, y - 15); break;
            case Sack: bild(sack, x, y - 15); break;
            case SackKaputt: bild(sack_kaputt, x, y - 15); break;
            case Fass: bild(fass, x, y - 15); break;
            case FassKaputt: bild(fass_kaputt, x, y - 15); break;
            case Beute: {
                switch (gzef_karte.beute_an(KartenPos(i, j))) {
                case BeuteVerzoegertrank: bild(verztr, x, y); break;
                case BeuteHeiltrank: bild(heiltr, x, y); break;
                case BeuteQuestRolle: bild(quest, x, y); break;
                case BeuteQuestObjekt: {
                    // laufende_quests holds quest times ten plus step: 32 gives quest 3, step 2. A
                    // value of -1 gives q 0 and s -1, which the index check rejects.
                    int lq = gzef_aktueller_spieler.laufende_quests;
                    int q = lq / 10, s = lq % 10;
                    // no quest running any more: nothing sensible to show
                    if (!questitem_bilder.isIndexValid(q, s)) break;
                    // Reaching this point with a valid index means the map holds an object whose
                    // picture failed to load, so the assertion fires.
                    if (!questitem_bilder(q, s)) gfw_assert_fail(__FILE__, __LINE__, "pbmp");
                    bild(questitem_bilder(q, s), x, y);
                    break;
                }
                case BeuteFell: bild(fell, x, y); break;
                case BeuteTraene: bild(traene, x, y); break;
                case BeuteKnochen: bild(knochen, x, y); break;
                case BeuteZauberpilz: bild(pilz, x, y); break;
                case BeuteEi: bild(ei, x, y); break;
                case BeuteSprungfeder: bild(s_feder, x, y); break;
                case BeuteGold: bild(gold, x, y); break;
                case BeuteSchluessel: bild(schluessel, x, y); break;
                default: break;
                }
                break;
            }
            // The player is drawn in the second pass, so it shows only on a revealed tile unless
            // debug shows everything.
            case SpielerFeld: bild(minime, x, y - 15); break;
            default: break;
            }
        }
    }
}
