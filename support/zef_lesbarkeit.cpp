#include "zef_lesbarkeit.h"

#include "gui/gfw_button.h"
#include "gui/gfw_contrast.h"
#include "gui/gfw_focus.h"
#include "gui/gfw_font.h"
#include "zef_spiel_teile.h"

#include <allegro.h>
#include <guichan/font.hpp>
#include <guichan/listmodel.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/checkbox.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/dropdown.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/radiobutton.hpp>
#include <guichan/widgets/scrollarea.hpp>
#include <guichan/widgets/textbox.hpp>
#include <guichan/widgets/textfield.hpp>
#include <guichan/widgets/window.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// Text of this size and more counts as large.
const int GROSSE_SCHRIFT = 24;

struct Pruefer {
    BITMAP* bild;
    int breite, hoehe;
    std::vector<ZefLesbarFehler> fehler;

    std::string name(const gcn::Widget* w) const
    {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status),
                                                 std::free);
        gcn::Rectangle r = gfw_screen_rect(w);
        char ort[64];
        snprintf(ort, sizeof ort, " at (%d,%d) %dx%d", r.x, r.y, r.width, r.height);
        return std::string(status == 0 && d ? d.get() : typeid(*w).name()) + ort;
    }

    void melden(const gcn::Widget* w, const std::string& text, const char* format, double a, double b = 0)
    {
        char was[160];
        snprintf(was, sizeof was, format, a, b);
        fehler.push_back({name(w), text, was});
    }

    void passt(const gcn::Widget* w, const std::string& text, int platz, const gcn::Font* font, int rand = 0)
    {
        if (text.empty() || !font) return;
        int b = font->getWidth(text);
        if (b + rand > platz) melden(w, text, "text %.0f px wide in %.0f px", b + rand, platz);
        if (font->getHeight() > w->getHeight())
            melden(w, text, "text %.0f px high in %.0f px", font->getHeight(), w->getHeight());
    }

    // Whether each text fits its widget; how it reads is judged on what was drawn.
    void texte(gcn::Widget* w, int listen_breite)
    {
        const gcn::Font* f = w->getFont();
        if (auto* b = dynamic_cast<gcn::Button*>(w)) {
            passt(w, b->getCaption(), w->getWidth(), f, 4);
        } else if (auto* l = dynamic_cast<gcn::Label*>(w)) {
            passt(w, l->getCaption(), w->getWidth(), f);
        } else if (auto* c = dynamic_cast<gcn::CheckBox*>(w)) {
            passt(w, c->getCaption(), w->getWidth() - w->getHeight(), f);
        } else if (auto* rb = dynamic_cast<gcn::RadioButton*>(w)) {
            passt(w, rb->getCaption(), w->getWidth() - w->getHeight(), f);
        } else if (auto* tb = dynamic_cast<gcn::TextBox*>(w)) {
            for (unsigned i = 0; i < tb->getNumberOfRows(); ++i) {
                const std::string& t = tb->getTextRow(static_cast<int>(i));
                if (f->getWidth(t) + 1 > w->getWidth()) melden(w, t, "text %.0f px wide in %.0f px", f->getWidth(t) + 1, w->getWidth());
            }
            if (static_cast<int>(tb->getNumberOfRows()) * f->getHeight() > w->getHeight())
                melden(w, tb->getText(), "%.0f lines of text in %.0f px", tb->getNumberOfRows(), w->getHeight());
        } else if (auto* tf = dynamic_cast<gcn::TextField*>(w)) {
            // a number field holds digits, which stand above the baseline
            auto* tt = dynamic_cast<const gcn::TrueTypeFont*>(f);
            int noetig = dynamic_cast<ZefZahlFeld*>(w) && tt ? tt->getAscent() + 1 : f->getHeight();
            if (noetig > w->getHeight()) melden(w, tf->getText(), "text %.0f px high in %.0f px", noetig, w->getHeight());
        } else if (auto* lb = dynamic_cast<gcn::ListBox*>(w)) {
            gcn::ListModel* m = lb->getListModel();
            for (int i = 0; m && i < m->getNumberOfElements(); ++i) {
                std::string t = m->getElementAt(i);
                if (f->getWidth(t) + 1 > listen_breite) melden(w, t, "text %.0f px wide in %.0f px", f->getWidth(t) + 1, listen_breite);
            }
        } else if (auto* win = dynamic_cast<gcn::Window*>(w)) {
            passt(w, win->getCaption(), w->getWidth(), f);
        }
    }

    // in_rolle: inside a scroll area, where the content may be larger than what shows
    void gehen(gcn::Widget* w, bool in_rolle, int listen_breite)
    {
        if (!w->isVisible()) return;
        gcn::Rectangle r = gfw_screen_rect(w);
        // a picture inside a board may be cut by the board on purpose (half a brick at the
        // wall's edge); the board itself is checked
        if (dynamic_cast<gcn::Icon*>(w) && w->getParent() && w->getParent()->getParent()) return;
        if (!in_rolle && (r.x < 0 || r.y < 0 || r.x + r.width > breite || r.y + r.height > hoehe)) {
            char was[160];
            snprintf(was, sizeof was, "outside the %dx%d screen", breite, hoehe);
            fehler.push_back({name(w), "", was});
        }
        // a child of the screen itself is already checked against the screen
        if (!in_rolle && w->getParent() && w->getParent()->getParent() && !dynamic_cast<gcn::Window*>(w) &&
            !dynamic_cast<gcn::Window*>(w->getParent())) {
            gcn::Rectangle p = gfw_screen_rect(w->getParent());
            if (r.x < p.x || r.y < p.y || r.x + r.width > p.x + p.width || r.y + r.height > p.y + p.height)
                fehler.push_back({name(w), "", "cut off by its parent " + name(w->getParent())});
        }
        texte(w, in_rolle ? listen_breite : w->getWidth());
        if (dynamic_cast<gcn::DropDown*>(w)) return;
        bool rolle = dynamic_cast<gcn::ScrollArea*>(w) != nullptr;
        if (rolle) rollen.push_back(r);
        int innen = rolle ? w->getChildrenArea().width : listen_breite;
        for (gcn::Widget* c : gfw_children(w)) gehen(c, in_rolle || rolle, innen);
    }

    // The deepest visible widget at a point of the screen, for the message.
    const gcn::Widget* an(gcn::Widget* w, int x, int y) const
    {
        if (!w || !w->isVisible() || !gfw_screen_rect(w).isPointInRect(x, y)) return nullptr;
        const std::vector<gcn::Widget*> kinder = gfw_children(w);
        for (auto it = kinder.rbegin(); it != kinder.rend(); ++it)
            if (const gcn::Widget* k = an(*it, x, y)) return k;
        return w;
    }

    gcn::Color farbe(int pixel) const
    {
        int tiefe = bitmap_color_depth(bild);
        return gcn::Color(getr_depth(tiefe, pixel), getg_depth(tiefe, pixel), getb_depth(tiefe, pixel), 255);
    }

    // One line as it was drawn, widget or board alike: the glyph pixels that still show
    // must stand out from what lay under each of them, and the line must not be cut.
    // A line mostly drawn over later (a result board, a dialog, a figure on its tile) is
    // hidden on purpose and need not read.
    void gemalt(const GfwDrawnText& t, gcn::Widget* oben, gcn::Widget* schirm)
    {
        int mx = t.box.x + t.box.width / 2, my = t.box.y + t.box.height / 2;
        const gcn::Widget* w = an(oben, mx, my);
        if (!w) w = an(schirm, mx, my);
        // a text field draws its caret, in the text's colour, before its text
        bool feld = dynamic_cast<const gcn::TextField*>(w) != nullptr;
        int zeigt = 0, schlecht = 0;
        double schlimmste = 99;
        gcn::Color unter;
        const double soll = t.pixel_size >= GROSSE_SCHRIFT ? 3.0 : 4.5;
        for (const GfwDrawnText::Ink& p : t.ink) {
            if (p.x < 0 || p.y < 0 || p.x >= breite || p.y >= hoehe || getpixel(bild, p.x, p.y) != p.drawn) continue;
            gcn::Color g = farbe(p.ground);
            if (feld && g == t.color) continue;
            ++zeigt;
            double k = gfw_contrast(t.color, g);
            if (k >= soll) continue;
            ++schlecht;
            if (k < schlimmste) schlimmste = k, unter = g;
        }
        if (zeigt == 0 || zeigt * 2 < static_cast<int>(t.ink.size())) return;
        std::string wo = w ? name(w) : "the screen";
        size_t a = t.text.find_first_not_of(' '), e = t.text.find_last_not_of(' ');
        std::string text = a == std::string::npos ? t.text : t.text.substr(a, e - a + 1);
        char was[200];
        // a glyph edge may touch an outline; a twentieth of the text on a poor ground is too much
        if (schlecht * 20 > zeigt) {
            snprintf(was, sizeof was, "contrast %.2f:1 below %.1f:1 under %d%% of it (text %d,%d,%d on %d,%d,%d, %d px)",
                     schlimmste, soll, schlecht * 100 / zeigt, t.color.r, t.color.g, t.color.b, unter.r, unter.g, unter.b,
                     t.pixel_size);
            fehler.push_back({wo, text, was});
        }
        bool gerollt = std::any_of(rollen.begin(), rollen.end(), [&](const gcn::Rectangle& r) { return r.isPointInRect(mx, my); });
        if (t.cut * 50 > zeigt && !gerollt) {
            snprintf(was, sizeof was, "cut off: %d of %d glyph pixels hidden", t.cut, t.cut + static_cast<int>(t.ink.size()));
            fehler.push_back({wo, text, was});
        }
    }

    std::vector<gcn::Rectangle> rollen;   // scroll areas, whose content is cut on purpose
};

}

std::vector<ZefLesbarFehler> zef_lesbarkeit_pruefen(ZefHeadless& h)
{
    Pruefer p;
    // the shot may have changed the screen by direct calls, which no input told the loop;
    // every line of text is kept as it is drawn
    std::vector<GfwDrawnText> gemalt;
    ggfw_drawn_texts = &gemalt;
    h.loop->drawNow();
    ggfw_drawn_texts = nullptr;
    p.bild = h.display->getBuffer();   // the frame as drawn, whatever the window shows
    p.breite = h.display->getWidth();
    p.hoehe = h.display->getHeight();
    gcn::Widget* dialog = h.loop->dialogGui() ? h.loop->dialogGui()->getTop() : nullptr;
    gcn::Widget* schirm = h.loop->screenGui()->getTop();
    if (schirm) p.gehen(schirm, false, 0);
    if (dialog) p.gehen(dialog, false, 0);
    for (const GfwDrawnText& t : gemalt) p.gemalt(t, dialog, schirm);
    return p.fehler;
}

std::string zef_lesbar_zeile(const ZefLesbarFehler& f)
{
    return f.widget + (f.text.empty() ? "" : " \"" + f.text + "\"") + ": " + f.was;
}
