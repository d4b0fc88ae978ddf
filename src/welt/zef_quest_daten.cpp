/*
 * Holds the fixed quest steps, the rules for starting, delivering and finishing quests, and the
 * cauldron that trades ingredients. All progress lives in gzef_aktueller_spieler: laufende_quests
 * packs quest*10+step and is -1 when none runs, and erledigte_quests has bit k set for each
 * finished quest k. The map reaches quest_starten only through the gzef_quest_starten hook
 * installed by this file's static object. schritt_abgeben checks every requirement before taking
 * anything and saves the player.
 */
#include "zef_quest_daten.h"

#include "gfw_error.h"
#include "zef_karte.h"

#include <algorithm>

QuestDaten gzef_quest_daten;

namespace {

// the map starts a quest through this hook when a scroll is picked up
struct Anmeldung {
    // Runs during static initialisation of this file and installs the hook.
    Anmeldung() { zef_quest_anmelden(); }
} anmeldung;

// quest, step, then tears, magic mushrooms, furs, bones, eggs, springs
const int SCHRITT_TABELLE[][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 3, 1, 0}, {0, 2, 0, 0, 3, 4, 0, 2},
    {1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 3, 3, 0, 0, 0}, {1, 2, 0, 4, 0, 0, 0, 3},
    {2, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 0, 1, 2, 0, 0, 2}, {2, 2, 2, 0, 0, 0, 2, 1},
    {3, 0, 0, 0, 0, 0, 2, 0}, {3, 1, 0, 0, 4, 0, 0, 4}, {3, 2, 2, 1, 0, 0, 3, 0},
    {4, 0, 0, 0, 0, 0, 0, 0}, {4, 1, 2, 0, 0, 0, 0, 2}, {4, 2, 0, 0, 4, 3, 0, 0},
    {5, 0, 0, 0, 0, 0, 0, 0}, {5, 1, 0, 0, 2, 0, 0, 2}, {5, 2, 3, 3, 0, 0, 4, 0}, {5, 3, 4, 2, 0, 0, 2, 0},
    {6, 0, 0, 0, 0, 0, 0, 0}, {6, 1, 1, 2, 0, 0, 1, 0}, {6, 2, 0, 0, 0, 2, 1, 2},
};

}  // namespace

// Returns the player's counter by reference, so callers can read, add or take. An unknown kind
// reports an assertion failure and falls back to tears.
int& zutat_von(Spieler& s, int art)
{
    switch (art) {
    case ZutatTraene: return s.traenen;
    case ZutatZauberpilz: return s.zauberpilze;
    case ZutatKnochen: return s.knochen;
    case ZutatFell: return s.felle;
    case ZutatSprungfeder: return s.sprungfedern;
    case ZutatEi: return s.eier;
    default: break;
    }
    gfw_assert_fail(__FILE__, __LINE__, "art < ZutatArten");
    return s.traenen;
}

// Amount of a kind that a step needs; an unknown kind needs 0.
int zutat_bedarf(const QuestSchritt& schritt, int art)
{
    switch (art) {
    case ZutatTraene: return schritt.traenen;
    case ZutatZauberpilz: return schritt.zauberpilze;
    case ZutatKnochen: return schritt.knochen;
    case ZutatFell: return schritt.felle;
    case ZutatSprungfeder: return schritt.sprungfedern;
    case ZutatEi: return schritt.eier;
    default: return 0;
    }
}

// Fills one step per table row. Every listed step needs one quest item and gets nummer equal to
// its step index, so step 0 has nummer 0 and later steps have at least 1.
QuestDaten::QuestDaten() : schritte(anzahl_quests, max_schritte)
{
    for (const auto& z : SCHRITT_TABELLE) {
        QuestSchritt& s = schritte(z[0], z[1]);
        s.gegenstand = 1;
        s.traenen = z[2];
        s.zauberpilze = z[3];
        s.felle = z[4];
        s.knochen = z[5];
        s.eier = z[6];
        s.sprungfedern = z[7];
        s.nummer = z[1];
        s.geber = z[0];
    }
}

bool QuestDaten::quest_offen(int k) const
{
    // Indexes outside 0..anzahl_quests-1 count as not open.
    if (k < 0 || k >= anzahl_quests) return false;
    return (gzef_aktueller_spieler.erledigte_quests & (1 << k)) == 0;
}

int QuestDaten::quests_erledigt() const
{
    int n = 0;
    for (int k = 0; k < anzahl_quests; ++k)
        if (!quest_offen(k)) ++n;
    return n;
}

int QuestDaten::schritt_anzahl(int quest) const
{
    // Counts steps from 0 up to the first one whose nummer is negative.
    int n = 0;
    while (n < max_schritte && schritte(quest, n).nummer >= 0) ++n;
    return n;
}

