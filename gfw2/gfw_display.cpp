/*
 * Chooses, opens and tears down the global display, and holds the steps every display shares.
 * gfw_display_open reads the configuration through gfw_display_choice, creates the OpenGL or the
 * software display, and stores the wanted window before open so that open's fitWindow can use it.
 * After open it loads the fonts. fitWindow sizes the window against the desktop and falls back to
 * the frame size, and the display's applyWindow does the actual work. gfw_save_bitmap writes
 * pictures under a temporary name and renames them only after reading them back.
 */
#include "gfw_display.h"

#include "gfw_display_agl.h"
#include "gfw_display_allegro.h"
#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_font.h"

#include <tuple>

#include <jpgalleg.h>
#include <loadpng.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

// Set by gfw_display_open before the window is shown; gfw_message_window swaps in its own display
// for a while and puts the old one back.
GfwDisplayIfc* ggfw_display = nullptr;

// setFonts in the headless display may pass one pointer for several roles, so overlay and system
// are deleted only when they differ from the fonts deleted after them. Unconfigured big, middle
// and small fonts stay null, and deleting null does nothing.
GfwDisplayIfc::~GfwDisplayIfc()
{
    delete big_font;
    delete middle_font;
    delete small_font;
    if (overlay_font != system_font && overlay_font != default_font) delete overlay_font;
    if (system_font != default_font) delete system_font;
    delete default_font;
}

gcn::Font* GfwDisplayIfc::createFont(const std::string& path, int width, int height)
{
    gcn::Font* f = gcn::TrueTypeFont::create(path, width, height);
    // A font that cannot be made stops the program here, so callers never receive null.
    if (!f) gfw_assert_fail(__FILE__, __LINE__, "unable to load and create font");
    return f;
}

// Each font's file name falls back to the one before it: system to default, overlay to system.
// With only default_font set, all three are loaded from one file as separate objects at 20, 10 and
// 10 pixels.
void GfwDisplayIfc::loadFonts()
{
    std::string def = gfw_config::get_string("gfwk_fonts", "default_font", "");
    std::string path = def;
    gfw_find_file(path);
    default_font = createFont(path, gfw_config::get_int("gfwk_fonts", "default_fontw", 20),
                              gfw_config::get_int("gfwk_fonts", "default_fonth", 20));
    if (!default_font) gfw_error("can't load default font %s", path.c_str());

    std::string sys = gfw_config::get_string("gfwk_fonts", "system_font", def);
    path = sys;
    gfw_find_file(path);
    system_font = createFont(path, gfw_config::get_int("gfwk_fonts", "system_fontw", 10),
                             gfw_config::get_int("gfwk_fonts", "system_fonth", 10));

    path = gfw_config::get_string("gfwk_fonts", "overlay_font", sys);
    gfw_find_file(path);
    overlay_font = createFont(path, gfw_config::get_int("gfwk_fonts", "overlay_fontw", 10),
                              gfw_config::get_int("gfwk_fonts", "overlay_fonth", 10));

    for (auto [name, font, size] : {std::make_tuple("big", &big_font, 36), std::make_tuple("middle", &middle_font, 24),
                                       std::make_tuple("small", &small_font, 16)}) {
        path = gfw_config::get_string("gfwk_fonts", std::string(name) + "_font", "");
        // Without a name the field stays null, and the getters then hand out the default font.
        if (path.empty()) continue;
        gfw_find_file(path);
        *font = createFont(path, gfw_config::get_int("gfwk_fonts", std::string(name) + "_fontw", size),
                           gfw_config::get_int("gfwk_fonts", std::string(name) + "_fonth", size));
    }
}

bool GfwDisplayIfc::fitWindow(const GfwWindowSetting& setting)
{
    int dw = 0, dh = 0;
    desktopSize(dw, dh);
    // For a full screen the desktop's size is used. For example, a frame of 800x600 shown full
    // screen on a 1920x1080 desktop asks applyWindow for 1920x1080, and the scaler then fits
    // 800x600 into it.
    GfwWindowSetting use = gfw_window_fit(setting, frame_w, frame_h, dw, dh);
    int w = use.fullscreen ? dw : use.width, h = use.fullscreen ? dh : use.height;
    window_refused = !applyWindow(w, h, use.fullscreen);
    if (window_refused) {
        gfw_debug(0, 0, "the display refuses %s %dx%d; a window of %dx%d is used", use.fullscreen ? "a full screen of" : "a window of",
                  w, h, frame_w, frame_h);
        // wanted keeps what was asked, so windowWanted and windowShown differ after a refusal.
        use = GfwWindowSetting{frame_w, frame_h, false};
        w = frame_w;
        h = frame_h;
        if (!applyWindow(w, h, false)) return false;
    }
    shown_window = use;
    // Runs only after a size was accepted, so the scaler always matches the window actually shown.
    scaler.fit(frame_w, frame_h, w, h);
    return true;
}

