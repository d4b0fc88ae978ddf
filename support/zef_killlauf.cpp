#include "zef_killlauf.h"

#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_historie_daten.h"
#include "zef_spieler.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const NEU = "Neu ";

std::string neu_name(int k) { return NEU + std::to_string(k); }
std::string stamm_name(int i) { return "Kind " + std::to_string(i); }

// As the next program start reads the two files.
void frisch_laden()
{
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    zef_spieler_dateien_vergessen();
    spieler_laden();
    unsterbliche_laden();
}

// The number of the last new player that either file knows; -1 when there is none.
int letzter_neuer()
{
    int k = -1;
    auto pruefen = [&k](const std::string& name) {
        if (name.compare(0, 4, NEU) == 0) k = std::max(k, std::atoi(name.c_str() + 4));
    };
    for (const auto& e : gzef_alle_spieler) pruefen(e.first);
    for (const auto& e : gzef_unsterbliche) pruefen(e.first);
    return k;
}

// A small bound, so the child folds the history every few rounds and kills hit folds too.
const size_t HISTORIE_GRENZE = 200;
const int AUFGABEN_PRO_RUNDE = 20;

std::string historie_ordner() { return ggfw_settings.all_users_root + "historie/"; }

ZefEintrag aufgabe(int nummer)
{
    ZefEintrag e;
    e.zeit = gfw_time_s();
    e.spiel = "wall";
    e.aufgabe = {ZefFertigkeit::Multiplikation, std::to_string(nummer), "56", nummer % 3 != 0, 2500};
    return e;
}

[[noreturn]] void kind(int profile, int erster, int bereit, int erste_aufgabe, int melden)
{
    gfw_time_set_s(-1);
    frisch_laden();
    // the files are read: from here on every moment falls into the stores
    if (write(bereit, "x", 1) != 1) _exit(1);
    close(bereit);
    ZefHistorienDatei historie(historie_ordner(), stamm_name(0), HISTORIE_GRENZE);
    int aufgabe_nr = erste_aufgabe;
    for (int n = erster;; ++n) {
        for (int k = 0; k < AUFGABEN_PRO_RUNDE; ++k) {
            if (!historie.anhaengen(aufgabe(aufgabe_nr))) _exit(3);
            // the parent learns which appends returned
            if (write(melden, &aufgabe_nr, sizeof aufgabe_nr) != sizeof aufgabe_nr) _exit(3);
            ++aufgabe_nr;
        }
        historie.verdichtenWennNoetig(gfw_time_s());
        spieler_anlegen(neu_name(n));
        gzef_aktueller_spieler.gold = n % 1000;
        spieler_speichern();
        unsterblich_machen();
        gzef_aktueller_spieler = gzef_alle_spieler[stamm_name(n % profile)];
        gzef_aktueller_spieler.gold += 1;
        spieler_speichern();
    }
}

void fehler(ZefKillErgebnis& e, int& zaehler, const std::string& was)
{
    ++zaehler;
    if (e.erster_fehler.empty()) e.erster_fehler = "kill " + std::to_string(e.kills) + ": " + was;
}

// The tasks the history holds, folded days included, and whether the ones kept in full
// are the newest ones in their order; -1 when they are not.
int aufgaben_gelesen(const ZefHistorie& h)
{
    int n = 0;
    for (const ZefTag& t : h.tage) n += t.anzahl;
    for (const ZefEintrag& e : h.eintraege) {
        if (std::atoi(e.aufgabe.aufgabe.c_str()) != n) return -1;
        ++n;
    }
    return n;
}

long us_pro_anhaengen()
{
    ZefHistorienDatei probe(historie_ordner(), "Probe", HISTORIE_GRENZE);
    probe.anhaengen(aufgabe(0));
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 1; i <= 1000; ++i) probe.anhaengen(aufgabe(i));
    long us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    probe.loeschen();
    return us / 1000;
}

}  // namespace

