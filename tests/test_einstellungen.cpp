// The settings: the language from the desktop, what the settings keep, and the frame
// scaled into a window or onto the whole desktop with the mouse taken back.
#include "gfw_display.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_scale.h"
#include "gfw_settings.h"
#include "gfw_sound.h"
#include "gfw_strings.h"
#include "gfw_window.h"
#include "gui/gfw_focus.h"
#include "zef_einstellungen.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <guichan/focushandler.hpp>

#include <fstream>
#include <map>
#include <set>
#include <vector>

namespace {

TEST(Sprache, FromTheLocaleVariablesInTheirOrder)
{
    struct Fall {
        const char *lc_all, *lc_messages, *lang, *sprache, *von;
    } faelle[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr", "LANG=fr_FR.UTF-8"},
        {"de_AT@euro", nullptr, "fr_FR", "de", "LC_ALL=de_AT@euro"},
        {"C", "", "de_DE.UTF-8", "de", "LANG=de_DE.UTF-8"},
        {"POSIX", "fr_CA", "de_DE", "fr", "LC_MESSAGES=fr_CA"},
        {"C.UTF-8", nullptr, nullptr, "", ""},
        {"", "", "", "", ""},
        {nullptr, nullptr, nullptr, "", ""},
        {"pt_BR.UTF-8", nullptr, "de_DE", "pt", "LC_ALL=pt_BR.UTF-8"},
        {nullptr, nullptr, "DE_de", "de", "LANG=DE_de"},
        {"../../etc/passwd", nullptr, "x", "", ""},
    };
    for (const Fall& f : faelle) {
        std::map<std::string, const char*> env = {{"LC_ALL", f.lc_all}, {"LC_MESSAGES", f.lc_messages}, {"LANG", f.lang}};
        std::string von;
        EXPECT_EQ(f.sprache, gfw_locale_language([&env](const char* n) { return env[n]; }, &von)) << f.von;
        EXPECT_EQ(f.von, von);
    }
}

// An ini names a language: it wins over the locale; without, the locale, when there are texts in it.
TEST(Sprache, TheIniWinsThenTheLocaleThenEnglish)
{
    struct Fall {
        const char *user_ini, *lang_ini, *lang, *sprache;
    } faelle[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},   // a new profile on a German desktop
        {nullptr, nullptr, "ja_JP.UTF-8", "en"},   // no texts in Japanese
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, "fr", "de_DE.UTF-8", "fr"},
        {"de", "fr", "fr_FR.UTF-8", "de"},
        {"xx", nullptr, "fr_FR.UTF-8", "en"},      // a language the ini names without texts
    };
    for (const Fall& f : faelle) {
        ZefHeadless h(ZEF_RUN_DIR, "");
        const std::string lang_ini = h.user_dir + "lang.ini";
        std::ofstream(lang_ini) << "[system]\n" << (f.lang_ini ? std::string("language = ") + f.lang_ini : "# language = de") << "\n";
        std::ofstream(ggfw_settings.user_ini_path()) << (f.user_ini ? std::string("[system]\nlanguage = ") + f.user_ini + "\n" : "");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", f.lang, 1);
        ggfw_string_mgr.clear();
        ggfw_string_mgr.init(lang_ini.c_str());
        EXPECT_EQ(f.sprache, ggfw_settings.language) << f.lang;
        EXPECT_EQ(zef_sprachtabelle(f.sprache)[TXT_SPRACHE_NAME], ggfw_string_mgr.getString(TXT_SPRACHE_NAME));
        std::string log;
        gfw_read_file(ggfw_settings.log_file_path, log);
        EXPECT_NE(log.find(std::string("language ") + f.sprache + ": "), std::string::npos) << log;
    }
}

