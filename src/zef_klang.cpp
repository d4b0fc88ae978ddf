/*
 * Builds each sound's file path from the name table and registers every ZefKlang with ggfw_sound:
 * the two music entries as loops, every other entry as a cue. The menu loop is made the default,
 * and sound then starts on the backend of the display that is open, so gfw_display_open must run
 * first.
 */
#include "zef_klang.h"

#include "gfw_display.h"

namespace {
// In the order of ZefKlang; each is sound/<name>.klang in the sources.
const char* const NAMEN[KlangAnzahl] = {"knopf",    "fokus",       "schritt",   "anstossen", "oeffnen", "kaputt",
                                        "gewonnen", "verloren",    "level",     "gold",      "fund",    "trank",
                                        "quest",    "tick",        "juwel",     "blase",     "fanfare", "richtig",
                                        "falsch",   "musik_menue", "musik_welt"};
}

// klang indexes NAMEN directly, so it must lie below KlangAnzahl; a name such as gold becomes
// data/sound/gold.wav.
std::string zef_klang_datei(int klang) { return std::string("data/sound/") + NAMEN[klang] + ".wav"; }

void zef_klang_starten()
{
    ggfw_sound.reset();
    for (int k = 0; k < KlangAnzahl; ++k) {
        if (k == MusikMenue || k == MusikWelt)
            ggfw_sound.addMusic(k, zef_klang_datei(k));
        else
            ggfw_sound.addCue(k, zef_klang_datei(k));
    }
    // The default music is set only after every entry has been added, so MusikMenue is already
    // registered.
    ggfw_sound.setDefaultMusic(MusikMenue);
    ggfw_sound.setSpeakerPictures("data/lautsprecher_an.png", "data/lautsprecher_aus.png");
    ggfw_sound.start(ggfw_display->soundBackend());
}
