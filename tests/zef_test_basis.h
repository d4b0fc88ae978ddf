#ifndef ZEF_TEST_BASIS_H
#define ZEF_TEST_BASIS_H

// A fixture for screen tests: no profiles in memory, no result pending, a fixed
// calendar time, and the whole game on the headless display.

#include "gfw_platform.h"
#include "gfw_strings.h"
#include "zef_headless.h"
#include "zef_spieler.h"
#include "zef_start.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <map>
#include <string>

// The language file of the runtime folder as number -> text.
inline std::map<int, std::string> zef_sprachtabelle(const std::string& lang)
{
    std::map<int, std::string> table;
    std::string text;
    EXPECT_TRUE(gfw_read_file(std::string(ZEF_RUN_DIR) + "/data/zef." + lang + ".txt", text)) << lang;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        int n;
        std::string t;
        if (gfw_parse_text_line(text.substr(pos, nl - pos), n, t)) table[n] = t;
        pos = nl + 1;
    }
    return table;
}

// A profile as the player file holds it now; the profiles in memory stay as they are.
inline Spieler zef_gespeichert(const std::string& name)
{
    std::map<std::string, Spieler> alle;
    alle.swap(gzef_alle_spieler);
    zef_spieler_dateien_vergessen();   // read the file itself, not what this run knows of it
    spieler_laden();
    Spieler s = gzef_alle_spieler[name];
    alle.swap(gzef_alle_spieler);
    return s;
}
// A full disk, as far as this process can tell: files may grow to `grenze` bytes only,
// and a write past that fails instead of ending the process. Until destroyed.
class ZefVollePlatte {
public:
    explicit ZefVollePlatte(rlim_t grenze = 4096)
    {
        getrlimit(RLIMIT_FSIZE, &alt);
        struct rlimit klein = alt;
        klein.rlim_cur = grenze;
        alter_handler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &klein);
    }
    ~ZefVollePlatte()
    {
        setrlimit(RLIMIT_FSIZE, &alt);
        signal(SIGXFSZ, alter_handler);
    }
    ZefVollePlatte(const ZefVollePlatte&) = delete;
    ZefVollePlatte& operator=(const ZefVollePlatte&) = delete;

private:
    struct rlimit alt;
    void (*alter_handler)(int);
};

inline void zef_spieler_vergessen()
{
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    gzef_zweiter_spieler = Spieler();
    gzef_zweiter_spieler_wahl = false;
    gzef_spiel_ergebnis = ERGEBNIS_NICHTS;
    gzef_welt_fertig = false;
}

class ZefScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zef_spieler_vergessen();
        gfw_time_set_s(1765000000);
        h = new ZefHeadless(ZEF_RUN_DIR);
        h->frames(2);
    }
    void TearDown() override
    {
        delete h;
        h = nullptr;
        gfw_time_set_s(-1);
        zef_spieler_vergessen();
    }
    int screen() const { return ggfw_menu_handler.currentId(); }
    template <class T>
    T* instanz(int id) const
    {
        return dynamic_cast<T*>(ggfw_menu_handler.instance(id));
    }
    void taste(int k, int frames = 1)
    {
        h->key(k);
        h->frames(frames);
    }
    ZefHeadless* h = nullptr;
};

#endif
