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
#include <map>
#include <memory>
#include <typeinfo>

namespace {

// Text of this size and more counts as large.
const int GROSSE_SCHRIFT = 24;

int schriftgroesse(const gcn::Font* f)
{
    auto* tt = dynamic_cast<const gcn::TrueTypeFont*>(f);
    return tt ? tt->getPixelSize() : f->getHeight();
}

struct Pruefer {
    BITMAP* bild;
    int breite, hoehe;
    gcn::Rectangle dialog;   // the dialog window covering part of the screen; empty when none
    std::vector<ZefLesbarFehler> fehler;
    // drawing order of every visible widget, and the opaque containers that may cover
    // what was drawn before them (a result board, a veil over the map)
    std::map<const gcn::Widget*, int> reihenfolge;
    struct Decke {
        int ab;   // drawn after every widget with a smaller number
        gcn::Rectangle r;
        bool bild;   // a picture hides a text only where it covers the text's middle
    };
    std::vector<Decke> decken;

    void ordnen(gcn::Widget* w)
    {
        if (!w->isVisible()) return;
        int n = static_cast<int>(reihenfolge.size());
        reihenfolge[w] = n;
        auto* c = dynamic_cast<gcn::Container*>(w);
        if (c && c->isOpaque() && w->getParent()) decken.push_back({n, gfw_screen_rect(w), false});
        // a figure standing on a numbered tile (the labyrinth's walker, its chest)
        if (dynamic_cast<gcn::Icon*>(w)) decken.push_back({n, gfw_screen_rect(w), true});
        for (gcn::Widget* k : gfw_children(w)) ordnen(k);
    }

    // A text under an opaque container drawn later (one that is not its own parent) is
    // hidden on purpose and need not read.
    bool zugedeckt(const gcn::Widget* w, const gcn::Rectangle& r) const
    {
        auto it = reihenfolge.find(w);
        if (it == reihenfolge.end()) return false;
        int mx = r.x + r.width / 2, my = r.y + r.height / 2;
        for (const Decke& d : decken) {
            if (d.ab <= it->second) continue;
            bool trifft = d.bild ? d.r.isPointInRect(mx, my)
                                 : r.x < d.r.x + d.r.width && d.r.x < r.x + r.width && r.y < d.r.y + d.r.height &&
                                       d.r.y < r.y + r.height;
            if (trifft) return true;
        }
        return false;
    }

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

    bool verdeckt(const gcn::Rectangle& r) const
    {
        return dialog.width > 0 && r.x < dialog.x + dialog.width && dialog.x < r.x + r.width &&
               r.y < dialog.y + dialog.height && dialog.y < r.y + r.height;
    }

    // The colour most pixels of the screen rectangle have: what lies under a text.
    bool grund(gcn::Rectangle r, gcn::Color& farbe) const
    {
        int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
        int x1 = std::min(breite, r.x + r.width), y1 = std::min(hoehe, r.y + r.height);
        if (x1 <= x0 || y1 <= y0) return false;
        std::map<int, int> zaehler;
        int tiefe = bitmap_color_depth(bild);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int c = getpixel(bild, x, y);
                ++zaehler[(getr_depth(tiefe, c) << 16) | (getg_depth(tiefe, c) << 8) | getb_depth(tiefe, c)];
            }
        auto best = zaehler.begin();
        for (auto it = zaehler.begin(); it != zaehler.end(); ++it)
            if (it->second > best->second) best = it;
        farbe = gcn::Color(best->first >> 16, (best->first >> 8) & 255, best->first & 255, 255);
        return true;
    }

