// Renders every screen of the game, and its important states, to PNG files.
#include "zef_screens_shots.h"

#include "gfw_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Renders every shot in English, German and French as PNG files into an output folder, which is
// the first argument or "screens". Each shot gets a fresh profile state and a new ZefHeadless.
// ZEF_SCREENS_ONLY keeps only shots whose names contain its value, and the first unwritable file
// ends the run with code 1.
int main(int argc, char** argv)
{
    std::string out = argc > 1 ? argv[1] : "screens";
    if (out.back() != '/') out += '/';
    std::string run_dir = argc > 2 ? argv[2] : ZEF_DEFAULT_RUN_DIR;
    char cwd[4096];
    std::string start = getcwd(cwd, sizeof cwd) ? cwd : ".";
    // A relative output path is made absolute from the folder the tool started in.
    if (out[0] != '/') out = start + "/" + out;
    gfw_make_dirs(out);
    int made = 0;
    for (const char* lang : {"en", "de", "fr"}) {
        for (const Shot& s : zef_alle_shots()) {
            if (getenv("ZEF_SCREENS_ONLY") && s.name.find(getenv("ZEF_SCREENS_ONLY")) == std::string::npos) continue;
            zef_shot_frisch();
            ZefHeadless h(run_dir, lang);
            if (getenv("ZEF_SCREENS_TRACE")) fprintf(stderr, "%s %s\n", lang, s.name.c_str());
            s.setup(h);
            // English pictures have no suffix, so one shot gives main_menu_players.png,
            // main_menu_players_de.png and main_menu_players_fr.png.
            std::string file = out + s.name + (std::string(lang) == "en" ? "" : std::string("_") + lang) + ".png";
            if (!h.savePng(file)) {
                fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
            ++made;
        }
    }
    printf("%d pictures in %s\n", made, out.c_str());
    return 0;
}
