/*
 * Folds a practice history into the report's numbers with one pass over its folded day rows and
 * one over its full entries. Both passes go through two shared lambdas, so either kind of record
 * counts the same way. Tasks feed the per-skill totals, the seven-day count, the trend weeks and
 * the last day, and game ends feed the per-game rows and the seconds per day. Only full entries
 * carry answer times and task texts, so medians and missed facts come from them alone. A last pass
 * turns the tallies into percentages, medians, resting skills, a sorted and trimmed missed list,
 * whole minutes and games ordered by play count.
 */
#include "zef_bericht_daten.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

// Week 0 is the last seven days, today among them; the trend holds the oldest week first.
int trend_platz(int heute, int tag)
{
    // A day after today has no week, so it stays out of the trend.
    if (tag > heute) return -1;
    // With ZEF_TREND_WOCHEN 8: today is week 0 and slot 7, seven days back is week 1 and slot 6,
    // and 56 days back is week 8, which gives -1.
    int woche = (heute - tag) / 7;
    return woche < ZEF_TREND_WOCHEN ? ZEF_TREND_WOCHEN - 1 - woche : -1;
}

// Tasks and right answers per trend slot, kept apart so each percentage is rounded once at the
// end.
struct Zaehler {
    std::array<int, ZEF_TREND_WOCHEN> anzahl{}, richtig{};
};

}   // namespace

int ZefBericht::aufgaben() const
{
    int n = 0;
    // gesamt holds the folded day rows too, so this counts every task ever recorded.
    for (const auto& z : fertigkeiten) n += z.gesamt;
    return n;
}

// The reading balance alone never makes a report non-empty.
bool ZefBericht::leer() const { return aufgaben() == 0 && spiele.empty() && welten_tage.empty(); }

