// Every screen and dialog of the screens tool, in every language: nothing off the
// screen, no text wider than its widget, every text readable on what lies under it.
// New shots are checked as soon as the screens tool has them.
#include "zef_lesbarkeit.h"
#include "zef_screens_shots.h"
#include "zef_spiele.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include "gfw_dialog.h"
#include "gfw_display.h"

#include <guichan/font.hpp>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

class LesbarTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LesbarTest, EveryShotFitsAndReads)
{
    std::string bericht;
    int schlecht = 0, geprueft = 0;
    for (const Shot& s : zef_alle_shots()) {
        zef_shot_frisch();
        ZefHeadless h(ZEF_RUN_DIR, GetParam());
        s.setup(h);
        ++geprueft;
        auto fehler = zef_lesbarkeit_pruefen(h);
        if (!fehler.empty()) ++schlecht;
        for (const auto& f : fehler) bericht += s.name + ": " + zef_lesbar_zeile(f) + "\n";
    }
    zef_spieler_vergessen();
    EXPECT_GT(geprueft, 80);
    EXPECT_TRUE(bericht.empty()) << schlecht << " of " << geprueft << " shots in " << GetParam() << ":\n" << bericht;
}

// Every rules dialog: at most five lines as the dialog wraps them, in every language.
TEST_P(LesbarTest, RulesAreFiveShortLinesAtMost)
{
    zef_spieler_vergessen();
    ZefHeadless h(ZEF_RUN_DIR, GetParam());
    const gcn::Font* f = h.display->getDefaultFont();
    std::vector<int> regeln;
    for (const ZefSpiel& spiel : ZEF_SPIELE_TABELLE)
        for (int i = 0; i < spiel.regeln_texte; ++i) regeln.push_back(spiel.regeln + i);
    for (int n : regeln) {
        // the rules dialog wraps at half the screen; each line must also end before it
        std::string zeilen = gfw_word_wrap(zef_text(n), f, h.display->getWidth() / 2);
        int anzahl = 1, breiteste = 0;
        size_t a = 0;
        for (size_t e = zeilen.find('\n'); ; e = zeilen.find('\n', a)) {
            breiteste = std::max(breiteste, f->getWidth(zeilen.substr(a, e == std::string::npos ? e : e - a)));
            if (e == std::string::npos) break;
            ++anzahl;
            a = e + 1;
        }
        EXPECT_LE(anzahl, 5) << "text " << n << " in " << GetParam() << ":\n" << zeilen;
        EXPECT_LE(breiteste, h.display->getWidth() / 2 + 40) << "text " << n << " in " << GetParam() << ":\n" << zeilen;
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, LesbarTest, ::testing::Values("en", "de", "fr"));

// A board that writes a word itself, half over a dark edge and past its own right side.
class ZefTafelMitKante : public gcn::Widget {
public:
    void draw(gcn::Graphics* g) override
    {
        g->setColor(gcn::Color(255, 248, 220));
        g->fillRectangle(gcn::Rectangle(0, 0, getWidth(), getHeight()));
        g->setColor(gcn::Color(42, 32, 53));
        g->fillRectangle(gcn::Rectangle(0, 0, getWidth(), getHeight() / 2));
        g->setColor(gcn::Color(0, 0, 0));
        g->drawText("45 min", getWidth() - 30, getHeight() / 2 - getFont()->getHeight() / 2);
    }
};

// The checker itself: a label that is too narrow, off the screen and pale, and a word a
// board draws over an edge and out of its box, are reported with the figures measured.
TEST(LesbarPruefer, FindsNarrowOffScreenAndPaleTexts)
{
    zef_spieler_vergessen();
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    gcn::Container* top = dynamic_cast<gcn::Container*>(h.loop->screenGui()->getTop());
    ASSERT_NE(top, nullptr);
    gcn::Label eng("Ein viel zu langer Text"), blass("blass"), draussen("weg");
    ZefTafelMitKante kante;
    kante.setSize(60, 60);
    top->add(&kante, 500, 100);
    eng.setSize(40, eng.getFont()->getHeight());
    blass.adjustSize();
    blass.setForegroundColor(gcn::Color(190, 70, 110, 255));   // nearly the raspberry
    draussen.adjustSize();
    top->add(&eng, 300, 300);
    top->add(&blass, 20, 400);
    top->add(&draussen, 780, 590);
    h.frames(1);
    auto fehler = zef_lesbarkeit_pruefen(h);
    top->remove(&eng);
    top->remove(&blass);
    top->remove(&draussen);
    top->remove(&kante);
    std::string alle;
    for (const auto& f : fehler) alle += zef_lesbar_zeile(f) + "\n";
    EXPECT_NE(alle.find("\"Ein viel zu langer Text\": text"), std::string::npos) << alle;
    EXPECT_NE(alle.find("px wide in 40 px"), std::string::npos) << alle;
    EXPECT_NE(alle.find("\"blass\": contrast 1."), std::string::npos) << alle;
    EXPECT_NE(alle.find("outside the 800x600 screen"), std::string::npos) << alle;
    EXPECT_NE(alle.find("ZefTafelMitKante at (500,100) 60x60 \"45 min\": contrast 1.36:1"), std::string::npos) << alle;
    EXPECT_NE(alle.find("\"45 min\": cut off"), std::string::npos) << alle;
}

}
