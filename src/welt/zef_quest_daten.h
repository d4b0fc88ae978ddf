#ifndef ZEF_QUEST_DATEN_H
#define ZEF_QUEST_DATEN_H

// The quest rules: the fixed step table of the seven quests, starting a quest,
// delivering a step, and the cauldron that brews four ingredients into one of
// another kind. No screen, no pictures, no texts; progress lives in the player.

#include "zef_feld.h"
#include "zef_spieler.h"

#include <vector>

struct QuestSchritt {
    int gegenstand = 0;   // above 0: the step needs one quest object
    int traenen = 0;
    int zauberpilze = 0;
    int felle = 0;
    int knochen = 0;
    int eier = 0;
    int sprungfedern = 0;
    int nummer = -1;      // the step's index for a defined step, -1 = no step
    int geber = -1;       // picture index of the quest giver
};

// Ingredient kinds in the order of the cauldron and the screen's rows.
enum ZutatArt : int {
    ZutatTraene = 0,
    ZutatZauberpilz = 1,
    ZutatKnochen = 2,
    ZutatFell = 3,
    ZutatSprungfeder = 4,
    ZutatEi = 5,
    ZutatArten = 6
};

// The player's counter of an ingredient kind.
int& zutat_von(Spieler& s, int art);
// How many of an ingredient kind a step needs.
int zutat_bedarf(const QuestSchritt& schritt, int art);

class QuestDaten {
public:
    static constexpr int anzahl_quests = 7;
    static constexpr int max_schritte = 5;

    QuestDaten();

    // Starts a random open quest for the current player and stores the player.
    void quest_starten();
    bool quest_offen(int k) const;
    int quests_erledigt() const;
    // Delivers the running step of the current player; false changes nothing.
    bool schritt_abgeben();
    int gerade_beendet_holen();

    // The running step of the current player, nullptr when none runs.
    const QuestSchritt* laufender_schritt() const;
    int schritt_anzahl(int quest) const;

    int gerade_beendet = -1;
    Feld2D<QuestSchritt> schritte;
};

extern QuestDaten gzef_quest_daten;

// Hands quest_starten to the map, which calls it when a scroll is picked up.
void zef_quest_anmelden();

// The cauldron: four ingredients go in, one of a kind not among them comes out.
class QuestKessel {
public:
    static constexpr int plaetze = 4;

    int anzahl() const { return static_cast<int>(eintraege.size()); }
    int eintrag(int i) const { return eintraege.at(static_cast<size_t>(i)); }
    bool voll() const { return anzahl() == plaetze; }
    // Takes one of kind art from the player; false when the player has none or the cauldron is full.
    bool hineinlegen(Spieler& s, int art);
    // The kinds that may come out: every kind not among the entries, in kind order; empty until full.
    std::vector<int> auswahl() const;
    // Brews: the player gets one of art, the entries are used up. False when art is not offered.
    bool waehlen(Spieler& s, int art);
    // Gives the last entry back; false when the cauldron is empty.
    bool einen_zurueckgeben(Spieler& s);

private:
    std::vector<int> eintraege;
};

#endif