ZefBericht ZefBericht::bauen(const ZefHistorie& h, int64_t jetzt)
{
    ZefBericht b;
    b.name = h.name;
    b.bilanz = h.bilanz;
    b.heute = zef_tag(jetzt);
    // Every skill gets a row in enum order, even one never practised.
    for (int i = 0; i < ZEF_FERTIGKEITEN; ++i) b.fertigkeiten[i].fertigkeit = static_cast<ZefFertigkeit>(i);

    std::array<Zaehler, ZEF_FERTIGKEITEN> wochen;
    std::array<std::vector<long>, ZEF_FERTIGKEITEN> zeiten;
    std::map<std::string, ZefSpielZeile> spiele;
    // World days from the folded rows; the full entries' days are appended after them.
    std::vector<int> welt_tage_alt;

    // Folded rows pass anzahl tasks at once, and single entries pass 1.
    auto aufgabe_zaehlen = [&](ZefFertigkeit f, int tag, int anzahl, int richtig) {
        ZefFertigkeitZeile& z = b.fertigkeiten[static_cast<int>(f)];
        z.gesamt += anzahl;
        z.richtig += richtig;
        // The week runs from heute-6 to heute; a future day counts in the totals but not here.
        if (tag <= b.heute && b.heute - tag < 7) z.woche += anzahl;
        z.letzter_tag = std::max(z.letzter_tag, tag);
        int w = trend_platz(b.heute, tag);
        if (w >= 0) {
            wochen[static_cast<int>(f)].anzahl[w] += anzahl;
            wochen[static_cast<int>(f)].richtig[w] += richtig;
        }
    };
    auto spiel_zaehlen = [&](const std::string& spiel, int tag, int anzahl, int gewonnen, int64_t sekunden) {
        // The map keeps one row per game key, and its key order later breaks ties in the sort.
        ZefSpielZeile& s = spiele[spiel];
        s.spiel = spiel;
        s.gespielt += anzahl;
        s.gewonnen += gewonnen;
        int vor = b.heute - tag;
        // Today is the last of the 30 slots and 29 days back is slot 0. Seconds add up here and
        // become minutes only at the end.
        if (vor >= 0 && vor < ZEF_MINUTEN_TAGE) b.minuten[ZEF_MINUTEN_TAGE - 1 - vor] += static_cast<int>(sekunden);
    };

    for (const ZefTag& t : h.tage) {
        if (t.art == ZefEintrag::Art::Aufgabe)
            aufgabe_zaehlen(t.fertigkeit, t.tag, t.anzahl, t.richtig);
        else if (t.art == ZefEintrag::Art::Spielende)
            spiel_zaehlen(t.spiel, t.tag, t.anzahl, t.richtig, t.summe);
        else
            welt_tage_alt.insert(welt_tage_alt.end(), static_cast<size_t>(t.anzahl), t.tag);
    }

    // the facts of the last four weeks, grouped by how the task reads
    std::unordered_map<std::string, ZefVerpasst> fakten;
    // With 28 days this is heute-27, a window of 28 days with today included.
    const int verpasst_ab = b.heute - (ZEF_VERPASST_TAGE - 1);
    for (const ZefEintrag& e : h.eintraege) {
        const int tag = zef_tag(e.zeit);
        if (e.art == ZefEintrag::Art::Spielende) {
            spiel_zaehlen(e.spiel, tag, 1, e.gewonnen, e.sekunden);
            continue;
        }
        if (e.art == ZefEintrag::Art::WeltFrei) {
            b.welten_tage.push_back(tag);
            continue;
        }
        const ZefAufgabe& a = e.aufgabe;
        aufgabe_zaehlen(a.fertigkeit, tag, 1, a.richtig);
        // Answer times exist only for full entries, so the median uses these alone.
        zeiten[static_cast<int>(a.fertigkeit)].push_back(a.ms);
        // a code or a path of boxes is no fact to learn by heart
        if (tag < verpasst_ab || tag > b.heute || a.fertigkeit == ZefFertigkeit::Logik || a.aufgabe.empty()) continue;
        ZefVerpasst& v = fakten[a.aufgabe];
        v.aufgabe = a.aufgabe;
        v.versuche.push_back(a.richtig);
        // zuletzt tracks only the latest wrong answer, and it is the second sort key.
        if (!a.richtig) {
            ++v.fehler;
            v.zuletzt = std::max(v.zuletzt, e.zeit);
        }
    }
    welt_tage_alt.insert(welt_tage_alt.end(), b.welten_tage.begin(), b.welten_tage.end());
    // welten_tage ends up holding both kinds, the folded days first.
    b.welten_tage.swap(welt_tage_alt);

    for (int i = 0; i < ZEF_FERTIGKEITEN; ++i) {
        ZefFertigkeitZeile& z = b.fertigkeiten[i];
        for (int w = 0; w < ZEF_TREND_WOCHEN; ++w) {
            const int n = wochen[i].anzahl[w];
            // Rounded half up: 2 of 3 right gives (200+1)/3 = 67.
            z.trend[w] = n ? (wochen[i].richtig[w] * 100 + n / 2) / n : -1;
        }
        std::vector<long>& ms = zeiten[i];
        if (!ms.empty()) {
            // the lower middle of an even count, so the median is a time the child took
            auto mitte = ms.begin() + static_cast<std::ptrdiff_t>((ms.size() - 1) / 2);
            std::nth_element(ms.begin(), mitte, ms.end());
            z.median_ms = *mitte;
        }
        // A skill never practised (-1) is not listed. With 14 days, a last task on heute-14 lists
        // the skill, and one on heute-13 does not.
        if (z.letzter_tag >= 0 && b.heute - z.letzter_tag >= ZEF_RUHE_TAGE) b.vernachlaessigt.push_back(z.fertigkeit);
    }

    // A fact that was always right in the window drops out.
    for (auto& f : fakten)
        if (f.second.fehler > 0) b.verpasst.push_back(std::move(f.second));
    std::sort(b.verpasst.begin(), b.verpasst.end(), [](const ZefVerpasst& x, const ZefVerpasst& y) {
        // More mistakes first, then the later last mistake, then the text, so the hash map's order
        // never shows.
        if (x.fehler != y.fehler) return x.fehler > y.fehler;
        if (x.zuletzt != y.zuletzt) return x.zuletzt > y.zuletzt;
        return x.aufgabe < y.aufgabe;
    });
    if (b.verpasst.size() > ZEF_VERPASST_MAX) b.verpasst.resize(ZEF_VERPASST_MAX);
    for (ZefVerpasst& v : b.verpasst)
        if (v.versuche.size() > ZEF_VERSUCHE_MAX)
            v.versuche.erase(v.versuche.begin(), v.versuche.end() - ZEF_VERSUCHE_MAX);

    // Rounds to the nearest minute, but any play shows as at least 1: 20 s gives 1, 89 s gives
    // (89+30)/60 = 1, and 90 s gives 2.
    for (int& m : b.minuten) m = m > 0 ? std::max(1, (m + 30) / 60) : 0;
    for (auto& s : spiele) b.spiele.push_back(s.second);
    // The sort is stable, so games played equally often stay in key order.
    std::stable_sort(b.spiele.begin(), b.spiele.end(),
                     [](const ZefSpielZeile& x, const ZefSpielZeile& y) { return x.gespielt > y.gespielt; });
    return b;
}
