#ifndef ZEF_MINISPIEL_H
#define ZEF_MINISPIEL_H

// What every mini-game screen shares: the full-screen container, pictures that must
// exist, the keys, the rules button and dialog, the potion bar, the driven millisecond
// clock, the end of a game through one result path, the result animation with the
// player's figure and its countdown, and the way back to the calling screen.

#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "zef_aufgabe.h"
#include "zef_aufgaben_hook.h"
#include "zef_dauer.h"
#include "zef_ergebnis_anwenden.h"
#include "zef_klang.h"
#include "zef_notiz.h"
#include "zef_oberflaeche.h"
#include "zef_richtung.h"
#include "zef_spiel_teile.h"
#include "zef_texte.h"

#include <allegro.h>
#include <guichan/actionlistener.hpp>
#include <guichan/color.hpp>
#include <guichan/focushandler.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

#include <functional>
#include <string>
#include <vector>

// Whether key is the letter that the text begins with, in either case: the key a button
// shows in the child's language ("Ready (R)", "Fertig (F)").
bool zef_buchstaben_taste(int key, int text);

// Pictures of a piece of equipment rising and breaking; null for the greaves.
const char* zef_ausruestung_bild(int art, bool kaputt);

// The board over the end of every game: a large cheering or crying figure, a short
// line, what was won or lost as pictures (the piece rising or breaking, points, potions
// drunk) and a new record, or why nothing was won, and the key that goes on. Its texts
// are labels, so the readability test reads them too.
class ZefErgebnisTafel : public gcn::Container {
public:
    ZefErgebnisTafel();
    // One row: a picture and its figure ("+1", "+35", "-2"), a falling row shakes; a row
    // without a picture is a line of words ("New record: 12", "1 mistake").
    struct Posten {
        gcn::Image* bild;
        std::string text;
        bool faellt;
    };
    void zeigen(bool gewonnen, gcn::Image* const figur[3], const std::vector<Posten>& posten,
                const std::string& weiter);
    // ms since the end, and which figure picture the small figure shows (0, 1, 2).
    void schritt(long ms, int figur_bild);
    void draw(gcn::Graphics* graphics) override;

    const gcn::Label& zeile() const { return zeile_label; }
    int postenZahl() const { return anzahl; }
    const gcn::Label& postenText(int i) const { return wert_label[i]; }
    const gcn::Label& weiterZeile() const { return weiter_label; }

    static constexpr int Breite = 440, Hoehe = 330, MaxPosten = 4;

private:
    gcn::Image* const* figuren = nullptr;
    gcn::Label zeile_label, weiter_label;
    gcn::Icon figur;
    gcn::Icon bild_icon[MaxPosten];
    gcn::Label wert_label[MaxPosten];
    bool faellt[MaxPosten] = {};
    int anzahl = 0;
    int bild_y[MaxPosten] = {};
};

// The creator of a game's screen for the registration (zef_spiele.h); the game learns
// its key from the table's row of its screen number, and shows its rules by itself the
// first time a profile meets it.
template <class Klasse>
GfwSubMenuIfc* zef_spiel_neu(int id)
{
    auto* spiel = new Klasse;
    spiel->spielKeySetzen(zef_spiel_key(id));
    spiel->regelnBeimErstenMal(id);
    return spiel;
}

class ZefMiniSpiel : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener {
public:
    // quelle names the game's source for missing-picture messages.
    explicit ZefMiniSpiel(const char* quelle);
    ~ZefMiniSpiel() override;
    ZefMiniSpiel(const ZefMiniSpiel&) = delete;
    ZefMiniSpiel& operator=(const ZefMiniSpiel&) = delete;

    // Runs the activation hook each time the screen becomes current, also when it comes
    // back from a screen it opened, then hands out the container.
    gcn::Widget* getTopWidget() final;
    // The widget the activation hook asked the focus for, which the loop focuses once the
    // screen is in its GUI; a game may name another one instead.
    gcn::Widget* initialFocus() override { return fokus_nach_aktivierung; }
    void keyPressed(gcn::KeyEvent& event) override;
    void logic() override;
    void action(const gcn::ActionEvent&) override {}

    // How a game leaves once its result shows.
    enum EndeArt {
        EndeZurueckNachZeit,     // returns by itself after ergebnis_sekunden (a button or Enter earlier)
        EndeBleibt,              // stays until a button returns
        EndeDialogDannZurueck    // shows its result in a dialog and returns when it is closed
    };

    // Timers, countdowns and the result animation run without input.
    bool animates() override { return true; }
    // A child thinks in silence: cues only, no music.
    int music() override { return GfwSound::MusicNone; }

    // The game's screen number, which names it among the rules a profile has seen: at
    // the first activation the rules show by themselves unless the profile has seen
    // them, and the game's clock waits while they are read.
    void regelnBeimErstenMal(int screen) { erste_regeln = screen; }

    // The game's clock in ms: the program's clock less the time the first rules were read.
    long jetzt() const;