void QuestDaten::quest_starten()
{
    Spieler& s = gzef_aktueller_spieler;
    // a second scroll must not throw away the progress of the running quest
    if (s.laufende_quests >= 0) {
        gfw_debug(1, 4, "Quest laeuft schon: %d", s.laufende_quests);
        return;
    }
    const int n = anzahl_quests - quests_erledigt();
    if (n <= 0) return;   // every quest done: nothing left to start
    // The draw gives a position among the open quests. The loop pushes ziel up by one for each
    // finished quest it passes, so it stops on the matching open quest. Example: quests 1 and 3
    // are finished, n is 5 and the draw is 2; ziel becomes 3 at q1 and 4 at q3, so q4, the third
    // open quest, is chosen.
    int ziel = zef_zufall(n);
    int gewaehlt = -1;
    for (int q = 0; q < anzahl_quests; ++q) {
        if (!quest_offen(q)) {
            ++ziel;
            continue;
        }
        if (q == ziel) {
            gewaehlt = q;
            break;
        }
    }
    if (gewaehlt < 0) return;
    // A new quest starts at step 0.
    s.laufende_quests = gewaehlt * 10;
    gfw_debug(1, 4, "Quest gestartet: %d", gewaehlt);
    spieler_speichern();
}

const QuestSchritt* QuestDaten::laufender_schritt() const
{
    const int lq = gzef_aktueller_spieler.laufende_quests;
    if (lq < 0) return nullptr;
    const int a = lq / 10, b = lq % 10;
    // A code outside the table or on an unlisted step yields no running step.
    if (!schritte.isIndexValid(a, b) || schritte(a, b).nummer < 0) return nullptr;
    return &schritte(a, b);
}

bool QuestDaten::schritt_abgeben()
{
    const QuestSchritt* schritt = laufender_schritt();
    if (!schritt) return false;
    Spieler& s = gzef_aktueller_spieler;
    // All requirements are checked before anything is taken, so a refused delivery leaves the
    // stock as it was.
    if (schritt->gegenstand > 0 && s.quest_gegenstaende <= 0) return false;
    for (int art = 0; art < ZutatArten; ++art)
        if (zutat_von(s, art) < zutat_bedarf(*schritt, art)) return false;
    if (schritt->gegenstand > 0) --s.quest_gegenstaende;
    for (int art = 0; art < ZutatArten; ++art) zutat_von(s, art) -= zutat_bedarf(*schritt, art);
    const int a = s.laufende_quests / 10, b = s.laufende_quests % 10;
    // The quest ends when step b+1 lies outside the table or has nummer below 1. For example,
    // delivering quest 0 at code 2 sets bit 0, sets the code to -1 and records 0 for
    // gerade_beendet_holen. Delivering code 51 instead moves it to 52.
    if (!schritte.isIndexValid(a, b + 1) || schritte(a, b + 1).nummer < 1) {
        s.erledigte_quests |= 1 << a;
        s.laufende_quests = -1;
        gerade_beendet = a;
    } else {
        ++s.laufende_quests;
    }
    spieler_speichern();
    return true;
}

int QuestDaten::gerade_beendet_holen()
{
    // Reads once: each finished quest is reported to a single caller.
    int q = gerade_beendet;
    gerade_beendet = -1;
    return q;
}

void zef_quest_anmelden()
{
    gzef_quest_starten = [] { gzef_quest_daten.quest_starten(); };
}

bool QuestKessel::hineinlegen(Spieler& s, int art)
{
    // Refuses when the cauldron is full, the kind is out of range or the stock has none; otherwise
    // moves one from the stock into the next entry.
    if (voll() || art < 0 || art >= ZutatArten) return false;
    int& vorrat = zutat_von(s, art);
    if (vorrat <= 0) return false;
    --vorrat;
    eintraege.push_back(art);
    return true;
}

std::vector<int> QuestKessel::auswahl() const
{
    std::vector<int> arten;
    // Offers nothing until full; then it offers every kind not yet in the cauldron.
    if (!voll()) return arten;
    for (int art = 0; art < ZutatArten; ++art)
        if (std::find(eintraege.begin(), eintraege.end(), art) == eintraege.end()) arten.push_back(art);
    return arten;
}

bool QuestKessel::waehlen(Spieler& s, int art)
{
    std::vector<int> a = auswahl();
    if (std::find(a.begin(), a.end(), art) == a.end()) return false;
    // Trades the whole content for one of the chosen kind: the entries are dropped, not returned.
    ++zutat_von(s, art);
    eintraege.clear();
    return true;
}

bool QuestKessel::einen_zurueckgeben(Spieler& s)
{
    // Gives back the most recent entry first.
    if (eintraege.empty()) return false;
    ++zutat_von(s, eintraege.back());
    eintraege.pop_back();
    return true;
}
