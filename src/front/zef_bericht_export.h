#ifndef ZEF_BERICHT_EXPORT_H
#define ZEF_BERICHT_EXPORT_H

// The report as one page a browser opens and prints, and the records as a table for a
// spreadsheet. The page holds everything it shows: charts as SVG, pictures as data,
// no script, no font and no address elsewhere, so it opens without a network.

#include "zef_bericht_daten.h"

#include <string>

// The user's documents folder (as xdg-user-dir DOCUMENTS names it), else the home folder; ends in "/".
std::string zef_dokumente_ordner();

// The day as the language writes it: 2025-12-06, 6.12.2025, 06/12/2025.
std::string zef_datum_text(int tag);

// A text of the language file filled in with numbers or a text.
std::string zef_text_mit(int text, int a);
std::string zef_text_mit(int text, int a, int b);
std::string zef_text_mit(int text, const std::string& s);
// Milliseconds as seconds with one decimal in the child's language: 4.2 s, 4,2 s.
std::string zef_sekunden_text(long ms);

// The name of a game and of a skill in the child's language.
const char* zef_spiel_name(const std::string& key);
// The picture of a game as the map shows it (data/...png), or nullptr.
const char* zef_spiel_bild(const std::string& key);
const char* zef_fertigkeit_text(ZefFertigkeit f);

std::string zef_bericht_html(const ZefBericht& b, int64_t jetzt);
std::string zef_bericht_csv(const ZefHistorie& h);

struct ZefExport {
    bool ok = false;
    std::string html, csv;   // where the files went
};

// Writes both files into ordner, named with the child's name and the day.
ZefExport zef_bericht_exportieren(const ZefHistorie& h, const ZefBericht& b, const std::string& ordner, int64_t jetzt);

#endif
