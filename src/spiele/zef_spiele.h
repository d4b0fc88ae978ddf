#ifndef ZEF_SPIELE_H
#define ZEF_SPIELE_H

// Every mini-game in one table. A row names:
//   key       the game's stable short name: its files are src/spiele/zef_<key>,
//             src/regeln/zef_<key>_regeln, tests/test_<key>(_regeln).cpp and
//             tools/shots_<key>.cpp, and files and logs that name a game use it;
//   screen    its screen number (zef_screens.h);
//   Klasse    its screen class, which the registration creates;
//   test      its button in the debug test bar of the inventory, or nullptr;
//   titel     the title of its rules dialog, 0 where that is no text number;
//   regeln    the text of its rules dialog, and
//   texte     how many rules texts follow from there (one per mode).
// The rows stand in the order of the test bar; the games outside the bar come last.
// The jewels and the bubbles have their play buttons in the inventory, and the bar
// keeps the list it had, so the code game and the clock stay out of it.
//
// The table is expanded where its parts are used: the screen registration, the test
// bar, the readability test, the F1 test and the screens tool, which turns each key
// into its shot function shots_<key>.
#define ZEF_SPIELE(X)                                                                                                  \
    X(teilerlabyrinth, ZEF_LABYRINTH, LabMenue, "test_lab", TXT_REGELN_TITEL, TXT_LAB_REGELN, 1)                       \
    X(kistenschieben, ZEF_KISTEN, KistenMenue, "test_kisten", 0, TXT_KISTEN_REGELN, 1)                                 \
    X(wall, ZEF_WALL, WallMenue, "test_wall", 0, TXT_WALL_REGELN, 1)                                                   \
    X(schlange, ZEF_SCHLANGE, SchlaMenue, "test_snake", TXT_REGELN_TITEL, TXT_SCHLANGE_REGELN, 1)                      \
    X(burg, ZEF_BURG, BurgMenue, "test_burg", TXT_BURG_REGELN_TITEL, TXT_BURG_REGELN, 1)                               \
    X(pilzgame, ZEF_PILZ, PilzgameMenue, "test_pilz", TXT_REGELN_TITEL, TXT_PILZ_REGELN, 1)                            \
    X(seil, ZEF_SEIL, SeilMenue, "test_seil", TXT_SEIL_TITEL, TXT_SEIL_REGELN, 1)                                      \
    X(uhrturm, ZEF_UHRTURM, Clock2Menue, "test_clock", TXT_UHRTURM_TITEL, TXT_UHRTURM_REGELN, 1)                       \
    X(bruch, ZEF_BRUCH, BruchMenue, "test_bruch", TXT_BRUCH_TITEL, TXT_BRUCH_REGELN_LESEN, 3)                          \
    X(codeknack, ZEF_CODEKNACK, FassOeffnenMenue, nullptr, TXT_REGELN_TITEL, TXT_FASS_REGELN, 1)                       \
    X(uhr, ZEF_UHR, ClockMenue, nullptr, TXT_UHR_TITEL, TXT_UHR_REGELN, 1)                                             \
    X(juwel, ZEF_JUWEL, JuwelMenue, nullptr, TXT_INV_JUWEL_REGELN_TITEL, TXT_INV_JUWEL_REGELN, 1)                      \
    X(bubble, ZEF_BUBBLE, BubbleMenue, nullptr, TXT_INV_BUBBLE_REGELN_TITEL, TXT_INV_BUBBLE_REGELN, 1)

#include "zef_screens.h"
#include "zef_texte.h"

// A game's screen as its registration makes it. The registration knows only the class's
// name; each game instantiates this in its own .cpp, where the class is complete
// (template GfwSubMenuIfc* zef_spiel_neu<BurgMenue>(int);), from zef_minispiel.h.
template <class Klasse>
GfwSubMenuIfc* zef_spiel_neu(int);

// The table's rows as data, for code that needs no screen class.
struct ZefSpiel {
    const char* key;
    ZefScreenId screen;
    const char* test;
    int regeln_titel;
    int regeln;
    int regeln_texte;
};

#define ZEF_SPIEL_ALS_DATEN(key, screen, Klasse, test, titel, regeln, texte) {#key, screen, test, titel, regeln, texte},
inline constexpr ZefSpiel ZEF_SPIELE_TABELLE[] = {ZEF_SPIELE(ZEF_SPIEL_ALS_DATEN)};
#undef ZEF_SPIEL_ALS_DATEN

// The rules a profile has seen once it has met every game: one bit per screen number.
inline constexpr int zef_alle_regeln()
{
    int bits = 0;
    for (const ZefSpiel& s : ZEF_SPIELE_TABELLE) bits |= 1 << s.screen;
    return bits;
}

#endif