    // for tests and the screens tool
    bool istErgebnis() const { return ergebnis_laeuft; }
    // How long the answer cues last, at most.
    static const long AntwortKlangMs = 700;
    bool istGewonnen() const { return gewonnen; }
    const ZefErgebnis& letztesErgebnis() const { return ergebnis; }
    const gcn::Icon& figur() const { return figur_icon; }
    const gcn::Icon& ausruestungsIcon() const { return ausruestung_icon; }
    bool figurJubelt() const { return figur_bild == 1; }
    bool figurWeint() const { return figur_bild == 2; }
    gcn::PressButton* regelnKnopf() const { return regeln_knopf; }
    gcn::PressButton* wegKnopf() const { return verlassen_knopf; }
    ZefTrankLeiste* trankLeiste() const { return trank_leiste; }
    const ZefErgebnisTafel& ergebnisTafel() const { return tafel; }
    const ZefNotiz& notiz() const { return notiz_widget; }
    const char* spielKey() const { return spiel_key; }
    // Whether a miss shows how it goes; off, every game plays as it did before the notes.
    static bool notizen_an;
    // The game's key from the games table, which names it to the practice history.
    void spielKeySetzen(const char* key) { spiel_key = key; }

protected:
    // Each time the screen becomes current. requestFocus() works here although the
    // screen is not in the GUI yet: the request is kept and handed on by initialFocus().
    virtual void aktivieren() {}
    // One frame of the game, after the children's logic; not called while the result shows.
    virtual void spielLogik(long jetzt) = 0;
    // Keys the game handles before the shared ones (digits, a second player's letters).
    virtual bool taste(int) { return false; }
    // Enter; the default presses the main button. Buttons never take Enter from the game.
    virtual void enter();
    // Space without a potion bar; answers whether the key was used.
    virtual bool trank() { return false; }
    // Cursor keys; answers whether used.
    virtual bool bewegen(Richtung) { return false; }
    // Each frame while the result shows, after the animation: the countdown and the way back.
    virtual void ergebnisLogik(long jetzt);

    // A GUI picture that the game needs: a missing one stops with the member's name.
    gcn::Image* bild(const char* pfad, const char* member = nullptr);
    // A bitmap for a board that draws itself.
    BITMAP* bitmap(const char* pfad, const char* member = nullptr);
    // A button with a text number, listened to by the game, coloured as every game button.
    // Game buttons never take the focus, so Enter and typing stay with the game.
    void knopfBauen(gcn::PressButton& knopf, int text);

    // The rules: the button opens a dialog with this title, text, colour and buttons.
    void regelnKnopfBauen(gcn::PressButton& knopf, int caption, int titel, int text,
                          const gcn::Color& farbe = gcn::Color(160, 160, 160, 255), int knopf2 = 0);
    // The rules dialog alone, for a game that shows it without a button.
    void regelnSetzen(int titel, int text, const gcn::Color& farbe = gcn::Color(160, 160, 160, 255), int knopf2 = 0);
    void regelnZeigen();

    // The potion bar placed at (x, y); Space drinks through it.
    void trankLeisteBauen(ZefTrankLeiste& leiste, ZefTrankLeiste::Art art, const char* bild_pfad, int x, int y,
                          std::function<bool()> wirkung, bool vom_vorrat = true);

    // The end of a game: the result goes to the player once (to the second player of a
    // two-player game when zweiter_spieler), the won or broken piece shows beside the
    // figure, and the result phase starts.
    void spielBeenden(const ZefErgebnis& e, long ende, bool zweiter_spieler = false);
    // The result phase alone, for a game whose end brings nothing into the player.
    void ergebnisStarten(bool gewonnen, long ende);
    // A label that counts down while the result shows: von minus the whole seconds since the end.
    void countdownSetzen(gcn::Label& label, int von, const char* format = "%d");
    // The seconds left of a countdown the child watches, each frame: the last five tick.
    void restSekundenHoeren(int sekunden);
    // The result dialog: closing it returns with EndeDialogDannZurueck; any other
    // end kind keeps the screen.
    void ergebnisDialog(const std::string& titel, const std::string& text);
    void zurueck();

    // The way out of every game: a button that shows the key pressing it, Escape, or where
    // Escape has a job in the game the letter of the text taste (TXT_TASTE_ZURUECK).
    // While spielLaeuft() one key must not end the game: the question frage comes first
    // ("Give up and break it?"), starting on No; Yes runs aufgeben(). Otherwise the
    // button runs gehen().
    void verlassenBauen(gcn::PressButton& knopf, int text, int frage, int taste = TXT_TASTE_ESC);
    // A new caption for the way out, with its key.
    void verlassenBeschriften(int text);
    // Whether leaving now gives a running game up; by default until the result shows.
    virtual bool spielLaeuft() const { return !ergebnis_laeuft; }
    // Yes to the give-up question: by default the game leaves with nothing won.
    virtual void aufgeben();
    // The way out when nothing runs: by default back to the calling screen.
    virtual void gehen() { zurueck(); }
    // What the way out does, for a game whose way out changes buttons.
    void verlassenGedrueckt();

