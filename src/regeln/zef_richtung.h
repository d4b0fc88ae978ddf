#ifndef ZEF_RICHTUNG_H
#define ZEF_RICHTUNG_H

// The one direction type of the game: the map, the boards of the mini-games and the
// cursor keys all speak of it.
enum Richtung : int {
    RichtungOben = 0,     // row - 1
    RichtungRechts = 1,   // column + 1
    RichtungLinks = 2,    // column - 1
    RichtungUnten = 3     // row + 1
};

inline int richtung_dx(Richtung r) { return r == RichtungRechts ? 1 : r == RichtungLinks ? -1 : 0; }
inline int richtung_dy(Richtung r) { return r == RichtungUnten ? 1 : r == RichtungOben ? -1 : 0; }
inline Richtung richtung_gegen(Richtung r) { return static_cast<Richtung>(3 - r); }

#endif
