#include "zef_screens_shots.h"

#include "gfw_sound.h"
#include "zef_einstellungen.h"
#include "zef_screens.h"

#include <guichan/key.hpp>

namespace {
// The settings as the key S opens them from the main menu.
EinstellungsMenue* einstellungen(ZefHeadless& h)
{
    h.frames(2);
    h.key('s');
    h.frames(3);
    return dynamic_cast<EinstellungsMenue*>(ggfw_menu_handler.instance(ZEF_EINSTELLUNGEN));
}
}

void shots_einstellungen(std::vector<Shot>& shots)
{
    shots.push_back({"settings", [](ZefHeadless& h) { einstellungen(h); }});
    // sound off and quieter, full screen chosen: on a desktop of 1920 x 1080 the
    // largest window does not fit and cannot be chosen
    shots.push_back({"settings_changed", [](ZefHeadless& h) {
                         EinstellungsMenue* m = einstellungen(h);
                         ggfw_sound.setEnabled(false);
                         ggfw_sound.setMusicVolume(2);
                         m->vollbildKnopf().pressIfEnabled();
                         m->vollbildKnopf().requestFocus();
                         h.frames(3);
                     }});
}
