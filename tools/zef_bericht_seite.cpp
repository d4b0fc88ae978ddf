// Writes the report of the sample history as the export does, for the browser test
// and for a look: zef_bericht_seite <folder> [run folder] [language]. Prints the page's path.
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_bericht_export.h"
#include "zef_bericht_muster.h"
#include "zef_headless.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s folder [run folder] [language]\n", argv[0]);
        return 2;
    }
    // the harness enters the run folder, so both are made absolute first
    std::string ordner = argv[1];
    if (ordner.back() != '/') ordner += '/';
    if (ordner[0] != '/') ordner = gfw_current_dir() + ordner;
    const std::string run_dir = gfw_canonicalize(argc > 2 ? argv[2] : ZEF_DEFAULT_RUN_DIR);
    ZefHeadless h(run_dir, argc > 3 ? argv[3] : "en", false);
    gfw_make_dirs(ordner);
    const int64_t jetzt = 1765040400;
    ZefHistorie historie = zef_muster_historie("Tilda", jetzt);
    ZefExport x = zef_bericht_exportieren(historie, ZefBericht::bauen(historie, jetzt), ordner, jetzt);
    if (!x.ok) return 1;
    std::printf("%s\n", x.html.c_str());
    return 0;
}
