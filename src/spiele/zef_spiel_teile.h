#ifndef ZEF_SPIEL_TEILE_H
#define ZEF_SPIEL_TEILE_H

// Widgets that many mini-games need, written once: the potion bar, a number field,
// a grid board, a message that hides itself, and a drop-down list for the keyboard.

#include "gui/gfw_button.h"
#include "gui/gfw_style.h"
#include "zef_richtung.h"

#include <guichan/actionlistener.hpp>
#include <guichan/color.hpp>
#include <guichan/image.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/dropdown.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/listbox.hpp>

#include <functional>
#include <string>

namespace gcn {
class AlphaGraphics;
}

// A potion picture button with the stock beside it. Drinking takes one potion from
// the current player, stores the player and shows the new count; the game says what
// the potion does and whether it can act right now.
class ZefTrankLeiste : public gcn::Container, public gcn::ActionListener {
public:
    enum Art { Heiltrank, Verzoegertrank };

    // wirkung answers false when the potion cannot act now; then nothing is taken.
    // A game whose potion works without a stock and is not used up says so with vom_vorrat false.
    void bauen(Art art, gcn::Image* bild, std::function<bool()> wirkung, bool vom_vorrat = true);
    // A potion that acts at most once per game; its button is disabled after that.
    void nurEinmal();
    // Space or a click: true when the potion acted.
    bool trinken();
    int benutzt() const { return anzahl_benutzt; }
    Art sorte() const { return art; }
    // false for a potion that costs nothing from the stock
    bool ausVorrat() const { return vom_vorrat; }
    // The count as the player's stock shows it now; disables the button at 0.
    void aktualisieren();
    void action(const gcn::ActionEvent& event) override;

    gcn::FadingImageButton& knopf() { return trank_knopf; }
    const gcn::Label& zahl() const { return zahl_label; }

private:
    int& vorrat() const;

    Art art = Heiltrank;
    bool vom_vorrat = true;
    bool einmal = false;
    int anzahl_benutzt = 0;
    std::function<bool()> wirkung;
    gcn::FadingImageButton trank_knopf;
    gcn::Label zahl_label;
};

// A text field for a whole number, read the way "%d" reads: leading digits count, an
// empty or unreadable field is cleared and takes the focus again.
class ZefZahlFeld : public gcn::StyledTextField {
public:
    ZefZahlFeld() { setTakesLetters(false); }
    // Sized to hold the template text in the field's font, then emptied.
    void vorlage(const std::string& text);
    // The number at the start of the text; false (field cleared and focused) when there is none.
    bool lesen(int& zahl);
    // The same without touching the field; -1 when there is no number.
    int wert() const;
    bool leer() const { return getText().empty(); }
};

// A label sized to a template text, then showing its own caption.
void zef_label_vorlage(gcn::Label& label, const std::string& vorlage, const std::string& text = "");

// A board of square cells with a frame: cells in two colours like a chess board, or
// column stripes. Knows the cell under the mouse and an optional keyboard cursor.
class ZefGitterBrett : public gcn::Widget, public gcn::MouseListener {
public:
    enum Muster { Schachbrett, Spaltenstreifen };
    static const gcn::Color Rahmen, Hell, Dunkel;

    ZefGitterBrett(int spalten, int zeilen, int zelle, int rand = 5, Muster muster = Schachbrett);

    int spalten() const { return n_spalten; }
    int zeilen() const { return n_zeilen; }
    int zelle() const { return groesse; }
    int rand() const { return rand_px; }
    // Widget coordinates of a cell's top left corner.
    int zelleX(int i) const { return rand_px + groesse * i; }
    int zelleY(int j) const { return rand_px + groesse * j; }
    // The cell at widget coordinates; false outside the cells.
    bool zelleBei(int mx, int my, int& i, int& j) const;

    // The keyboard cursor: a thick yellow frame while shown.
    void cursorZeigen(bool an) { cursor_an = an; }
    bool cursorSichtbar() const { return cursor_an; }
    void cursorBewegen(Richtung r);
    void cursorSetzen(int i, int j);
    int cursorSpalte() const { return cursor_i; }
    int cursorZeile() const { return cursor_j; }

    void draw(gcn::Graphics* graphics) override;
    void mouseReleased(gcn::MouseEvent& event) override;
    void mouseMoved(gcn::MouseEvent& event) override;
    void mouseExited(gcn::MouseEvent& event) override;
    int mausSpalte() const { return maus_i; }
    int mausZeile() const { return maus_j; }

protected:
    // The cell's contents over its ground.
    virtual void zelleZeichnen(gcn::AlphaGraphics*, int, int, int, int) {}
    // Everything above the cells (a figure, a rope); called after all cells.
    virtual void obenZeichnen(gcn::AlphaGraphics*) {}
    // A click released on cell (i, j).
    virtual void zelleGeklickt(int, int) {}

private:
    int n_spalten, n_zeilen, groesse, rand_px;
    Muster muster;
    bool cursor_an = false;
    int cursor_i = 0, cursor_j = 0;
    int maus_i = -1, maus_j = -1;
};

// A label that hides itself once a given number of whole seconds has passed.
class ZefMeldung : public gcn::Label {
public:
    void zeigen(const std::string& text, long jetzt, int sekunden);
    // Hides the message when its time is over; true while it shows.
    bool pruefen(long jetzt);
    void verbergen();
    bool laeuft() const { return aktiv; }

private:
    bool aktiv = false;
    long seit = 0;
    int dauer = 0;
};

// The rows of an open drop-down list leave every key to the list they belong to.
class ZefAuswahlZeilen : public gcn::ListBox {
public:
    void keyPressed(gcn::KeyEvent&) override {}
};

struct ZefAuswahlListeTeile {
    ZefAuswahlZeilen zeilen;
};

// A drop-down list that a child can use with the keys alone: up and down choose (and
// wrap round; an entry past the first schritte ones is only where the list starts),
// open or closed; Space opens and closes the list, Enter or Escape close an open one.
// Enter on a closed list is left to the game, which answers with it. A thick frame
// shows the focused list.
class ZefAuswahlListe : private ZefAuswahlListeTeile, public gcn::DropDown {
public:
    explicit ZefAuswahlListe(gcn::ListModel* modell = nullptr) : gcn::DropDown(modell, nullptr, &zeilen) {}
    // Up and down step through the first n entries (0: all).
    void setSchritte(int n) { schritte = n; }
    bool offen() const { return mDroppedDown; }
    void zuklappen()
    {
        if (mDroppedDown) foldUp();
    }
    void keyPressed(gcn::KeyEvent& event) override;
    void draw(gcn::Graphics* graphics) override;

private:
    int schritte = 0;
};

#endif
