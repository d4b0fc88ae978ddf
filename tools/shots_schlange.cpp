// The snake game: the first number, a long chain with its stars, the answer, a won game,
// the note after a wrong answer and a lost game.
#include "zef_screens_shots.h"

#include "gfw_menu.h"
#include "zef_schlange.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <guichan/key.hpp>

#include <string>

namespace {
// The snake at a level, after a number of presses on Enter.
SchlaMenue* schlange(ZefHeadless& h, int level, int schritte)
{
    spiel_oeffnen<SchlaMenue>(h, ZEF_SCHLANGE, 31, [=](Spieler& s) { s.level = level; });
    for (int n = 0; n < schritte; ++n) {
        h.key(gcn::Key::ENTER);
        h.frames(2);
    }
    return dynamic_cast<SchlaMenue*>(ggfw_menu_handler.instance(ZEF_SCHLANGE));
}
}

void shots_schlange(std::vector<Shot>& shots)
{
    shots.push_back({"snake_start", [](ZefHeadless& h) { schlange(h, 1, 0); }});
    shots.push_back({"snake_chain", [](ZefHeadless& h) { schlange(h, 6, 24); }});
    shots.push_back({"snake_answer", [](ZefHeadless& h) {
                         SchlaMenue* s = schlange(h, 2, 12);
                         s->fertigKnopf().pressIfEnabled();
                         h.frames(2);
                         s->antwortFeld().setText("12");
                         h.frames(2);
                     }});
    shots.push_back({"snake_won", [](ZefHeadless& h) {
                         SchlaMenue* s = schlange(h, 2, 12);
                         s->fertigKnopf().pressIfEnabled();
                         h.frames(2);
                         s->antwortFeld().setText(std::to_string(s->kette().wert));
                         h.key(gcn::Key::ENTER);
                         h.frames(9);
                     }});
    // how the chain went on, under the result board
    shots.push_back({"snake_note", [](ZefHeadless& h) {
                         SchlaMenue* s = schlange(h, 2, 12);
                         s->fertigKnopf().pressIfEnabled();
                         h.frames(2);
                         s->antwortFeld().setText(std::to_string(s->kette().wert + 3));
                         h.key(gcn::Key::ENTER);
                         h.frames(4);
                     }});
    shots.push_back({"snake_lost", [](ZefHeadless& h) {
                         SchlaMenue* s = schlange(h, 2, 40);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                         s->antwortFeld().setText("7");
                         h.key(gcn::Key::ENTER);
                         h.frames(21);
                     }});
}
