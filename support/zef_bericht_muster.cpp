/*
 * Builds a sample practice history for a named child that ends at time jetzt. It draws from a
 * Mersenne Twister with a fixed seed, so the same arguments give the same entries. Each played day
 * picks games by weight and records 5 to 14 tasks per game followed by a game-end entry, sometimes
 * with a freed world at the end of the day. The finished history goes through verdichten before it
 * is returned.
 */
#include "zef_bericht_muster.h"

#include <algorithm>
#include <random>

namespace {

// gewicht is the game's share of the weighted draw; the weights in SPIELE add up to 30.
struct Spiel {
    const char* key;
    ZefFertigkeit fertigkeit;
    int gewicht;
};

const Spiel SPIELE[] = {
    {"burg", ZefFertigkeit::Addition, 6},        {"wall", ZefFertigkeit::Multiplikation, 6},
    {"pilzgame", ZefFertigkeit::Subtraktion, 4}, {"teilerlabyrinth", ZefFertigkeit::Teiler, 3},
    {"uhr", ZefFertigkeit::UhrLesen, 3},         {"uhrturm", ZefFertigkeit::Zeitrechnen, 2},
    {"bruch", ZefFertigkeit::Brueche, 1},        {"schlange", ZefFertigkeit::Division, 2},
    {"codeknack", ZefFertigkeit::Logik, 2},      {"seil", ZefFertigkeit::Logik, 1},
};

// Facts this child keeps getting wrong.
const char* const SCHWER[] = {"7×8", "6×9", "8×7", "56:8", "13-8", "3/4+1/8", "9×7"};

// About one task in five is marked hard, and for multiplication, division, subtraction and
// fractions a listed fact is returned. For other skills schwer goes back to false and an ordinary
// task is drawn.
std::string aufgabe(ZefFertigkeit f, std::mt19937& z, bool& schwer)
{
    // n(a, b) draws a whole number from a to b inclusive: n(2, 9) takes z() % 8 and adds 2.
    auto n = [&z](int a, int b) { return a + static_cast<int>(z() % static_cast<unsigned>(b - a + 1)); };
    schwer = z() % 5 == 0;
    if (schwer) {
        switch (f) {
        case ZefFertigkeit::Multiplikation: return SCHWER[z() % 3];
        case ZefFertigkeit::Division: return SCHWER[3];
        case ZefFertigkeit::Subtraktion: return SCHWER[4];
        case ZefFertigkeit::Brueche: return SCHWER[5];
        default: schwer = false;
        }
    }
    switch (f) {
    case ZefFertigkeit::Addition: return std::to_string(n(3, 60)) + "+" + std::to_string(n(2, 39));
    case ZefFertigkeit::Subtraktion: {
        int a = n(10, 60);
        // The second number stays below a, so the difference is at least 1.
        return std::to_string(a) + "-" + std::to_string(n(1, a - 1));
    }
    case ZefFertigkeit::Multiplikation: return std::to_string(n(2, 9)) + "×" + std::to_string(n(2, 9));
    case ZefFertigkeit::Division: {
        int b = n(2, 9);
        // The dividend is b times a drawn factor, so the division comes out whole: b = 4 and a
        // factor of 7 give 28:4.
        return std::to_string(b * n(2, 9)) + ":" + std::to_string(b);
    }
    case ZefFertigkeit::Brueche: return std::to_string(n(1, 3)) + "/4+" + std::to_string(n(1, 7)) + "/8";
    case ZefFertigkeit::Teiler: return std::to_string(n(2, 9) * n(2, 9)) + " in " + std::to_string(n(2, 9));
    case ZefFertigkeit::UhrLesen: return std::to_string(n(1, 12)) + ":" + std::to_string(n(0, 11) * 5) + " read";
    case ZefFertigkeit::Zeitrechnen: return std::to_string(n(8, 18)) + ":15+" + std::to_string(n(1, 5) * 10) + "min";
    case ZefFertigkeit::Logik: return z() % 2 ? "code" : "rope";
    }
    return "?";
}

}   // namespace

