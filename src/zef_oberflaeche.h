#ifndef ZEF_OBERFLAECHE_H
#define ZEF_OBERFLAECHE_H

// Buttons and pictures as every screen of the game builds them: the world, the
// inventory, the quests and the mini-games alike.

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/imagebutton.hpp>

#include <string>

// A text button coloured as every button of the game, listened to by l.
void zef_knopf(gcn::Button& knopf, const std::string& text, gcn::ActionListener* l);
// A picture button framed round its picture; it never takes the focus, so Enter stays with the screen.
void zef_bild_knopf(gcn::ImageButton& knopf, gcn::Image* bild, gcn::ActionListener* l);
// A picture a screen cannot do without: a missing one stops with the source and member name.
gcn::Image* zef_bild_laden(const char* pfad, const char* quelle, const char* member = nullptr);

#endif
