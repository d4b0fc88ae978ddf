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
    std::string erster_fehler;
    bool ok() const { return verloren == 0 && doppelt == 0 && unvollstaendig == 0; }
};

// A child process stores a profile, creates a player and retires the player before,
// over and over, in the all-users folder of ggfw_settings holding `profile` profiles;
// it is killed at a random moment, and the files are read as the next start reads
// them. `kills` times, and on until one kill fell into a write (ten times as many at
// most): a loaded machine may start the child too late for the first ones. The folder
// must be empty at the start.
ZefKillErgebnis zef_kill_lauf(int profile, int kills, uint32_t seed);

#endif
