/*
 * Shared construction for the clock screens: it loads the dial, digital clock and glove pictures,
 * lays the bottom bar out from left to right, and puts the dial and the digital clock with its
 * digits on the same spot, for the screen to show one of them.
 */
#include "zef_uhr_menue.h"

#include "gfw_display.h"
#include "zef_texte.h"

#include <cstdio>

UhrMenueBasis::UhrMenueBasis(const char* quelle) : ZefMiniSpiel(quelle)
{
    p_ziffernblatt = bild("data/Clock/ziffernblatt.png", "p_ziffernblatt");
    p_digiuhr = bild("data/Clock/Digi_uhr.png", "p_digiuhr");
    p_handschuh_image = bild("data/handschuh.png", "p_handschuh_image");
}

int UhrMenueBasis::leisteBauen(int y, const char* vorlage)
{
    int x = 20;
    verlassenBauen(haupt, TXT_BEENDEN, TXT_AUFGEBEN_MONSTER);
    add(&haupt, x, y);
    x += haupt.getWidth() + 20;
    add(&ausruestung_icon, x, y - 5);
    // The gap is as wide as the glove picture, so the countdown starts right after whichever glove
    // the icon shows.
    x += p_handschuh_image->getWidth() + 10;
    zef_label_vorlage(countdown, vorlage);
    countdown.setVisible(false);
    add(&countdown, x, y + 5);
    countdownSetzen(countdown, 5);
    return x + countdown.getWidth();
}

void UhrMenueBasis::uhrenBauen(int x, int y, const ZefZeit* zeit)
{
    uhr_widget.setZifferblatt(p_ziffernblatt);
    uhr_widget.setZeit(zeit);
    add(&uhr_widget, x, y);
    digi_icon.setImage(p_digiuhr);
    digi_icon.setSize(p_digiuhr->getWidth(), p_digiuhr->getHeight());
    digi_icon.setVisible(false);
    add(&digi_icon, x, y);
    // the time sits in the window of the picture
    digi_label.setFont(ggfw_display->getBigFont());
    zef_label_vorlage(digi_label, "00 : 00");
    digi_label.setVisible(false);
    add(&digi_label, x + 90, y + 125);
}

void UhrMenueBasis::digitalSetzen(const ZefZeit& z)
{
    char s[16];
    // 7:05 gives "07 : 05", seven characters, well inside the buffer.
    snprintf(s, sizeof s, "%02d : %02d", z.stunde, z.minute);
    // The caption is only replaced when the text differs from the one already shown.
    if (digi_label.getCaption() != s) digi_label.setCaption(s);
}
