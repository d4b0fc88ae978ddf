/*
 * Turns a built report into one self-contained HTML page, and the task entries of a history into a
 * CSV table, then writes both side by side. The page is built as a single string, section by
 * section. Every language text goes through html(), charts are drawn inline as SVG, and pictures
 * are read from disk and embedded as base64 data. A game's name and picture come from a local
 * table that a compile-time check keeps in step with the games table. The helpers for dates,
 * seconds, filled-in texts and the documents folder also serve the report screen.
 */
#include "zef_bericht_export.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_spiele.h"
#include "zef_texte.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// key matches a key of the games table, text is a language text number, and bild is a picture
// path.
struct SpielText {
    const char* key;
    int text;
    const char* bild;
};

// What the child saw on the map opens each game, so the pictures are those.
constexpr SpielText SPIELE[] = {
    {"teilerlabyrinth", TXT_BERICHT_SPIEL + 0, "data/monster_1.png"},
    {"kistenschieben", TXT_BERICHT_SPIEL + 1, "data/Fass.png"},
    {"wall", TXT_BERICHT_SPIEL + 2, "data/monster_2.png"},
    {"schlange", TXT_BERICHT_SPIEL + 3, "data/bericht/schlange.png"},
    {"burg", TXT_BERICHT_SPIEL + 4, "data/monster_0.png"},
    {"pilzgame", TXT_BERICHT_SPIEL + 5, "data/monster_3.png"},
    {"seil", TXT_BERICHT_SPIEL + 6, "data/Sack.png"},
    {"uhrturm", TXT_BERICHT_SPIEL + 7, "data/Monster_4.png"},
    {"bruch", TXT_BERICHT_SPIEL + 8, "data/monster_5.png"},
    {"codeknack", TXT_BERICHT_SPIEL + 9, "data/mastertruhe.png"},
    {"uhr", TXT_BERICHT_SPIEL + 10, "data/Monster_41.png"},
    {"juwel", TXT_BERICHT_SPIEL + 11, "data/bericht/juwel.png"},
    {"bubble", TXT_BERICHT_SPIEL + 12, "data/bericht/blasen.png"},
};

// A game added to the games table needs its name and picture here too.
constexpr bool gleich(const char* a, const char* b) { return *a == *b && (*a == 0 || gleich(a + 1, b + 1)); }
constexpr bool wie_die_tabelle()
{
    // The check needs the same size and the same key at each index. Adding or reordering a game in
    // only one of the tables fails the build.
    if (std::size(SPIELE) != std::size(ZEF_SPIELE_TABELLE)) return false;
    for (size_t i = 0; i < std::size(SPIELE); ++i)
        if (!gleich(SPIELE[i].key, ZEF_SPIELE_TABELLE[i].key)) return false;
    return true;
}
static_assert(wie_die_tabelle(), "the report names every game of the games table, in its order");

// A linear search; an unknown key gives nullptr, so the name lookup returns the key itself and the
// picture lookup returns no picture.
const SpielText* spiel(const std::string& key)
{
    for (const SpielText& s : SPIELE)
        if (key == s.key) return &s;
    return nullptr;
}

