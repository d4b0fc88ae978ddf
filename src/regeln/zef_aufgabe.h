#ifndef ZEF_AUFGABE_H
#define ZEF_AUFGABE_H

// One answered task, as every game reports it. Three things hang off that one report:
// the right or wrong cue, the worked solution after a miss, and the practice history
// the parents' report reads. So a game reports a task once and does none of them itself.

#include <string>
#include <utility>
#include <vector>

// What a task practises, as the parents' report groups it. Stored by name in the
// practice history, so new kinds go at the end.
enum class ZefFertigkeit {
    Addition,
    Subtraktion,
    Multiplikation,
    Division,
    Brueche,
    Teiler,        // divisors and multiples
    UhrLesen,      // reading the clock
    Zeitrechnen,   // later, earlier, durations
    Logik          // code, boxes, rope
};

struct ZefAufgabe {
    ZefFertigkeit fertigkeit = ZefFertigkeit::Addition;
    // Short and the same in every language: "7×8", "56:8", "3/4+1/8", "14:35 spoken".
    std::string aufgabe;
    // What the child gave, as short: "54", "3/4", "14:30".
    std::string antwort;
    bool richtig = false;
    // How long the child took, from the moment the task showed.
    long ms = 0;
};

// How it goes: a worked solution in the child's language, a few short lines with the
// school signs, and a small picture where one helps.
struct ZefLoesung {
    enum class Bild {
        Keins,
        Punkte,   // a rows of b dots, grouped in fives
        Pizza,    // the right amount, a eighths, beside the child's, b eighths (none below 0)
        Uhr,      // a clock face at a hours, b minutes
        Weg       // a board of a columns and b rows with a way through the cells of weg
    };
    std::vector<std::string> zeilen;
    Bild bild = Bild::Keins;
    int a = 0, b = 0;
    std::vector<std::pair<int, int>> weg;   // column, row; from the start on
};

#endif
