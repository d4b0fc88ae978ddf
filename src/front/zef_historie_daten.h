#ifndef ZEF_HISTORIE_DATEN_H
#define ZEF_HISTORIE_DATEN_H

// The practice history of a profile: every answered task, every game's end and every
// freed world, one line each, in a file of its own in the user folder. The parents'
// report reads it. No window, no player: the hooks at the end tie it to the game.

#include "zef_aufgabe.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

const int ZEF_FERTIGKEITEN = 9;
// The name a skill has in the file; new skills go at the end of the enumeration.
const char* zef_fertigkeit_name(ZefFertigkeit f);
bool zef_fertigkeit_lesen(const std::string& name, ZefFertigkeit& f);

// A calendar day of the local time zone, as days since 1970-01-01.
int zef_tag(int64_t zeit_s);
// The day as the file writes it, "2025-12-06", and back; false for a text that is no day.
std::string zef_datum(int tag);
bool zef_datum_lesen(const std::string& text, int& tag);

// One line of the history.
struct ZefEintrag {
    enum class Art : uint8_t { Aufgabe, Spielende, WeltFrei };
    Art art = Art::Aufgabe;
    int64_t zeit = 0;   // calendar seconds
    std::string spiel;   // the game's key; empty for a freed world
    ZefAufgabe aufgabe;   // Aufgabe
    bool gewonnen = false;   // Spielende
    int punkte = 0;   // Spielende
    int sekunden = 0;   // Spielende: how long the game ran, 0 when unknown
    int welten = 0;   // WeltFrei: worlds freed in all after this one
};

// What one day held of the records that were folded away to keep the file small.
struct ZefTag {
    ZefEintrag::Art art = ZefEintrag::Art::Aufgabe;
    int tag = 0;
    ZefFertigkeit fertigkeit = ZefFertigkeit::Addition;   // tasks
    std::string spiel;   // games
    int anzahl = 0;
    int richtig = 0;   // tasks right, games won
    int64_t summe = 0;   // tasks: milliseconds; games: seconds
};

// What a read could not use, by reason.
struct ZefLeseBilanz {
    int kaputt = 0;   // damaged lines, a record cut short by a crash among them
    int zukunft = 0;   // dated more than a day after now
    int fremd = 0;   // the file belongs to another name
    int zu_alt = 0;   // lines before the part of a huge file that is read
    int summe() const { return kaputt + zukunft + fremd + zu_alt; }
};

// Records the report keeps in full; older ones are folded into day summaries.
const size_t ZEF_HISTORIE_GRENZE = 20000;
// Bytes of a history file that are read at most: ten times a full file.
const size_t ZEF_HISTORIE_LESEN_MAX = 16u << 20;

class ZefHistorie {
public:
    std::string name;   // the profile the file says it belongs to
    std::vector<ZefEintrag> eintraege;   // in the order they happened
    std::vector<ZefTag> tage;   // summaries of older days
    ZefLeseBilanz bilanz;

    // Reads the text of a history file of profile `erwartet`. Records of another name,
    // damaged lines and records dated after jetzt + a day are counted and left out.
    static ZefHistorie lesen(const std::string& text, const std::string& erwartet, int64_t jetzt);
    // Folds the oldest records beyond grenze into the day summaries.
    void verdichten(size_t grenze);
    // The whole file as lesen() reads it back.
    std::string alsText() const;
};

// One record as a line of the file, with its line feed.
std::string zef_eintrag_zeile(const ZefEintrag& e);
// The first line of a history file of that profile.
std::string zef_historie_kopf(const std::string& name);

// The file name of a profile's history: one name, one file, and no two names share one;
// only letters, digits, '_', '-' and '~', so any name is safe in any folder.
std::string zef_historie_dateiname(const std::string& name);

// A profile's history file in a folder. Appends are single writes at the end: a kill
// in the middle of one leaves at most that record cut short, which the next read skips.
class ZefHistorienDatei {
public:
    ZefHistorienDatei(const std::string& ordner, const std::string& name, size_t grenze = ZEF_HISTORIE_GRENZE);
    const std::string& pfad() const { return datei; }
    const std::string& profil() const { return profil_name; }

    // Appends one record. The first append of a run makes the file, or moves a file of
    // another name aside, and counts the lines. False when the record could not be written.
    bool anhaengen(const ZefEintrag& e);
    // Writes what the system still holds for the file to the disk.
    void sichern();
    // Once the file holds a tenth more than the bound, folds the oldest records into day
    // summaries and replaces the file atomically. For a game's end, not in its middle.
    bool verdichtenWennNoetig(int64_t jetzt);
    // Reads the file; of a huge one its first line and its last max_bytes.
    ZefHistorie laden(int64_t jetzt, size_t max_bytes = ZEF_HISTORIE_LESEN_MAX) const;
    // Removes the file and the copies kept beside it.
    bool loeschen();
    // Moves the file aside under "<file>.<endung>", ".<endung>2", ...; the new name, or "".
    std::string beiseite(const char* endung);

    size_t zeilen() const { return gezaehlt; }

private:
    bool vorbereiten();
    std::string freier_name(const char* endung) const;

    std::string ordner_pfad, profil_name, datei;
    size_t grenze;
    bool bereit = false;
    size_t gezaehlt = 0;
};

// --- the game's side: the current profile's history, fed by the answer event ---

// The folder of the history files in the user folder.
std::string zef_historie_ordner();
// A task the current player answered in game `spiel` (its key in the games table).
void zef_historie_aufgabe(const char* spiel, const ZefAufgabe& a);
// The end of a game of the current player; the time it ran is measured from its first task.
void zef_historie_spielende(const char* spiel, bool gewonnen, int punkte);
// The current player freed a world; `welten` in all now.
void zef_historie_welt_frei(int welten);
// The current profile's history as the report reads it now.
ZefHistorie zef_historie_laden(const std::string& name);
// A deleted profile takes its history with it.
void zef_historie_profil_geloescht(const std::string& name);
// A new profile starts a history of its own: a file left by an earlier one of that
// name is moved aside.
void zef_historie_profil_neu(const std::string& name);
// Forgets the open file and the running game (tests, a new user folder).
void zef_historie_vergessen();

#endif
