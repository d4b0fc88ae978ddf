#ifndef ZEF_KILLLAUF_H
#define ZEF_KILLLAUF_H

#include <cstdint>
#include <string>

// What a run of kills found.
struct ZefKillErgebnis {
    int kills = 0;
    int mitten_im_schreiben = 0;   // kills that left a temporary file behind
    int verloren = 0;              // a profile or a retired player that no file holds any more
    int doppelt = 0;               // a name both in the hall of fame and among the profiles
    int unvollstaendig = 0;        // a profile section without its last key
    long us_pro_speichern = 0;     // one store of the player file
    // the practice history the child appends to between the stores
    int anhaengen = 0;             // appends the child saw done, over all kills
    int aufgaben_verloren = 0;     // records of those the next start did not read
    int zerrissen = 0;             // lines cut short by a kill, which the reader skipped
    int im_verdichten = 0;         // kills during a fold of the history, which left a temporary file
    long us_pro_anhaengen = 0;     // one append
    std::string erster_fehler;
    bool ok() const { return verloren == 0 && doppelt == 0 && unvollstaendig == 0 && aufgaben_verloren == 0; }
};

// A child process stores a profile, creates a player and retires the player before,
// over and over, in the all-users folder of ggfw_settings holding `profile` profiles,
// and between the stores appends answered tasks to a practice history that it folds
// when it grows; it is killed at a random moment, and the files are read as the next
// start reads them. `kills` times. The folder must be empty at the start.
ZefKillErgebnis zef_kill_lauf(int profile, int kills, uint32_t seed);

#endif