// What the settings screen keeps is what the next start reads; a broken value is the default.
TEST(Fenster, TheSettingComesBackAndBrokenValuesAreTheDefault)
{
    ZefHeadless h(ZEF_RUN_DIR);
    for (const GfwWindowSetting& s : {GfwWindowSetting{1200, 900, false}, GfwWindowSetting{1600, 1200, true}, GfwWindowSetting{800, 600, false}}) {
        gfw_window_setting_store(s);
        EXPECT_EQ(s, gfw_window_setting_read(800, 600)) << s.width;
    }
    struct Fall {
        const char* zeilen;
        GfwWindowSetting gelesen;
    } faelle[] = {
        {"window_size = 1200 900\nfullscreen = 1\n", {1200, 900, true}},
        {"window_mode = 0\n", {800, 600, true}},   // full screen before it had its own key
        {"window_mode = 0\nfullscreen = 0\n", {800, 600, false}},
        {"window_size = 320 240\n", {320, 240, false}},
        {"window_size = 319 240\nfullscreen = ja\n", {800, 600, false}},
        {"window_size = 99999 99999\n", {800, 600, false}},
        {"window_size = 1200 900 7\n", {800, 600, false}},
        {"window_size = groß\n", {800, 600, false}},
    };
    for (const Fall& f : faelle) {
        std::ofstream(ggfw_settings.user_ini_path()) << "[gfwk]\n" << f.zeilen;
        gfw_config::reset();
        EXPECT_EQ(f.gelesen, gfw_window_setting_read(800, 600)) << f.zeilen;
    }
    // too large for the desktop: the largest offered size that fits; nothing fits: the frame's
    EXPECT_EQ((GfwWindowSetting{1200, 900, false}), gfw_window_fit({1600, 1200, false}, 800, 600, 1920, 1080));
    EXPECT_EQ((GfwWindowSetting{800, 600, false}), gfw_window_fit({1600, 1200, false}, 800, 600, 1199, 1080));
    EXPECT_EQ((GfwWindowSetting{800, 600, false}), gfw_window_fit({1200, 900, false}, 800, 600, 640, 480));
    EXPECT_EQ((GfwWindowSetting{1600, 1200, false}), gfw_window_fit({1600, 1200, false}, 800, 600, 1600, 1200));
    EXPECT_EQ((GfwWindowSetting{1600, 1200, false}), gfw_window_fit({1600, 1200, true}, 800, 600, 0, 0));
}

// A window position and the frame position under it, at each scale; beside the picture,
// the nearest point on its edge.
TEST(Fenster, MousePositionsAreTakenBackAtEachScale)
{
    struct Fall {
        int fenster_w, fenster_h, x, y, frame_x, frame_y;
    } faelle[] = {
        {800, 600, 0, 0, 0, 0},          {800, 600, 799, 599, 799, 599},
        {1200, 900, 1, 1, 0, 0},         {1200, 900, 2, 2, 1, 1},        {1200, 900, 1199, 899, 799, 599},
        {1600, 1200, 3, 3, 1, 1},        {1600, 1200, 800, 600, 400, 300},
        {1920, 1080, 240, 0, 0, 0},      {1920, 1080, 239, 540, 0, 300}, {1920, 1080, 960, 540, 400, 300},
        {1920, 1080, 1679, 1079, 799, 599}, {1920, 1080, 1919, 0, 799, 0},
        {1280, 1024, 640, 31, 400, 0},   {1280, 1024, 640, 512, 400, 300}, {1280, 1024, 0, 991, 0, 599},
        {3840, 2160, 480, 0, 0, 0},      {3840, 2160, 3359, 2159, 799, 599},
    };
    for (const Fall& f : faelle) {
        GfwScale s;
        s.fit(800, 600, f.fenster_w, f.fenster_h);
        int x = f.x, y = f.y;
        s.toFrame(x, y);
        EXPECT_EQ(f.frame_x, x) << f.fenster_w << "x" << f.fenster_h << " at " << f.x << "," << f.y;
        EXPECT_EQ(f.frame_y, y) << f.fenster_w << "x" << f.fenster_h << " at " << f.x << "," << f.y;
    }
}

