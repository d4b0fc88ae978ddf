#ifndef ZEF_UHR_SPIELER_H
#define ZEF_UHR_SPIELER_H

// Plays the two clock games with the keys alone, as a child would, for the tests, the
// whole-world runs and the screens tool: the answer is read from the game's state.

class ClockMenue;
class Clock2Menue;
class ZefHeadless;

// Answers the clock game's question: the digits (Tab after a one-digit hour), or the
// words stepped with up and down in the left list, right, then in the other; then Enter.
void zef_uhr_antworten(ZefHeadless& h, ClockMenue* m, bool richtig);

// Walks the maze's figure under the right clock of the wall in front (or under a wrong
// one) with the cursor keys and climbs with the up key.
void zef_turm_klettern(ZefHeadless& h, Clock2Menue* m, bool richtig);
// Climbs n walls through their right clocks and lets each roof walk end.
void zef_turm_waende(ZefHeadless& h, Clock2Menue* m, int n);

#endif