void gfw_register_picture_codecs()
{
    // Both opening the display and saving a picture call this; the flag makes the codecs register
    // once.
    static bool done = false;
    if (done) return;
    loadpng_init();
    jpgalleg_init();
    done = true;
}

namespace {
// The PNG reader leaks its picture when the file breaks off (it jumps out of the
// middle), so a PNG is judged by its closing chunk; other kinds are read back.
bool gfw_picture_complete(const std::string& file, int w, int h)
{
    // The fixed tail a complete file ends with. The file must be strictly longer than these 12
    // bytes and end with them.
    const std::string ende("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    const size_t dot = file.rfind('.');
    std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
    // Lower-casing makes "Shot.PNG" take the PNG path as well.
    for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (ext == "png") {
        std::string data;
        return gfw_read_file(file, data) && data.size() > ende.size() &&
               data.compare(data.size() - ende.size(), ende.size(), ende) == 0;
    }
    BITMAP* back = load_bitmap(file.c_str(), nullptr);
    // A picture of any other kind must load again at the size that was saved.
    const bool ok = back && back->w == w && back->h == h;
    if (back) destroy_bitmap(back);
    return ok;
}
}

bool gfw_save_bitmap(const std::string& path, BITMAP* bmp)
{
    if (!bmp) return false;
    gfw_register_picture_codecs();
    // The codec is chosen by the extension, so the picture is written under a temporary
    // name with the same extension and takes its real name only when it is complete:
    // a full disk leaves no broken file behind.
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a directory. "dir.v2/shot" gets the temporary name
    // "dir.v2/shot.tmp", and "a/b.png" gets "a/b.tmp.png", which keeps the codec's extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
    const std::string tmp = path.substr(0, dot) + ".tmp" + path.substr(dot);
    bool ok;
    // Pictures of other depths are saved as they are; only 32-bit ones need their alpha set.
    if (bitmap_color_depth(bmp) != 32) {
        ok = save_bitmap(tmp.c_str(), bmp, nullptr) == 0;
    } else {
        // drawing leaves the alpha byte undefined; a screenshot is opaque
        BITMAP* copy = create_bitmap_ex(32, bmp->w, bmp->h);
        if (!copy) return false;
        blit(bmp, copy, 0, 0, 0, 0, bmp->w, bmp->h);
        for (int y = 0; y < copy->h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(copy->line[y]);
            // Sets the top byte of each 32-bit pixel to full opacity.
            for (int x = 0; x < copy->w; ++x) row[x] |= 0xff000000u;
        }
        ok = save_bitmap(tmp.c_str(), copy, nullptr) == 0;
        destroy_bitmap(copy);
    }
    // the codecs do not look at the result of closing the file, where a full disk may
    // show first: a picture that reads back whole was written whole
    if (ok) ok = gfw_picture_complete(tmp, bmp->w, bmp->h);
    std::string error;
    if (ok && gfw_commit_file(tmp, path, &error)) return true;
    // Every failure, whether saving, reading back or renaming, ends here, so the temporary file is
    // removed and the reason is logged.
    gfw_remove(tmp);
    gfw_debug(0, 0, "cannot save the picture %s%s%s", path.c_str(), error.empty() ? "" : ": ", error.c_str());
    return false;
}

GfwDisplayChoice gfw_display_choice()
{
    GfwDisplayChoice c;
    // The display settings come from the user's ini file; the override is lifted again before
    // keyboard_repeat is read, so that setting comes from the regular configuration.
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    std::string res = gfw_config::get_string("gfwk", "resolution", "800 600");
    if (!gfw_read_size(res, c.width, c.height)) gfw_log_bad_size("resolution", res, c.width, c.height);
    int mode = gfw_config::get_int("gfwk", "window_mode", c.window_mode);
    // A mode outside 0 to 2 is ignored and the default 1 is kept.
    if (mode >= 0 && mode <= 2) c.window_mode = mode;
    std::string render = gfw_config::get_string("gfwk", "render", "");
    // Any other value, including none, is logged and "dx" (the software display) is kept.
    if (render == "dx" || render == "agl") c.render = render;
    else gfw_debug(0, 0, "setting [gfwk] render = %s is neither dx nor agl; %s is used", gfw_log_text(render).c_str(), c.render.c_str());
    gfw_config::override_config_file("");
    c.no_key_repeat = gfw_config::get_int("gfwk", "keyboard_repeat", 1) == 0;
    return c;
}

void gfw_display_open()
{
    const GfwDisplayChoice c = gfw_display_choice();
    GfwDisplayIfc* d = nullptr;
    if (c.render == "agl") d = new GfwDisplayAgl;
    else d = new GfwDisplayAllegro;
    // Published before showWindow and open, which may log and look up the global display.
    ggfw_display = d;
    d->showWindow(gfw_window_setting_read(c.width, c.height));
    d->open(c.width, c.height, c.window_mode, c.no_key_repeat);
    gfw_register_picture_codecs();
    d->loadFonts();
    // Widgets created from here on draw with the default font unless they set their own.
    gcn::Widget::setGlobalFont(d->getDefaultFont());
}