// Each frame pixel becomes a block: at 2 exactly, at other scales blended only where two
// blocks meet, and a plain colour stays that colour everywhere.
TEST(Fenster, TheFrameIsDrawnInBlocks)
{
    gfw_headless_allegro_init();
    BITMAP* frame = create_bitmap_ex(32, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) putpixel(frame, x, y, (x + y) % 2 ? makecol32(255, 255, 255) : makecol32(10, 130, 20));
    GfwScale doppelt;
    doppelt.fit(8, 6, 16, 12);
    BITMAP* bild = doppelt.scaled(frame);
    ASSERT_NE(bild, nullptr);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(getpixel(frame, x / 2, y / 2), getpixel(bild, x, y)) << x << "," << y;
    clear_to_color(frame, makecol32(176, 48, 96));
    for (auto [w, h] : {std::pair{12, 9}, std::pair{27, 15}, std::pair{5, 4}}) {
        GfwScale s;
        s.fit(8, 6, w, h);
        BITMAP* b = s.scaled(frame);
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) ASSERT_EQ(makecol32(176, 48, 96), getpixel(b, x, y)) << w << "x" << h;
    }
    destroy_bitmap(frame);
}

// A click where a button is seen presses it, in a window of each size and on the whole
// desktop, where the picture fills the height between two black bars.
TEST(Fenster, AClickWhereTheButtonIsSeenPressesIt)
{
    struct Fall {
        GfwWindowSetting fenster;
        int klick_x, klick_y;   // the middle of "Choose player" (20, 70 in the frame) as seen
    } faelle[] = {
        {{800, 600, false}, 95, 89},
        {{1200, 900, false}, 142, 133},
        {{1600, 1200, false}, 190, 178},
        {{800, 600, true}, 320 + 228, 213},   // 2.4 times on a desktop of 2560 x 1440
    };
    for (const Fall& f : faelle) {
        zef_spieler_vergessen();
        ZefHeadless h(ZEF_RUN_DIR);
        h.display->setDesktop(2560, 1440);
        h.frames(2);
        h.display->showWindow(f.fenster);
        h.loop->requestRedraw();
        h.frames(1);
        BITMAP* bild = h.display->getShown();
        if (f.fenster.fullscreen) {
            EXPECT_EQ(2560, bild->w);
            EXPECT_EQ(1440, bild->h);
            for (int x : {319, 2240}) EXPECT_EQ(makecol32(0, 0, 0), getpixel(bild, x, 720) & 0xffffff) << x;
            for (int y : {0, 1439}) EXPECT_EQ(makecol32(176, 48, 96), getpixel(bild, 320, y) & 0xffffff) << y;
        }
        h.click(f.klick_x, f.klick_y);
        h.frames(2);
        EXPECT_EQ(ZEF_SPIELERMENUE, ggfw_menu_handler.currentId()) << f.fenster.width << " " << f.fenster.fullscreen;
    }
}

// A size the display refuses: the frame at its own size, a line in the log, and the
// setting kept before stays; what it still takes is shown and kept.
TEST(Fenster, ARefusedSizeShowsTheFrameAndKeepsTheSettingBefore)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.display->setDesktop(1920, 1080);
    h.display->refuseLargerThan(1200, 900);
    struct Fall {
        GfwWindowSetting gewollt;
        bool angenommen;
        GfwWindowSetting gezeigt, behalten;
    } faelle[] = {
        {{1200, 900, false}, true, {1200, 900, false}, {1200, 900, false}},
        // too large for the desktop: the largest that fits, the wish kept for a larger one
        {{1600, 1200, false}, true, {1200, 900, false}, {1600, 1200, false}},
        {{1200, 900, true}, false, {800, 600, false}, {1600, 1200, false}},
        {{800, 600, false}, true, {800, 600, false}, {800, 600, false}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.angenommen, gfw_window_choose(f.gewollt)) << f.gewollt.width;
        EXPECT_EQ(f.gezeigt, h.display->windowShown()) << f.gewollt.width;
        EXPECT_EQ(f.behalten, gfw_window_setting_read(800, 600)) << f.gewollt.width;
    }
    std::string log;
    gfw_read_file(ggfw_settings.log_file_path, log);
    EXPECT_NE(log.find("the display refuses a full screen of 1920x1080; a window of 800x600 is used"), std::string::npos) << log;
}