ZefKillErgebnis zef_kill_lauf(int profile, int kills, uint32_t seed)
{
    ZefKillErgebnis e;
    const std::string ordner = ggfw_settings.all_users_root;
    const std::string datei = ordner + "zef_spieler.ini";

    frisch_laden();
    for (int i = 0; i < profile; ++i) {
        Spieler s;
        s.name = stamm_name(i);
        gzef_alle_spieler[s.name] = s;
    }
    gzef_aktueller_spieler = gzef_alle_spieler[stamm_name(0)];
    spieler_speichern();
    auto t0 = std::chrono::steady_clock::now();
    for (int n = 0; n < 10; ++n) spieler_speichern();
    e.us_pro_speichern =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() / 10;

    e.us_pro_anhaengen = us_pro_anhaengen();

    std::mt19937 zufall(seed);
    int naechster = 0, aufgaben = 0;
    // one round of the child stores five files and appends twenty records
    const long runde_us = 5 * e.us_pro_speichern + AUFGABEN_PRO_RUNDE * e.us_pro_anhaengen + 1000;
    for (e.kills = 0; e.kills < kills; ++e.kills) {
        std::fflush(nullptr);
        // bereit: the child has read the files; rohr: each append that returned
        int bereit[2], rohr[2];
        if (pipe(bereit) != 0) {
            e.erster_fehler = "pipe failed";
            break;
        }
        if (pipe(rohr) != 0) {
            close(bereit[0]);
            close(bereit[1]);
            e.erster_fehler = "pipe failed";
            break;
        }
        pid_t pid = fork();
        if (pid < 0) {
            e.erster_fehler = "fork failed";
            break;
        }
        if (pid == 0) {
            close(bereit[0]);
            close(rohr[0]);
            kind(profile, naechster, bereit[1], aufgaben, rohr[1]);
        }
        close(rohr[1]);
        // the kill falls at a random moment of the stores, however long the child took to
        // read the files on a busy machine (waiting at most ten seconds for it)
        close(bereit[1]);
        struct pollfd warte = {bereit[0], POLLIN, 0};
        char c;
        if (poll(&warte, 1, 10000) == 1 && read(bereit[0], &c, 1) == 1)
            usleep(static_cast<useconds_t>(zufall() % (3 * runde_us)));
        close(bereit[0]);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int nr, bestaetigt = aufgaben;
        while (read(rohr[0], &nr, sizeof nr) == static_cast<ssize_t>(sizeof nr)) bestaetigt = nr + 1;
        close(rohr[0]);
        e.anhaengen += bestaetigt - aufgaben;

        // what the next start finds: leftovers of a write are removed, then the files are read
        if (gfw_remove_stale_temp_files(ordner) > 0) ++e.mitten_im_schreiben;
        if (gfw_remove_stale_temp_files(historie_ordner()) > 0) ++e.im_verdichten;
        // the child wrote with the real calendar, whatever the test set for this process
        ZefHistorie h = ZefHistorienDatei(historie_ordner(), stamm_name(0), HISTORIE_GRENZE).laden(std::time(nullptr));
        const int gelesen = aufgaben_gelesen(h);
        e.zerrissen = h.bilanz.kaputt;
        // every append that returned is there; the one under way may be there or not
        if (gelesen < bestaetigt || gelesen > bestaetigt + 1 || h.bilanz.summe() > h.bilanz.kaputt)
            fehler(e, e.aufgaben_verloren,
                   "the history holds " + std::to_string(gelesen) + " tasks of " + std::to_string(bestaetigt));
        aufgaben = std::max(gelesen, bestaetigt);
        GfwIniFile ini;
        ini.load(datei);
        for (const std::string& a : ini.sections())
            if (!ini.has_key(a, "b1")) fehler(e, e.unvollstaendig, "section " + a + " lacks its last key");

        frisch_laden();
        for (int i = 0; i < profile; ++i)
            if (!gzef_alle_spieler.count(stamm_name(i))) fehler(e, e.verloren, stamm_name(i) + " is gone");
        const int k = letzter_neuer();
        for (int j = 0; j <= k; ++j) {
            const bool liste = gzef_alle_spieler.count(neu_name(j)) > 0;
            const bool halle = gzef_unsterbliche.count(neu_name(j)) > 0;
            if (liste && halle) fehler(e, e.doppelt, neu_name(j) + " is retired and still a profile");
            else if (!liste && !halle) fehler(e, e.verloren, neu_name(j) + " is in neither file");
        }
        naechster = k + 1;
    }
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    zef_spieler_dateien_vergessen();
    return e;
}
