#include "zef_killlauf.h"

#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_spieler.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

[[noreturn]] void kind(int profile, int erster, int bereit)
{
    gfw_time_set_s(-1);
    frisch_laden();
    // the files are read: from here on every moment falls into the stores
    if (write(bereit, "x", 1) != 1) _exit(1);
    close(bereit);
    for (int n = erster;; ++n) {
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

    std::mt19937 zufall(seed);
    int naechster = 0;
    // one round of the child stores five files
    const long runde_us = 5 * e.us_pro_speichern + 1000;
    for (e.kills = 0; e.kills < kills; ++e.kills) {
        std::fflush(nullptr);
        int bereit[2];
        if (pipe(bereit) != 0) {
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
            kind(profile, naechster, bereit[1]);
        }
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

        // what the next start finds: leftovers of a write are removed, then the files are read
        if (gfw_remove_stale_temp_files(ordner) > 0) ++e.mitten_im_schreiben;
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