    long sekundenSeit(long t0) const { return zef_sekunden_seit(jetzt(), t0); }
    bool msVorbei(long t0, long ms) const { return zef_ms_vorbei(jetzt(), t0, ms); }

    // An answered task, reported once: the right or wrong cue, the practice history, and
    // after a miss with a worked solution the note beside the play area. Nothing of it
    // draws a random number or changes a score, a time or a stored value.
    void aufgabeMelden(const ZefAufgabe& a, const ZefLoesung* loesung = nullptr);
    // Tasks answered at one moment (a wall's bricks at its check): one cue, the wrong one
    // when any of them is wrong, each task to the history, and one note.
    void aufgabenMelden(const std::vector<ZefAufgabe>& aufgaben, const ZefLoesung* loesung = nullptr);
    // A lost game's solution: the note stays while the result shows.
    void loesungZeigen(const ZefLoesung& loesung);
    // Where the note stands and how wide and high it may grow: beside the play area, never
    // over what the child reads next; by default down to the bar at the bottom.
    void notizStellen(int x, int y, int breite, int hoehe = 0)
    {
        notiz_widget.stellen(x, y, breite, hoehe > 0 ? hoehe : UntenLeiste - y);
    }
    static const int UntenLeiste = 545;

    // Where the result board stands, for a game whose own end words would lie under it;
    // by default it is centred at y 110.
    void tafelStellen(int x, int y) { tafel.setPosition(x, y); }

    long ende_zeit = 0;
    // Seconds since the end after which the result returns by itself; the test is "more than".
    int ergebnis_sekunden = 5;
    EndeArt ende_art = EndeZurueckNachZeit;
    // The key that goes on, as the result board says it; Enter unless the game stays open.
    int weiter_text = 0;

    gcn::PressButton* haupt_knopf = nullptr;     // Enter
    gcn::PressButton* escape_knopf = nullptr;    // Escape
    ZefTrankLeiste* trank_leiste = nullptr;      // Space
    gcn::Icon figur_icon;
    gcn::Icon ausruestung_icon;
    bool gewonnen = false;
    bool ergebnis_laeuft = false;

private:
    // A button of the shared parts, heard apart from the game's own buttons.
    class KnopfHoerer : public gcn::ActionListener {
    public:
        explicit KnopfHoerer(std::function<void()> w) : wirkung(std::move(w)) {}
        void action(const gcn::ActionEvent&) override { wirkung(); }

    private:
        std::function<void()> wirkung;
    };

    void ersteRegeln();
    void figurSetzen(int welches);
    void ausruestungZeigen(int art, int delta);
    void tafelZeigen();
    void notizZeigen(const ZefLoesung& loesung, long dauer);

    const char* quelle;
    const char* spiel_key = "";
    ZefNotiz notiz_widget;
    gcn::Image* kleines_zifferblatt = nullptr;
    // Until the loop puts the screen into its GUI, its widgets have no focus handler and a
    // focus request would throw; this one takes the requests of the activation hook.
    gcn::FocusHandler fokus_vor_der_gui;
    gcn::Widget* fokus_nach_aktivierung = nullptr;
    std::vector<gcn::Image*> bilder;
    std::vector<BITMAP*> bitmaps;
    gcn::Image* minime_bilder[3] = {nullptr, nullptr, nullptr};
    gcn::Image* ausruestung_bilder[2] = {nullptr, nullptr};
    gcn::Image* gross_bilder[3] = {nullptr, nullptr, nullptr};
    ZefErgebnisTafel tafel;
    int figur_bild = 0;   // 0 normal, 1 cheering, 2 crying
    bool level_auf = false;
    int tick_sekunde = -1;
    long anim_zeit = 0;
    // The result's cue waits for the last answer's cue, so "right" and "lost" are never
    // heard at once: when the answer's cue sounded, and when the result's is due.
    long antwort_klang_ms = -1;
    long ergebnis_klang_um = -1;
    ZefKlang ergebnis_klang = KlangVerloren;

    bool zurueck_gegangen = false;
    bool beendet = false;
    ZefErgebnis ergebnis;

    KnopfHoerer regeln_hoerer{[this] { regelnZeigen(); }};
    KnopfHoerer verlassen_hoerer{[this] { verlassenGedrueckt(); }};
    gcn::PressButton* verlassen_knopf = nullptr;
    int verlassen_frage = 0;
    int verlassen_taste = TXT_TASTE_ESC;
    bool verlassen_mit_buchstabe = false;   // a letter leaves, as Escape has a job in the game
    gcn::PressButton* regeln_knopf = nullptr;
    int regeln_titel = 0;
    int regeln_text = 0;
    gcn::Color regeln_farbe;
    int regeln_knopf2 = 0;
    bool regeln_gezeigt = false;
    int erste_regeln = 0;
    long pause_ms = 0;     // how long the first rules were read
    long pause_seit = 0;   // when they opened, until the next frame of the game

    gcn::Label* countdown_label = nullptr;
    int countdown_von = 0;
    const char* countdown_format = "%d";
};

#endif
