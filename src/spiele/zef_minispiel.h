#ifndef ZEF_MINISPIEL_H
#define ZEF_MINISPIEL_H

// What every mini-game screen shares: the full-screen container, pictures that must
// exist, the keys, the rules dialog, the driven millisecond clock, the end of a game
// (tempo, result, equipment counter, points, level, store) and the result animation
// with the player's figure, and the way back to the calling screen.

#include "gfw_menu.h"
#include "gui/gfw_button.h"

#include <allegro.h>
#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>

#include <string>
#include <vector>

// Equipment kinds as Spieler::ausruestung counts them.
enum ZefAusruestung {
    AUSR_RUESTUNG = 0,
    AUSR_HELM = 1,
    AUSR_SCHUHE = 2,
    AUSR_SCHWERT = 3,
    AUSR_HANDSCHUHE = 4,
    AUSR_BEINSCHIENEN = 5
};

// Pictures of a piece of equipment rising and breaking; null for the greaves.
const char* zef_ausruestung_bild(int art, bool kaputt);
// A text button coloured as every button of the game, listened to by l.
void zef_knopf(gcn::Button& knopf, const std::string& text, gcn::ActionListener* l);
// A picture button framed round its picture; it never takes the focus, so Enter stays with the screen.
void zef_bild_knopf(gcn::ImageButton& knopf, gcn::Image* bild, gcn::ActionListener* l);
// A picture a screen cannot do without: a missing one stops with the source and member name.
gcn::Image* zef_bild_laden(const char* pfad, const char* quelle, const char* member = nullptr);

// Adds a game's points: never below 0 (negative points lower them only when the game
// allows it), never past 999, so the record stays readable and the level-up holds.
int zef_punkte_addieren(int erfahrung, int punkte, bool negative_zaehlen);

class ZefMiniSpiel : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener {
public:
    // quelle names the game's source for missing-picture messages.
    explicit ZefMiniSpiel(const char* quelle);
    ~ZefMiniSpiel() override;
    ZefMiniSpiel(const ZefMiniSpiel&) = delete;
    ZefMiniSpiel& operator=(const ZefMiniSpiel&) = delete;

    void keyPressed(gcn::KeyEvent& event) override;
    void logic() override;
    // Timers, countdowns and the result animation run without input.
    bool animates() override { return true; }

    // for tests and the screens tool
    bool istErgebnis() const { return ergebnis_laeuft; }
    bool istGewonnen() const { return gewonnen; }
    const gcn::Icon& figur() const { return figur_icon; }
    const gcn::Icon& ausruestungsIcon() const { return ausruestung_icon; }
    bool figurJubelt() const { return figur_bild == 1; }
    bool figurWeint() const { return figur_bild == 2; }

protected:
    // One frame of the game, after the children's logic; not called while the result shows.
    virtual void spielLogik(long jetzt) = 0;
    // Enter; the default presses the main button.
    virtual void enter();
    // Space; games with a potion use it here. Answers whether the key was used.
    virtual bool trank() { return false; }
    // Cursor keys as map directions (0 up, 1 right, 2 left, 3 down); answers whether used.
    virtual bool bewegen(int) { return false; }
    // Each frame while the result shows, after the animation; returns by itself when due.
    virtual void ergebnisLogik(long jetzt);

    // A GUI picture that the game needs: a missing one stops with the member's name.
    gcn::Image* bild(const char* pfad, const char* member = nullptr);
    // A bitmap for a board that draws itself.
    BITMAP* bitmap(const char* pfad, const char* member = nullptr);
    // The rules dialog: title (0 for none), text, one OK button, the games' grey.
    void regelnZeigen(int titel, int text, const gcn::Color& farbe = gcn::Color(160, 160, 160, 255));
    // A button with a text number, listened to, coloured as every game button.
    void knopfBauen(gcn::PressButton& knopf, int text);

    // End of a game, the shared steps in their order.
    void tempoPlus();
    void tempoMinus(const char* log_format = "speed - %d");
    // Counter art changes by delta; a first piece makes the result 2; the picture shows.
    void ausruestungAendern(int art, int delta);
    void punkteGutschreiben(int punkte, bool negative_zaehlen = false);
    // Level-up and store (in this order unless the game stores first).
    void abschliessen(bool speichern_vor_level = false);
    // The result phase starts: the figure shows, cheering or crying.
    void ergebnisStarten(bool gewonnen, long ende);
    void zurueck();

    long jetzt() const;
    long ende_zeit = 0;
    // Seconds since the end after which the result returns by itself; the test is "more than".
    int ergebnis_sekunden = 5;

    gcn::PressButton* haupt_knopf = nullptr;     // Enter
    gcn::PressButton* escape_knopf = nullptr;    // Escape
    gcn::Icon figur_icon;
    gcn::Icon ausruestung_icon;
    bool gewonnen = false;
    bool ergebnis_laeuft = false;

private:
    void figurSetzen(int welches);

    const char* quelle;
    std::vector<gcn::Image*> bilder;
    std::vector<BITMAP*> bitmaps;
    gcn::Image* minime_bilder[3] = {nullptr, nullptr, nullptr};
    gcn::Image* ausruestung_bilder[2] = {nullptr, nullptr};
    int figur_bild = 0;   // 0 normal, 1 cheering, 2 crying
    long anim_zeit = 0;
    bool zurueck_gegangen = false;
};

#endif
