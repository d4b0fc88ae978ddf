// Every screen of the game and its important states, as the screens tool renders them
// and the readability test checks them.
#include "gfw_dialog.h"
#include "gfw_error.h"
#include "gfw_msg.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_headless.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_texte.h"
#include "zef_welt_laeufer.h"
#include "gfw_random.h"
#include "gfw_platform.h"

#include <guichan/key.hpp>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "zef_screens_shots.h"

// Builds the list of named shots that the screens tool replays, each pairing a picture name with a
// setup function that drives a ZefHeadless through menu calls, key presses and frame steps into
// one screen state. zef_shot_frisch empties the in-memory profiles and resets the current and
// second player; the tool's main runs it before every setup, so no shot sees another's players.
// The setups build on shared lambdas: players makes profiles, selection opens the profile screen
// over them, welt opens a seeded adventure, gehe walks the map, and gewinnt ends a game with a
// chosen result. Shots kept in other tool files are appended last.
void zef_shot_frisch()
{
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    gzef_zweiter_spieler = Spieler();
    gzef_zweiter_spieler_wahl = false;
}

std::vector<Shot> zef_alle_shots()
{
    std::vector<Shot> shots;
    // Ids run from 1 up to but not including ZEF_ENDE, one shot per menu id; %02d pads the number,
    // so id 7 becomes "screen_07".
    for (int id = 1; id < ZEF_ENDE; ++id) {
        char name[32];
        snprintf(name, sizeof name, "screen_%02d", id);
        // The id is captured by value, so each setup opens its own menu even though the loop
        // variable is gone when the shot runs.
        shots.push_back({name, [id](ZefHeadless& h) {
                             ggfw_menu_handler.callMenu(id);
                             h.frames(3);
                         }});
    }
    // a few profiles, three of them with pacified worlds, one all gold
    auto players = [](ZefHeadless& h) {
        h.frames(2);
        const char* names[] = {"Anna", "Jürgen", "Zoé", "Ben"};
        int worlds[] = {3, 1, 0, 7};
        // Worked values: Anna gets level 2 and 3 worlds, Jürgen level 5 and 1 world, Zoé level 8
        // and none, so her date stays 0, Ben level 11 and 7 worlds, stamped 86400*17*3 = 4406400
        // after Anna.
        for (int i = 0; i < 4; ++i) {
            spieler_anlegen(names[i]);
            // The reference points into gzef_alle_spieler, so the edits below change the stored
            // profile itself.
            Spieler& s = gzef_alle_spieler[names[i]];
            s.level = 2 + 3 * i;
            s.welten_befriedet = worlds[i];
            s.befriedet_am = worlds[i] ? 1765000000 + 86400 * 17 * i : 0;
            if (i == 3) {
                s.alles_gold = true;
                s.ruestung = s.helm = s.schwert = s.schuhe = s.handschuhe = 30;
            }
        }
        // Ben, the all-gold profile, is copied in as the current player before both the profiles
        // and the current name are saved.
        gzef_aktueller_spieler = gzef_alle_spieler["Ben"];
        spieler_speichern();
        aktuellen_namen_speichern();
        // the main menu reads the profiles when it is built; the selection screen deletes it
        ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
        h.frames(2);
        ggfw_menu_handler.returnMenu();
        h.frames(3);
    };
    auto selection = [players](ZefHeadless& h) {
        players(h);
        ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
        h.frames(3);
        // The returned screen lets shots press its buttons and fill its fields directly.
        return dynamic_cast<SpielerMenue*>(ggfw_menu_handler.instance(ZEF_SPIELERMENUE));
    };
    shots.push_back({"main_menu_players", players});
    // a store that failed (a full disk), told over the main menu
    shots.push_back({"main_menu_not_saved", [players](ZefHeadless& h) {
                         players(h);
                         // The profiles file is reported as not stored for two frames so the
                         // notice appears, then reported as stored again.
                         gfw_store_result(ggfw_settings.all_users_root + "zef_spieler.ini", false);
                         h.frames(2);
                         gfw_store_result(ggfw_settings.all_users_root + "zef_spieler.ini", true);
                     }});
    // Print Screen where no picture can be saved (a file stands where the folder should be)
    shots.push_back({"main_menu_screenshot_failed", [players](ZefHeadless& h) {
                         players(h);
                         const std::string ordner = ggfw_settings.screenshot_dir;
                         // Dropping the last character of screenshot_dir, which here ends in a
                         // separator, gives the folder's own path; a file written there blocks the
                         // folder.
                         gfw_write_file_atomic(ordner.substr(0, ordner.size() - 1), "x");
                         h.key(gcn::Key::PRINT_SCREEN);
                         h.frames(3);
                     }});
    // M over the main menu: the speaker says the sound is off, then on again over the world
    shots.push_back({"sound_off", [players](ZefHeadless& h) {
                         players(h);
                         h.key('m');
                         h.frames(2);
                     }});
    shots.push_back({"sound_on_world", [](ZefHeadless& h) {
                         h.frames(2);
                         spieler_anlegen("Mia");
                         // A fixed seed makes the world behind the speaker the same on every run.
                         ggfw_random.seed_mt(7);
                         ggfw_menu_handler.callMenu(ZEF_START);
                         h.frames(3);
                         // Two presses turn the sound off and then on, leaving the on state on
                         // screen.
                         h.key('m');
                         h.key('m');
                         h.frames(2);
                     }});
    // the message of a second copy, as its own small window shows it
    shots.push_back({"second_copy", [](ZefHeadless& h) {
                         h.frames(2);
                         // The dialog has no title, only the text and an OK button, like the small
                         // window of a second copy.
                         ggfw_game_loop->showDialog(new GfwDialog(nullptr, ggfw_string_mgr.getString(TXT_SCHON_GESTARTET),
                                                                  ggfw_string_mgr.getString(TXT_MSG_OK)));
                         h.frames(2);
                     }});
    shots.push_back({"players_chosen_gold", [selection](ZefHeadless& h) { selection(h); }});
    shots.push_back({"players_list", [selection](ZefHeadless& h) {
                         // pressIfEnabled does nothing on a disabled button, so the shot would
                         // then show the selection screen unchanged.
                         selection(h)->knopf("auswaehlen").pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"players_new_name", [selection](ZefHeadless& h) {
                         SpielerMenue* m = selection(h);
                         m->knopf("neu").pressIfEnabled();
                         h.frames(2);
                         // The text is set directly rather than typed, so accented letters reach
                         // the field whole.
                         m->namensFeld().setText("Léa Müller");
                         h.frames(3);
                     }});
    auto name_eingeben = [selection](ZefHeadless& h, const char* name) {
        SpielerMenue* m = selection(h);
        m->knopf("neu").pressIfEnabled();
        h.frames(2);
        m->namensFeld().setText(name);
        h.frames(2);
        // Enter submits the name; "Anna" already exists from players, which the refusal shot
        // relies on.
        h.key(gcn::Key::ENTER);
        h.frames(3);
    };
    shots.push_back({"players_name_refused", [name_eingeben](ZefHeadless& h) { name_eingeben(h, "Anna"); }});
    // a sign the keyboard cannot hand on whole ('^' stands for it) is refused in words of its own
    shots.push_back({"players_name_sign_refused", [name_eingeben](ZefHeadless& h) { name_eingeben(h, "^Emo"); }});
    shots.push_back({"players_delete_dialog", [selection](ZefHeadless& h) {
                         SpielerMenue* m = selection(h);
                         m->knopf("loeschen").pressIfEnabled();
                         h.frames(2);
                         // Selecting entry 1 while the delete dialog is open shows which profile
                         // it would remove.
                         m->liste().setSelected(1);
                         h.frames(3);
                     }});
    shots.push_back({"players_retire_dialog", [selection](ZefHeadless& h) {
                         selection(h)->knopf("unsterblich").pressIfEnabled();
                         h.frames(3);
                     }});
    // the adventure screen of a new player, seed fixed
    auto welt = [](ZefHeadless& h) {
        h.frames(2);
        spieler_anlegen("Tilda");
        // The seed is fixed and the map reset before the start screen opens, so every shot built
        // on welt begins on the same map.
        ggfw_random.seed_mt(20261209);
        gzef_karte.zuruecksetzen();
        ggfw_menu_handler.callMenu(ZEF_START);
        h.frames(3);
        return dynamic_cast<StartMenue*>(ggfw_menu_handler.instance(ZEF_START));
    };
    auto gehe = [](ZefHeadless& h, const KartenPos& ziel) {
        // zef_weg_zu yields the key codes of the path; one frame per key lets each step finish
        // before the next. An empty path only runs the closing frame.
        for (int k : zef_weg_zu(gzef_karte, ziel)) {
            h.key(k);
            h.frames(1);
        }
        h.frames(1);
    };
    auto gewinnt = [](ZefHeadless& h, int ergebnis) {
        // Still being on the map means the walk opened no game, so there is nothing to end.
        if (ggfw_menu_handler.currentId() == ZEF_START) return;
        // a game may greet with its rules; close them first
        for (int n = 0; n < 3 && ggfw_game_loop->dialogCount() > 0; ++n) {
            h.key(gcn::Key::ENTER);
            h.frames(2);
        }
        // The shots pass 1 where their comments say the fight or chest is won and 0 where the
        // object is lost; returnMenu then hands that result back to the map.
        gzef_spiel_ergebnis = static_cast<ZefSpielErgebnis>(ergebnis);
        ggfw_menu_handler.returnMenu();
        h.frames(2);
    };
    auto raum_leeren = [gehe, gewinnt](ZefHeadless& h, StartMenue* s) {
        // Capped at 40 rounds; it also stops when no monster tile is left or the nearest one
        // cannot be reached.
        for (int n = 0; n < 40 && s->getRestmonster() > 0; ++n) {
            // Monster tiles are the kinds from MonsterBurg to MonsterBruch inclusive.
            KartenPos m = zef_finde(gzef_karte, [](int k, int, int) { return k >= MonsterBurg && k <= MonsterBruch; });
            if (m == KartenPos::keine() || zef_weg_zu(gzef_karte, m).empty()) return;
            gehe(h, m);
            gewinnt(h, 1);
        }
    };
    shots.push_back({"adventure_start", [welt](ZefHeadless& h) { welt(h); }});
    // Ten theme shots, named adventure_theme_0 to adventure_theme_9.
    for (int t = 0; t < 10; ++t) {
        shots.push_back({"adventure_theme_" + std::to_string(t), [welt, t](ZefHeadless& h) {
                             // every tile revealed while the picture is taken; the next shot starts afresh
                             ggfw_settings.debug_enable = 3;
                             welt(h)->spielfeld().setThema(t);
                             h.frames(2);
                         }});
    }
    shots.push_back({"adventure_fights", [welt, gehe, gewinnt](ZefHeadless& h) {
                         StartMenue* s = welt(h);
                         // one monster beaten, one object lost (broken), the chest won
                         KartenPos m = zef_finde(gzef_karte, [](int k, int, int) { return k >= MonsterBurg && k <= MonsterBruch; });
                         gehe(h, m);
                         gewinnt(h, 1);
                         // After the monster, the chest is won, then a sack or barrel is fought
                         // with result 0.
                         KartenPos t = zef_finde(gzef_karte, [](int k, int, int) { return k == Truhe; });
                         gehe(h, t);
                         gewinnt(h, 1);
                         KartenPos o = zef_finde(gzef_karte, [](int k, int, int) { return k == Sack || k == Fass; });
                         gehe(h, o);
                         gewinnt(h, 0);
                         (void)s;
                     }});
    shots.push_back({"adventure_key", [welt, raum_leeren](ZefHeadless& h) { raum_leeren(h, welt(h)); }});
    // the first room beaten, the key taken, the door opened, the second room beaten
    auto bis_zur_schlange = [welt, gehe, raum_leeren](ZefHeadless& h) {
        StartMenue* s = welt(h);
        raum_leeren(h, s);
        // Loot is picked up, at most ten times, until the key is held or no loot tile remains.
        for (int n = 0; n < 10 && !gzef_karte.hat_schluessel(); ++n) {
            KartenPos b = zef_finde(gzef_karte, [](int k, int, int) { return k == Beute; });
            if (b == KartenPos::keine()) break;
            gehe(h, b);
        }
        // With the key, walking onto the door opens the second room, which is then cleared.
        gehe(h, zef_finde(gzef_karte, [](int k, int, int) { return k == Tuer; }));
        raum_leeren(h, s);
    };
    shots.push_back({"adventure_snake_awake", bis_zur_schlange});
    shots.push_back({"adventure_gate", [bis_zur_schlange, gehe, gewinnt](ZefHeadless& h) {
                         bis_zur_schlange(h);
                         gehe(h, zef_finde(gzef_karte, [](int k, int, int) { return k == SchlangeWach; }));
                         gewinnt(h, 1);
                     }});
    shots.push_back({"world_freed", [bis_zur_schlange, gehe, gewinnt](ZefHeadless& h) {
                         bis_zur_schlange(h);
                         gehe(h, zef_finde(gzef_karte, [](int k, int, int) { return k == SchlangeWach; }));
                         // The count is set before the last fight, so the freed-world screen
                         // starts from 4 pacified worlds instead of a new player's count.
                         gzef_aktueller_spieler.welten_befriedet = 4;
                         gewinnt(h, 1);
                         // Three loot tiles are collected before walking out through the gate.
                         for (int n = 0; n < 3; ++n) gehe(h, zef_finde(gzef_karte, [](int k, int, int) { return k == Beute; }));
                         gehe(h, gzef_karte.tor);
                         // Forty frames give the freed-world screen time to come up before the
                         // picture.
                         h.frames(40);
                     }});
    shots.push_back({"adventure_give_up", [welt](ZefHeadless& h) {
                         welt(h);
                         h.key(gcn::Key::ESCAPE);
                         h.frames(3);
                     }});
    shots.push_back({"adventure_new_equipment", [welt, gehe, gewinnt](ZefHeadless& h) {
                         welt(h);
                         gehe(h, zef_finde(gzef_karte, [](int k, int, int) { return k >= MonsterBurg && k <= MonsterBruch; }));
                         gewinnt(h, 2);
                         h.frames(2);
                     }});
    shots.push_back({"adventure_monument", [welt](ZefHeadless& h) {
                         welt(h);
                         gzef_denkmal.name = "Zoé";
                         gzef_denkmal.datum = 1765000000;
                         gzef_denkmal.quests = 5;
                         // A monument tile is placed one step to the right of the player, and the
                         // Right key steps onto it to show its words.
                         gzef_karte.setze_inhalt(gzef_karte.pos.i + 1, gzef_karte.pos.j, Denkmal);
                         h.key(gcn::Key::RIGHT);
                         h.frames(3);
                     }});
    // a hand-edited date that no calendar line can show is left out of the words
    shots.push_back({"adventure_monument_no_date", [welt](ZefHeadless& h) {
                         welt(h);
                         gzef_denkmal.name = "Zoé";
                         // INT64_MAX stands for a date no calendar line can show.
                         gzef_denkmal.datum = INT64_MAX;
                         gzef_karte.setze_inhalt(gzef_karte.pos.i + 1, gzef_karte.pos.j, Denkmal);
                         h.key(gcn::Key::RIGHT);
                         h.frames(3);
                     }});
    shots.push_back({"boxes_lost", [welt, gehe](ZefHeadless& h) {
                         // Back before every box is out: the barrel lies broken on the map
                         welt(h);
                         gehe(h, zef_finde(gzef_karte, [](int k, int, int) { return k == Fass; }));
                         h.frames(3);
                         // Escape and then Enter leave the box game before every box is out.
                         h.key(gcn::Key::ESCAPE);
                         h.frames(2);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                         // the room shows the way out; Escape leaves it
                         h.key(gcn::Key::ESCAPE);
                         h.frames(5);
                     }});
    shots.push_back({"dialog_two_buttons", [](ZefHeadless& h) {
                         h.frames(2);
                         ggfw_game_loop->showDialog(new GfwDialog(ggfw_string_mgr.getString(TXT_WINDOW_TITLE),
                             "A dialog with a long text that wraps over several lines, so that "
                             "we can see the word wrap, the colours and the two buttons below it.",
                             ggfw_string_mgr.getString(TXT_MSG_OK), ggfw_string_mgr.getString(TXT_MSG_MODE_LOG)));
                         h.frames(3);
                     }});
    shots.push_back({"dialog_message_log", [](ZefHeadless& h) {
                         h.frames(2);
                         // The message log mode is switched on so the added line appears in it.
                         ggfw_msg.setMode(0, 1);
                         ggfw_msg.add(0, std::string(ggfw_string_mgr.getString(TXT_SCREENSHOT)) + " zef_0002.png");
                         h.frames(3);
                     }});
    shots_inventar(shots);
    shots_quest(shots);
    shots_einstellungen(shots);
    shots_bericht(shots);
// ZEF_SPIELE expands this macro once per game of its table, so each shots_<key> appends that
// game's shots in table order.
#define ZEF_SHOTS_EINES_SPIELS(key, screen, Klasse, test, titel, regeln, texte) shots_##key(shots);
    ZEF_SPIELE(ZEF_SHOTS_EINES_SPIELS)
#undef ZEF_SHOTS_EINES_SPIELS
    return shots;
}