    // One line of text at (x, y) in widget coordinates.
    void zeile(const gcn::Widget* w, const std::string& ganz, int x, int y, const gcn::Color& farbe,
               const gcn::Font* font, bool ueber_dialog)
    {
        // only where glyphs stand: numbers padded with blanks ("%5d") start further right
        size_t a = ganz.find_first_not_of(' '), e = ganz.find_last_not_of(' ');
        if (a == std::string::npos || !font) return;
        std::string text = ganz.substr(a, e - a + 1);
        x += font->getWidth(ganz.substr(0, a));
        gcn::Rectangle aussen = gfw_screen_rect(w);
        gcn::Rectangle r(aussen.x + x, aussen.y + y, font->getWidth(text), font->getHeight());
        // the part the widget shows
        int rx1 = std::min(r.x + r.width, aussen.x + aussen.width), ry1 = std::min(r.y + r.height, aussen.y + aussen.height);
        r.x = std::max(r.x, aussen.x);
        r.y = std::max(r.y, aussen.y);
        r.width = rx1 - r.x;
        r.height = ry1 - r.y;
        if (r.width <= 0 || r.height <= 0) return;
        if (!ueber_dialog && verdeckt(r)) return;
        if (zugedeckt(w, r)) return;
        gcn::Color unter;
        if (!grund(r, unter)) return;
        double k = gfw_contrast(farbe, unter);
        double soll = schriftgroesse(font) >= GROSSE_SCHRIFT ? 3.0 : 4.5;
        if (k < soll) {
            char was[160];
            snprintf(was, sizeof was, "contrast %.2f:1 below %.1f:1 (text %d,%d,%d on %d,%d,%d, %d px)", k, soll, farbe.r,
                     farbe.g, farbe.b, unter.r, unter.g, unter.b, schriftgroesse(font));
            fehler.push_back({name(w), text, was});
        }
    }

    void passt(const gcn::Widget* w, const std::string& text, int platz, const gcn::Font* font, int rand = 0)
    {
        if (text.empty() || !font) return;
        int b = font->getWidth(text);
        if (b + rand > platz) melden(w, text, "text %.0f px wide in %.0f px", b + rand, platz);
        if (font->getHeight() > w->getHeight())
            melden(w, text, "text %.0f px high in %.0f px", font->getHeight(), w->getHeight());
    }