// Every widget a child can press in a screen: visible, enabled and focusable.
void knoepfe(gcn::Widget* w, std::set<gcn::Widget*>& out)
{
    if (!w->isVisible()) return;
    if (w->isFocusable() && w->isEnabled()) out.insert(w);
    for (gcn::Widget* c : gfw_children(w)) knoepfe(c, out);
}

// The settings, opened from the main menu by S.
EinstellungsMenue* einstellungen(ZefHeadless& h)
{
    zef_spieler_vergessen();
    h.frames(2);
    h.key('s');
    h.frames(2);
    return dynamic_cast<EinstellungsMenue*>(ggfw_menu_handler.instance(ZEF_EINSTELLUNGEN));
}

// By keys alone, in every language: S opens the settings, the arrows reach every choice
// from the first focus, Enter chooses, and a new language shows at once and stays.
TEST(EinstellungenMenue, EveryChoiceByKeysAndTheLanguageAtOnce)
{
    for (const char* sprache : {"de", "fr", "en"}) {
        ZefHeadless h(ZEF_RUN_DIR, sprache);
        EinstellungsMenue* m = einstellungen(h);
        ASSERT_NE(m, nullptr) << sprache;
        ASSERT_TRUE(m->spracheKnopf(sprache).isFocused()) << sprache;
        std::set<gcn::Widget*> alle, erreicht = {&m->spracheKnopf(sprache)};
        knoepfe(m, alle);
        std::vector<gcn::Widget*> offen(erreicht.begin(), erreicht.end());
        while (!offen.empty()) {
            gcn::Widget* von = offen.back();
            offen.pop_back();
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                von->requestFocus();
                gfw_focus_step(m, dx, dy);
                gcn::Widget* f = m->_getFocusHandler()->getFocused();
                if (erreicht.insert(f).second) offen.push_back(f);
            }
        }
        EXPECT_EQ(alle, erreicht) << sprache;
        EXPECT_EQ(13u, alle.size()) << sprache;   // 3 languages, on and off, 2 x 2 volume keys, 2 sizes and full screen, back
    }
    ZefHeadless h(ZEF_RUN_DIR);
    EinstellungsMenue* m = einstellungen(h);
    ASSERT_NE(m, nullptr);
    for (gcn::Widget* w : {static_cast<gcn::Widget*>(&m->lauterKnopf(0)), static_cast<gcn::Widget*>(&m->groesseKnopf(1)),
                           static_cast<gcn::Widget*>(&m->spracheKnopf("fr"))}) {
        w->requestFocus();
        h.key(gcn::Key::ENTER);
        h.frames(1);
    }
    EXPECT_EQ(9, ggfw_sound.cueVolume());
    EXPECT_EQ((GfwWindowSetting{1200, 900, false}), h.display->windowShown());
    EXPECT_EQ("fr", ggfw_settings.language);
    EXPECT_EQ(zef_sprachtabelle("fr")[TXT_EINSTELLUNGEN], m->titelText());
    gfw_config::reset();
    gfw_config::set_config_file(ggfw_settings.user_ini_path());
    EXPECT_EQ("fr", gfw_config::get_string("system", "language", ""));
    EXPECT_EQ(9, gfw_config::get_int("sound", "cue_volume", 0));
    EXPECT_EQ("1200 900", gfw_config::get_string("gfwk", "window_size", ""));
    h.key(gcn::Key::ESCAPE);
    h.frames(2);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
}

}