// Escapes the five characters that could end text or an attribute value; all other bytes, UTF-8
// included, pass unchanged.
std::string html(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// Each three bytes become four characters. A last group of two bytes gives three characters and
// one '=', and a single byte gives two characters and "==".
std::string base64(const std::string& daten)
{
    static const char* const A = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Reserves exactly the size of the output: 4 bytes give 8 characters.
    out.reserve((daten.size() + 2) / 3 * 4);
    for (size_t i = 0; i < daten.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(daten[i]) << 16;
        if (i + 1 < daten.size()) v |= static_cast<unsigned char>(daten[i + 1]) << 8;
        if (i + 2 < daten.size()) v |= static_cast<unsigned char>(daten[i + 2]);
        out += A[(v >> 18) & 63];
        out += A[(v >> 12) & 63];
        out += i + 1 < daten.size() ? A[(v >> 6) & 63] : '=';
        out += i + 2 < daten.size() ? A[v & 63] : '=';
    }
    return out;
}

// A picture of the game inside the page; nothing when the file is missing.
std::string bild(const char* pfad, int hoehe)
{
    std::string png;
    // A null path, an unreadable file or an empty one gives an empty string, so the page just
    // lacks that picture.
    if (!pfad || !gfw_read_file(pfad, png) || png.empty()) return "";
    return "<img alt=\"\" style=\"height:" + std::to_string(hoehe) + "px\" src=\"data:image/png;base64," + base64(png) +
        "\">";
}

std::string zahl(double v)
{
    char buf[32];
    // One decimal, used for the seconds column of the CSV.
    snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The share right per week as a line over eight weeks; a week without tasks leaves a gap.
std::string trend_svg(const std::array<int, ZEF_TREND_WOCHEN>& trend)
{
    // B and H are the chart size, and R is the margin kept around the dots.
    const int B = 128, H = 30, R = 4;
    std::string s = "<svg width=\"" + std::to_string(B) + "\" height=\"" + std::to_string(H) + "\" viewBox=\"0 0 " +
        std::to_string(B) + " " + std::to_string(H) + "\" role=\"img\">";
    s += "<rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(B - 1) + "\" height=\"" + std::to_string(H - 1) +
        "\" fill=\"#f6f0f3\" stroke=\"#ccc\"/>";
    s += "<line x1=\"0\" x2=\"" + std::to_string(B) + "\" y1=\"" + std::to_string(H / 2) + "\" y2=\"" +
        std::to_string(H / 2) + "\" stroke=\"#ddd\"/>";
    // Spreads the eight weeks over x 5 to 123: week 0 lands at 5, and week 7 at 5 + 7*118/7 = 123.
    auto x = [&](int w) { return R + 1 + w * (B - 2 * R - 2) / (ZEF_TREND_WOCHEN - 1); };
    // Maps 0 % to y 25 and 100 % to y 5, so 50 % lands on the middle line at 15.
    auto y = [&](int p) { return H - R - 1 - p * (H - 2 * R - 2) / 100; };
    std::string linie;
    for (int w = 0; w < ZEF_TREND_WOCHEN; ++w) {
        // A week without tasks ends the current line, so the weeks on either side of the gap are
        // not joined.
        if (trend[w] < 0) {
            if (!linie.empty())
                s += "<polyline fill=\"none\" stroke=\"#b03060\" stroke-width=\"2\" points=\"" + linie + "\"/>";
            linie.clear();
            continue;
        }
        linie += std::to_string(x(w)) + "," + std::to_string(y(trend[w])) + " ";
    }
    if (!linie.empty()) s += "<polyline fill=\"none\" stroke=\"#b03060\" stroke-width=\"2\" points=\"" + linie + "\"/>";
    // Every week with a value gets its dot, including one standing alone between gaps.
    for (int w = 0; w < ZEF_TREND_WOCHEN; ++w)
        if (trend[w] >= 0)
            s += "<circle cx=\"" + std::to_string(x(w)) + "\" cy=\"" + std::to_string(y(trend[w])) +
                "\" r=\"2.6\" fill=\"#b03060\"/>";
    return s + "</svg>";
}

std::string minuten_svg(const ZefBericht& b)
{
    const int B = 680, H = 130, UNTEN = 18, OBEN = 14;
    // The scale tops out at the busiest day but never below 10 minutes, so a few minutes do not
    // fill the chart.
    int max = 10;
    for (int m : b.minuten) max = std::max(max, m);
    std::string s = "<svg width=\"100%\" viewBox=\"0 0 " + std::to_string(B) + " " + std::to_string(H) +
        "\" role=\"img\" style=\"max-width:680px\">";
    // 680/30 gives 22 units per day. Each bar is 16 wide, 3 in from both sides of its column.
    const int spalte = B / ZEF_MINUTEN_TAGE;
    s += "<text x=\"0\" y=\"10\" font-size=\"10\" fill=\"#555\">" + std::to_string(max) + " min</text>";
    s += "<line x1=\"0\" x2=\"" + std::to_string(B) + "\" y1=\"" + std::to_string(H - UNTEN) + "\" y2=\"" +
        std::to_string(H - UNTEN) + "\" stroke=\"#888\"/>";
    for (int i = 0; i < ZEF_MINUTEN_TAGE; ++i) {
        // Bars share the 98 units between the baseline and the top margin: 5 minutes with a
        // maximum of 10 gives 49.
        const int h = b.minuten[i] * (H - UNTEN - OBEN) / max;
        const int x = i * spalte + 3;
        if (h > 0)
            s += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(H - UNTEN - h) + "\" width=\"" +
                std::to_string(spalte - 6) + "\" height=\"" + std::to_string(h) + "\" fill=\"#4aa8e8\"/>";
        const int tag = b.heute - (ZEF_MINUTEN_TAGE - 1 - i);
        // Reads the day of the month at offset 8 of zef_datum's text, as zef_datum_text does.
        const int t = std::atoi(zef_datum(tag).c_str() + 8);
        // Labels every seventh day counted back from today, slots 29, 22, 15, 8 and 1; slot 29
        // reads as today.
        if ((ZEF_MINUTEN_TAGE - 1 - i) % 7 == 0)
            s += "<text x=\"" + std::to_string(x + (spalte - 6) / 2) + "\" y=\"" + std::to_string(H - 4) +
                "\" font-size=\"10\" text-anchor=\"middle\" fill=\"#555\">" +
                (i == ZEF_MINUTEN_TAGE - 1 ? html(zef_text(TXT_BERICHT_HEUTE)) : std::to_string(t)) + "</text>";
    }
    return s + "</svg>";
}

std::string versuche_html(const std::vector<bool>& v)
{
    std::string s;
    for (bool r : v) s += r ? "<span class=\"ja\">&#10003;</span>" : "<span class=\"nein\">&#10007;</span>";
    return s;
}

// A field a spreadsheet would take for a formula is kept as text.
std::string csv_feld(const std::string& s)
{
    // A leading =, + or @ gets an apostrophe, and so does a leading - not followed by a digit:
    // "-3" stays a number, "-x" does not. A field that then holds a comma, quote or line break is
    // quoted, with inner quotes doubled.
    std::string t = s;
    if (!t.empty() &&
        (t[0] == '=' || t[0] == '+' || t[0] == '@' || (t[0] == '-' && (t.size() == 1 || t[1] < '0' || t[1] > '9'))))
        t = "'" + t;
    if (t.find_first_of(",\"\n\r") == std::string::npos) return t;
    std::string out = "\"";
    for (char c : t) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Letters, digits and blanks of the name stay; what a folder cannot hold becomes '_'.
std::string datei_teil(const std::string& name)
{
    std::string out;
    // Control characters, slashes, backslashes and DEL become '_'. A leading dot becomes '_' as
    // well, so the file is not hidden, and an empty name gives "_".
    for (unsigned char c : name) out += (c < 0x20 || c == '/' || c == '\\' || c == 0x7f) ? '_' : static_cast<char>(c);
    if (!out.empty() && out[0] == '.') out[0] = '_';
    return out.empty() ? "_" : out;
}

}   // namespace

std::string zef_text_mit(int text, int a) { return zef_format(text, a); }

// The language text takes two ints here; a longer result is cut at the buffer's size.
std::string zef_text_mit(int text, int a, int b)
{
    char buf[512];
    snprintf(buf, sizeof buf, zef_text(text), a, b);
    return buf;
}

std::string zef_text_mit(int text, const std::string& s)
{
    char buf[1024];
    // The language text takes one string here; a longer result is cut at the buffer's size.
    snprintf(buf, sizeof buf, zef_text(text), s.c_str());
    return buf;
}

std::string zef_sekunden_text(long ms)
{
    // Rounds to tenths: 4249 ms gives 42, shown as 4 and 2, and 4250 ms gives 43. The language
    // text places the decimal sign.
    const long zehntel = (ms + 50) / 100;
    return zef_text_mit(TXT_BERICHT_SEKUNDEN, static_cast<int>(zehntel / 10), static_cast<int>(zehntel % 10));
}

std::string zef_dokumente_ordner()
{
    const char* home = std::getenv("HOME");
    // Home comes from HOME, or /tmp when HOME is unset or empty, and always ends in '/'.
    std::string heim = home && *home ? home : "/tmp";
    if (heim.back() != '/') heim += '/';
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // user-dirs.dirs is read from XDG_CONFIG_HOME only when it is an absolute path, else from
    // ~/.config.
    std::string dirs = (xdg && *xdg == '/' ? std::string(xdg) + "/" : heim + ".config/") + "user-dirs.dirs";
    std::string text;
    std::string ordner;
    if (gfw_read_file(dirs, text)) {
        // XDG_DOCUMENTS_DIR="$HOME/Dokumente", as xdg-user-dirs writes it
        size_t p = text.find("XDG_DOCUMENTS_DIR=\"");
        while (p != std::string::npos && p > 0 && text[p - 1] != '\n') p = text.find("XDG_DOCUMENTS_DIR=\"", p + 1);
        if (p != std::string::npos) {
            // 19 is the length of the searched prefix, so a points at the value. A value with no
            // closing quote reads as empty.
            size_t a = p + 19, e = text.find('"', a);
            std::string wert = e == std::string::npos ? "" : text.substr(a, e - a);
            // A value under $HOME/ is rebuilt below heim, any other absolute path is taken as it
            // is, and a relative value leaves ordner empty.
            if (wert.compare(0, 6, "$HOME/") == 0)
                ordner = heim + wert.substr(6);
            else if (!wert.empty() && wert[0] == '/')
                ordner = wert;
        }
    }
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    // the home folder itself means no documents folder, as xdg-user-dir has it
    if (ordner.empty() || ordner == heim || ordner == "$HOME/") return heim;
    // A folder that is named but absent is created. If that throws, or it is still no folder
    // afterwards, the home folder is used.
    if (!gfw_is_dir(ordner)) {
        try {
            gfw_make_dirs(ordner);
        } catch (const GfwException&) {
            return heim;
        }
    }
    return gfw_is_dir(ordner) ? ordner : heim;
}

std::string zef_datum_text(int tag)
{
    std::string iso = zef_datum(tag);
    // Year, month and day are read from zef_datum's text at offsets 0, 5 and 8, then passed to the
    // language's date pattern in that order.
    int j = std::atoi(iso.c_str()), m = std::atoi(iso.c_str() + 5), t = std::atoi(iso.c_str() + 8);
    char buf[64];
    snprintf(buf, sizeof buf, zef_text(TXT_BERICHT_DATUM), j, m, t);
    return buf;
}

const char* zef_spiel_name(const std::string& key)
{
    const SpielText* s = spiel(key);
    // For an unknown key the pointer points into key, so it lives only as long as key does.
    return s ? zef_text(s->text) : key.c_str();
}

const char* zef_spiel_bild(const std::string& key)
{
    const SpielText* s = spiel(key);
    return s ? s->bild : nullptr;
}

// Skill texts follow the enum's order, starting at TXT_BERICHT_FERTIGKEIT.
const char* zef_fertigkeit_text(ZefFertigkeit f) { return zef_text(TXT_BERICHT_FERTIGKEIT + static_cast<int>(f)); }

std::string zef_bericht_html(const ZefBericht& b, int64_t jetzt)
{
    const std::string titel = zef_text_mit(TXT_BERICHT_TITEL, b.name);
    std::string s;
    s.reserve(64 * 1024);
    // The page's language attribute comes from the settings, escaped like every other text.
    s += "<!DOCTYPE html>\n<html lang=\"" + html(ggfw_settings.language) + "\">\n<head>\n<meta charset=\"utf-8\">\n";
    s += "<title>" + html(titel) + "</title>\n";
    // @page and break-inside ask the browser to print on A4 and to keep each section on one page
    // where it fits.
    s += "<style>\n"
         "@page { size: A4; margin: 12mm; }\n"
         "body { font-family: sans-serif; color: #222; margin: 16px auto; max-width: 720px; font-size: 13px; }\n"
         "h1 { font-size: 22px; margin: 0 0 4px; color: #b03060; }\n"
         "h2 { font-size: 15px; margin: 14px 0 6px; padding-bottom: 2px; border-bottom: 2px solid #b03060; }\n"
         "p { margin: 4px 0; }\n"
         ".klein { color: #555; font-size: 11px; }\n"
         "table { border-collapse: collapse; width: 100%; }\n"
         "th, td { padding: 3px 6px; text-align: left; border-bottom: 1px solid #ddd; vertical-align: middle; }\n"
         "th { font-size: 11px; color: #555; font-weight: normal; }\n"
         "td.z, th.z { text-align: right; }\n"
         "td.leer { color: #888; }\n"
         ".ja { color: #1a7f37; font-weight: bold; }\n"
         ".nein { color: #c62828; font-weight: bold; }\n"
         "section { break-inside: avoid; page-break-inside: avoid; }\n"
         ".spalten { display: flex; gap: 24px; }\n"
         ".spalten > div { flex: 1; }\n"
         ".spiele { display: flex; flex-wrap: wrap; gap: 6px 18px; }\n"
         ".spiel { display: flex; align-items: center; gap: 8px; width: 220px; }\n"
         ".welten img, .spiel img { vertical-align: middle; }\n"
         "</style>\n</head>\n<body>\n";
    s += "<h1>" + html(titel) + "</h1>\n";
    // The footer uses the date of jetzt, not the report's heute, along with the total task count.
    s += "<p class=\"klein\">" + html(zef_text_mit(TXT_BERICHT_FUSS, zef_datum_text(zef_tag(jetzt)))) + " " +
        html(zef_text_mit(TXT_BERICHT_AUFGABEN, b.aufgaben())) + "</p>\n";
    // The note on skipped readings appears only when there were some.
    if (b.bilanz.summe() > 0) s += "<p>" + html(zef_text_mit(TXT_BERICHT_AUSGELASSEN, b.bilanz.summe())) + "</p>\n";

    s += "<section>\n<h2>" + html(zef_text(TXT_BERICHT_SEITE_KOENNEN)) + "</h2>\n<table>\n<tr><th>" +
        html(zef_text(TXT_BERICHT_SPALTE_FERTIGKEIT)) + "</th><th class=\"z\">" +
        html(zef_text(TXT_BERICHT_SPALTE_WOCHE)) + "</th><th class=\"z\">" + html(zef_text(TXT_BERICHT_SPALTE_GESAMT)) +
        "</th><th class=\"z\">" + html(zef_text(TXT_BERICHT_SPALTE_RICHTIG)) + "</th><th class=\"z\">" +
        html(zef_text(TXT_BERICHT_SPALTE_ZEIT)) + "</th><th>" + html(zef_text(TXT_BERICHT_SPALTE_TREND)) +
        "</th></tr>\n";
    for (const ZefFertigkeitZeile& z : b.fertigkeiten) {
        s += "<tr><td>" + html(zef_fertigkeit_text(z.fertigkeit)) + "</td>";
        // A skill without tasks fills all five value columns with one text.
        if (z.gesamt == 0) {
            s += "<td class=\"leer\" colspan=\"5\">" + html(zef_text(TXT_BERICHT_NOCH_NICHT)) + "</td></tr>\n";
            continue;
        }
        s += "<td class=\"z\">" + std::to_string(z.woche) + "</td><td class=\"z\">" + std::to_string(z.gesamt) +
            "</td><td class=\"z\">" + html(zef_text_mit(TXT_BERICHT_PROZENT, z.prozent())) + "</td><td class=\"z\">" +
            (z.median_ms >= 0 ? html(zef_sekunden_text(z.median_ms)) : std::string("&ndash;")) + "</td><td>" +
            trend_svg(z.trend) + "</td></tr>\n";
    }
    s += "</table>\n<p class=\"klein\">" + html(zef_text(TXT_BERICHT_TREND_ERKLAERT)) + "</p>\n</section>\n";

    s += "<section class=\"spalten\">\n<div>\n<h2>" + html(zef_text(TXT_BERICHT_VERPASST)) + "</h2>\n";
    if (b.verpasst.empty()) {
        s += "<p>" + html(zef_text(TXT_BERICHT_NICHTS_VERPASST)) + "</p>\n";
    } else {
        s += "<table>\n";
        for (const ZefVerpasst& v : b.verpasst)
            s += "<tr><td><b>" + html(v.aufgabe) + "</b></td><td>" + versuche_html(v.versuche) +
                "</td><td class=\"z\">" + html(zef_text_mit(TXT_BERICHT_FEHLER, v.fehler)) + "</td></tr>\n";
        s += "</table>\n<p class=\"klein\">" + html(zef_text(TXT_BERICHT_VERSUCHE)) + "</p>\n";
    }
    s += "</div>\n<div>\n<h2>" + html(zef_text(TXT_BERICHT_RUHT)) + "</h2>\n";
    if (b.vernachlaessigt.empty()) {
        s += "<p>" + html(zef_text(TXT_BERICHT_NICHTS_RUHT)) + "</p>\n";
    } else {
        s += "<table>\n";
        for (ZefFertigkeit f : b.vernachlaessigt)
            s += "<tr><td>" + html(zef_fertigkeit_text(f)) + "</td><td class=\"klein\">" +
                html(zef_text_mit(TXT_BERICHT_ZULETZT,
                                  zef_datum_text(b.fertigkeiten[static_cast<int>(f)].letzter_tag))) +
                "</td></tr>\n";
        s += "</table>\n";
    }
    s += "</div>\n</section>\n";

    int summe = 0;
    for (int m : b.minuten) summe += m;
    s += "<section>\n<h2>" + html(zef_text(TXT_BERICHT_MINUTEN)) + "</h2>\n" + minuten_svg(b) + "\n<p>" +
        html(zef_text_mit(TXT_BERICHT_MINUTEN_SUMME, summe)) + "</p>\n</section>\n";

    s += "<section>\n<h2>" + html(zef_text(TXT_BERICHT_SEITE_SIEGE)) + "</h2>\n<p class=\"welten\">";
    if (b.welten() == 0) {
        s += html(zef_text(TXT_BERICHT_KEINE_WELT));
    } else {
        // The globe is read and encoded once, then repeated.
        const std::string welt = bild("data/bericht/welt.png", 24);
        // At most 20 globes are drawn, while the count beside them stays complete.
        for (int i = 0; i < std::min(b.welten(), 20); ++i) s += welt;
        s += " " + html(zef_text_mit(TXT_BERICHT_WELTEN, b.welten())) + " &middot; " +
            html(zef_text_mit(TXT_BERICHT_ZULETZT, zef_datum_text(b.welten_tage.back())));
    }
    s += "</p>\n";
    if (b.spiele.empty()) {
        s += "<p>" + html(zef_text(TXT_BERICHT_KEINE_SPIELE)) + "</p>\n";
    } else {
        s += "<div class=\"spiele\">\n";
        const std::string pokal = bild("data/bericht/pokal.png", 22);
        for (const ZefSpielZeile& z : b.spiele)
            s += "<div class=\"spiel\">" + bild(zef_spiel_bild(z.spiel), 32) + (z.gewonnen > 0 ? pokal : "") +
                "<div><b>" + html(zef_spiel_name(z.spiel)) + "</b><br>" +
                html(zef_text_mit(TXT_BERICHT_SIEGE_ZEILE, z.gewonnen, z.gespielt)) + "</div></div>\n";
        s += "</div>\n";
    }
    s += "</section>\n</body>\n</html>\n";
    return s;
}

std::string zef_bericht_csv(const ZefHistorie& h)
{
    std::string s = std::string(zef_text(TXT_BERICHT_CSV_KOPF)) + "\n";
    s.reserve(h.eintraege.size() * 64);
    for (const ZefEintrag& e : h.eintraege) {
        // Only task entries become rows; game ends and freed worlds are left out.
        if (e.art != ZefEintrag::Art::Aufgabe) continue;
        time_t t = static_cast<time_t>(e.zeit);
        struct tm lt;
        char datum[16] = "", uhr[16] = "";
        // Date and clock time are local. If localtime_r fails, both fields stay empty.
        if (localtime_r(&t, &lt)) {
            strftime(datum, sizeof datum, "%Y-%m-%d", &lt);
            strftime(uhr, sizeof uhr, "%H:%M:%S", &lt);
        }
        s += std::string(datum) + "," + uhr + "," + csv_feld(zef_spiel_name(e.spiel)) + "," +
            csv_feld(zef_fertigkeit_text(e.aufgabe.fertigkeit)) + "," + csv_feld(e.aufgabe.aufgabe) + "," +
            csv_feld(e.aufgabe.antwort) + "," + zef_text(e.aufgabe.richtig ? TXT_BERICHT_JA : TXT_BERICHT_NEIN) + "," +
            zahl(e.aufgabe.ms / 1000.0) + "\n";
    }
    return s;
}

ZefExport zef_bericht_exportieren(const ZefHistorie& h, const ZefBericht& b, const std::string& ordner, int64_t jetzt)
{
    ZefExport x;
    // The file word, the child's name and the day go through datei_teil together. ordner must end
    // in '/', as zef_dokumente_ordner returns it.
    const std::string stamm =
        ordner + datei_teil(std::string(zef_text(TXT_BERICHT_DATEI)) + " " + b.name + " " + zef_datum(zef_tag(jetzt)));
    std::string fehler;
    // The page is written first. If either write fails, ok stays false and no paths are returned,
    // even when the page is already on disk.
    if (!gfw_write_file_atomic(stamm + ".html", zef_bericht_html(b, jetzt), &fehler) ||
        !gfw_write_file_atomic(stamm + ".csv", zef_bericht_csv(h), &fehler)) {
        // The failing write's message goes to the debug log.
        gfw_debug(0, 0, "%s", fehler.c_str());
        return x;
    }
    x.ok = true;
    x.html = stamm + ".html";
    x.csv = stamm + ".csv";
    gfw_debug(1, 0, "report saved as %s and %s", x.html.c_str(), x.csv.c_str());
    return x;
}