    void texte(gcn::Widget* w, bool ueber_dialog, int listen_breite)
    {
        const gcn::Font* f = w->getFont();
        int fh = f->getHeight();
        if (auto* b = dynamic_cast<gcn::Button*>(w)) {
            const std::string& t = b->getCaption();
            if (t.empty()) return;
            passt(w, t, w->getWidth(), f, 4);
            gcn::Color farbe = b->getForegroundColor();
            auto* pb = dynamic_cast<gcn::PressButton*>(w);
            if (pb && !pb->isEnabled()) farbe = gcn::PressButton::disabledText(pb->getBaseColor());
            zeile(w, t, (w->getWidth() - f->getWidth(t)) / 2, w->getHeight() / 2 - fh / 2, farbe, f, ueber_dialog);
        } else if (auto* l = dynamic_cast<gcn::Label*>(w)) {
            const std::string& t = l->getCaption();
            passt(w, t, w->getWidth(), f);
            int x = l->getAlignment() == gcn::Graphics::LEFT     ? 0
                    : l->getAlignment() == gcn::Graphics::CENTER ? (w->getWidth() - f->getWidth(t)) / 2
                                                                 : w->getWidth() - f->getWidth(t);
            zeile(w, t, x, w->getHeight() / 2 - fh / 2, w->getForegroundColor(), f, ueber_dialog);
        } else if (auto* c = dynamic_cast<gcn::CheckBox*>(w)) {
            passt(w, c->getCaption(), w->getWidth() - w->getHeight(), f);
            zeile(w, c->getCaption(), w->getHeight(), 0, w->getForegroundColor(), f, ueber_dialog);
        } else if (auto* rb = dynamic_cast<gcn::RadioButton*>(w)) {
            passt(w, rb->getCaption(), w->getWidth() - w->getHeight(), f);
            zeile(w, rb->getCaption(), w->getHeight(), 0, w->getForegroundColor(), f, ueber_dialog);
        } else if (auto* tb = dynamic_cast<gcn::TextBox*>(w)) {
            for (unsigned i = 0; i < tb->getNumberOfRows(); ++i) {
                const std::string& t = tb->getTextRow(static_cast<int>(i));
                if (f->getWidth(t) + 1 > w->getWidth()) melden(w, t, "text %.0f px wide in %.0f px", f->getWidth(t) + 1, w->getWidth());
                zeile(w, t, 1, static_cast<int>(i) * fh, w->getForegroundColor(), f, ueber_dialog);
            }
            if (static_cast<int>(tb->getNumberOfRows()) * fh > w->getHeight())
                melden(w, tb->getText(), "%.0f lines of text in %.0f px", tb->getNumberOfRows(), w->getHeight());
        } else if (auto* tf = dynamic_cast<gcn::TextField*>(w)) {
            // a number field holds digits, which stand above the baseline
            auto* tt = dynamic_cast<const gcn::TrueTypeFont*>(f);
            int noetig = dynamic_cast<ZefZahlFeld*>(w) && tt ? tt->getAscent() + 1 : fh;
            if (noetig > w->getHeight()) melden(w, tf->getText(), "text %.0f px high in %.0f px", noetig, w->getHeight());
            zeile(w, tf->getText(), 2, (w->getHeight() - fh) / 2, w->getForegroundColor(), f, ueber_dialog);
        } else if (auto* lb = dynamic_cast<gcn::ListBox*>(w)) {
            gcn::ListModel* m = lb->getListModel();
            if (!m) return;
            int rh = static_cast<int>(lb->getRowHeight());
            for (int i = 0; i < m->getNumberOfElements(); ++i) {
                std::string t = m->getElementAt(i);
                if (f->getWidth(t) + 1 > listen_breite) melden(w, t, "text %.0f px wide in %.0f px", f->getWidth(t) + 1, listen_breite);
                zeile(w, t, 1, i * rh, w->getForegroundColor(), f, ueber_dialog);
            }
        } else if (auto* win = dynamic_cast<gcn::Window*>(w)) {
            const std::string& t = win->getCaption();
            passt(w, t, w->getWidth(), f);
            zeile(w, t, (w->getWidth() - f->getWidth(t)) / 2, 0, w->getForegroundColor(), f, ueber_dialog);
        }
    }

    // in_rolle: inside a scroll area, where the content may be larger than what shows
    void gehen(gcn::Widget* w, bool ueber_dialog, bool in_rolle, int listen_breite)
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
        texte(w, ueber_dialog, in_rolle ? listen_breite : w->getWidth());
        if (dynamic_cast<gcn::DropDown*>(w)) return;
        bool rolle = dynamic_cast<gcn::ScrollArea*>(w) != nullptr;
        int innen = rolle ? w->getChildrenArea().width : listen_breite;
        for (gcn::Widget* c : gfw_children(w)) gehen(c, ueber_dialog, in_rolle || rolle, innen);
    }
};

}

std::vector<ZefLesbarFehler> zef_lesbarkeit_pruefen(ZefHeadless& h)
{
    Pruefer p;
    // the shot may have changed the screen by direct calls, which no input told the loop
    h.loop->drawNow();
    p.bild = h.display->getBuffer();   // the frame as drawn, whatever the window shows
    p.breite = h.display->getWidth();
    p.hoehe = h.display->getHeight();
    gcn::Widget* dialog = h.loop->dialogGui() ? h.loop->dialogGui()->getTop() : nullptr;
    if (dialog) p.dialog = gfw_screen_rect(dialog);
    if (gcn::Widget* schirm = h.loop->screenGui()->getTop()) {
        p.ordnen(schirm);
        p.gehen(schirm, false, false, 0);
    }
    if (dialog) p.gehen(dialog, true, false, 0);
    return p.fehler;
}

std::string zef_lesbar_zeile(const ZefLesbarFehler& f)
{
    return f.widget + (f.text.empty() ? "" : " \"" + f.text + "\"") + ": " + f.was;
}