ZefHistorie zef_muster_historie(const std::string& name, int64_t jetzt, int aufgaben)
{
    std::mt19937 z(20251206);
    ZefHistorie h;
    h.name = name;
    // At least 56 days. 3000 tasks give 100 days and 3000 / 75 = 40 per day; 600 tasks give 56
    // days and 600 / 42 = 14. The 3/4 accounts for the skipped days.
    const int tage = std::max(56, aufgaben / 30);
    const int pro_tag = std::max(2, aufgaben / (tage * 3 / 4));
    int gewicht = 0;
    for (const Spiel& s : SPIELE) gewicht += s.gewicht;
    int welten = 0;
    // Runs from the oldest day down to today (t == 0), which is never skipped.
    for (int t = tage; t >= 0; --t) {
        if (t > 0 && z() % 4 == 0) continue;   // no play on about one day in four
        // Each earlier day starts three hours before jetzt's clock time, plus up to an hour; today
        // starts half an hour before jetzt.
        int64_t zeit = jetzt - int64_t{t} * 86400 - 3 * 3600 + static_cast<int64_t>(z() % 3600);
        if (t == 0) zeit = jetzt - 1800;
        int heute = 0;
        // With pro_tag = 14 the day aims at 7 to 20 tasks, and the last game can go past that
        // because all its tasks are added at once.
        const int ziel = pro_tag / 2 + static_cast<int>(z() % static_cast<unsigned>(pro_tag));
        while (heute < ziel) {
            int w = static_cast<int>(z() % static_cast<unsigned>(gewicht));
            // w = 13 passes burg (6) and wall (6), which leaves 1, and stops at pilzgame.
            const Spiel* s = SPIELE;
            while (w >= s->gewicht) w -= (s++)->gewicht;
            // the clock has been left alone for three weeks
            if (s->fertigkeit == ZefFertigkeit::UhrLesen && t < 21) continue;
            const int n = 5 + static_cast<int>(z() % 10);
            // walking to the monster, reading the rules, the result board
            int sekunden = 60 + static_cast<int>(z() % 120);
            for (int i = 0; i < n; ++i) {
                ZefEintrag e;
                e.spiel = s->key;
                e.aufgabe.fertigkeit = s->fertigkeit;
                bool schwer;
                e.aufgabe.aufgabe = aufgabe(s->fertigkeit, z, schwer);
                // the times tables get better over the weeks; the hard facts stay hard
                int gut = s->fertigkeit == ZefFertigkeit::Multiplikation ? 90 - std::min(t, 56) / 2 : 85;
                if (schwer) gut = 45;
                // gut is a percentage chance of a right answer: multiplication 56 days ago gives
                // 90 - 28 = 62, and today 90.
                e.aufgabe.richtig = static_cast<int>(z() % 100) < gut;
                e.aufgabe.antwort = e.aufgabe.richtig ? "ok" : std::to_string(z() % 90);
                // A task takes 1.5 to 7.5 seconds, 3 more when hard; the clock moves by its whole
                // seconds plus 2.
                e.aufgabe.ms = 1500 + static_cast<long>(z() % 6000) + (schwer ? 3000 : 0);
                zeit += e.aufgabe.ms / 1000 + 2;
                sekunden += static_cast<int>(e.aufgabe.ms / 1000) + 2;
                e.zeit = zeit;
                h.eintraege.push_back(e);
            }
            ZefEintrag ende;
            ende.art = ZefEintrag::Art::Spielende;
            ende.spiel = s->key;
            // Seven games in ten are won, for 30 points.
            ende.gewonnen = z() % 10 < 7;
            ende.punkte = ende.gewonnen ? 30 : 0;
            ende.sekunden = sekunden;
            ende.zeit = ++zeit;
            h.eintraege.push_back(ende);
            heute += n;
        }
        // On about one day in six a freed world is logged 5 seconds after the day's last entry,
        // and welten counts up from 1.
        if (z() % 6 == 0) {
            ZefEintrag welt;
            welt.art = ZefEintrag::Art::WeltFrei;
            welt.welten = ++welten;
            welt.zeit = zeit + 5;
            h.eintraege.push_back(welt);
        }
    }
    h.verdichten(ZEF_HISTORIE_GRENZE);
    return h;
}
