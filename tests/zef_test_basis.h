#ifndef ZEF_TEST_BASIS_H
#define ZEF_TEST_BASIS_H

// A fixture for screen tests: no profiles in memory, no result pending, a fixed
// calendar time, and the whole game on the headless display.

#include "gfw_platform.h"
#include "zef_headless.h"
#include "zef_spieler.h"
#include "zef_start.h"

#include <gtest/gtest.h>

inline void zef_spieler_vergessen()
{
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    gzef_zweiter_spieler = Spieler();
    gzef_zweiter_spieler_wahl = false;
    gzef_spiel_ergebnis = 0;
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
