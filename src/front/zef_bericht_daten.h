#ifndef ZEF_BERICHT_DATEN_H
#define ZEF_BERICHT_DATEN_H

// What the parents' report says, worked out from a practice history: per skill, the
// facts missed most often, the skills left alone, the time played and the wins.
// Plain numbers; the screen and the exported page draw them.

#include "zef_historie_daten.h"

#include <array>
#include <string>
#include <vector>

const int ZEF_TREND_WOCHEN = 8;
const int ZEF_MINUTEN_TAGE = 30;
const int ZEF_VERPASST_MAX = 10;
// The last tries shown beside a missed fact.
const int ZEF_VERSUCHE_MAX = 5;
// "Lately" for the missed facts, and "a while" for a skill left alone.
const int ZEF_VERPASST_TAGE = 28;
const int ZEF_RUHE_TAGE = 14;

struct ZefFertigkeitZeile {
    ZefFertigkeit fertigkeit = ZefFertigkeit::Addition;
    int woche = 0;   // tasks in the last seven days
    int gesamt = 0;   // tasks in all, the folded days included
    int richtig = 0;   // of those, right
    long median_ms = -1;   // of the tasks kept in full; -1 without one
    // share right in percent per week, the oldest first, this week last; -1 for a week without tasks
    std::array<int, ZEF_TREND_WOCHEN> trend{};
    int letzter_tag = -1;   // the day of the last task; -1 for never

    int prozent() const { return gesamt ? (richtig * 100 + gesamt / 2) / gesamt : -1; }
};

// A fact missed lately: how often, and its last tries, the oldest first.
struct ZefVerpasst {
    std::string aufgabe;
    int fehler = 0;
    std::vector<bool> versuche;
    int64_t zuletzt = 0;
};

struct ZefSpielZeile {
    std::string spiel;
    int gespielt = 0;
    int gewonnen = 0;
};

class ZefBericht {
public:
    // The report of a history as it stands at jetzt (calendar seconds).
    static ZefBericht bauen(const ZefHistorie& h, int64_t jetzt);

    std::string name;
    int heute = 0;
    std::array<ZefFertigkeitZeile, ZEF_FERTIGKEITEN> fertigkeiten;
    std::vector<ZefVerpasst> verpasst;   // most often missed first
    std::vector<ZefFertigkeit> vernachlaessigt;   // practised before, not in the last two weeks
    std::array<int, ZEF_MINUTEN_TAGE> minuten{};   // per day, today last
    std::vector<int> welten_tage;   // the day of each freed world, in order
    std::vector<ZefSpielZeile> spiele;   // most often played first
    ZefLeseBilanz bilanz;

    int welten() const { return static_cast<int>(welten_tage.size()); }
    int aufgaben() const;
    bool leer() const;
};

#endif
