/*
 * Works out where the program's files live and reads the framework's options into the shared
 * ggfw_settings. init takes folder names from the [gfwk] section and resolves the user and
 * all-users roots. It then builds the data search path that gfw_find_file walks in order, and
 * reads the debug and message options from the user ini. gfw_make_dirs creates the folders of a
 * path one level at a time.
 */
#include "gfw_settings.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"

#include <cstdio>

GfwAppSettings ggfw_settings;

GfwAppSettings::GfwAppSettings() : back_color(10, 130, 20, 255), button_color(100, 150, 0, 255) {}

// The log closes with the global settings object, at the end of the program.
GfwAppSettings::~GfwAppSettings() { gfw_log_close(); }

// The documents folder and the all-users folder are both the XDG data folder here.
void gfw_user_folder(std::string& out) { out = gfw_xdg_data_home(); }
// Both roots are equal here, so init adds the user data folder to the search path only once.
void gfw_common_folder(std::string& out) { out = gfw_xdg_data_home(); }

static void read_color(const char* key, gcn::Color& color)
{
    // An absent key, or a value without three numbers, leaves the colour as it was.
    if (!gfw_config::has_key("gfwk", key)) return;
    // three numbers make the colour; whatever follows them (an alpha, say) is not used
    int r, g, b;
    std::string v = gfw_config::get_string("gfwk", key, "");
    if (sscanf(v.c_str(), "%d %d %d", &r, &g, &b) == 3) color = gcn::Color(r, g, b, 255);
}

void GfwAppSettings::init(const char* app, const char* shortn)
{
    app_name = app;
    short_name = shortn;
    user_root = gfw_config::get_string("gfwk", "usr_root_dir", "*/" + app_name + "/");
    std::string shot = gfw_config::get_string("gfwk", "usr_screenshot_dir", "screenshots/");
    std::string app_data = gfw_config::get_string("gfwk", "app_data_dir", "data/");
    std::string usr_data = gfw_config::get_string("gfwk", "usr_data_dir", "data/");
    std::string dev_data = gfw_config::get_string("gfwk", "dev_data_dir", "devd/");

    if (user_root.empty() || user_root[0] == '*') {
        std::string suffix = user_root.size() > 2 ? user_root.substr(2) : "";
        std::string u, c;
        gfw_user_folder(u);
        gfw_common_folder(c);
        user_root = u + suffix;
        all_users_root = c + suffix;
    } else {
        user_root = gfw_canonicalize(user_root).substr(0, 511);
        if (user_root.back() != '/') user_root += '/';
        all_users_root = user_root;
    }
    exe_dir = gfw_program_files_dir();
    // the program opens the log once it holds its lock (gfw_log_open)
    log_file_path = user_root + short_name + ".log";
    screenshot_dir = user_root + shot;

    search_path.clear();
    // Order decides precedence, since gfw_find_file takes the first folder that holds the file:
    // developer data, then user data, then all-users data, then the program's own data; an empty
    // setting leaves its folder out.
    if (!dev_data.empty()) search_path.push_back(user_root + dev_data);
    if (!usr_data.empty()) {
        search_path.push_back(user_root + usr_data);
        if (!all_users_root.empty() && all_users_root != user_root) search_path.push_back(all_users_root + usr_data);
    }
    if (!app_data.empty()) search_path.push_back(exe_dir + app_data);
    if (search_path.empty()) gfw_error("no directories for searching files");

    user_ini_name = gfw_config::get_string("gfwk", "usr_ini", user_ini_name);
    msg_ini_name = gfw_config::get_string("gfwk", "msg_ini", msg_ini_name);
    screenshot_suffix = gfw_config::get_string("gfwk", "screenshot_suffix", screenshot_suffix);
    read_color("back_color", back_color);
    read_color("button_color", button_color);

    // From here the keys are read from the user ini; the empty name afterwards ends the override.
    gfw_config::override_config_file(user_ini_path());
    console_show = gfw_config::get_int_in("gfwk_debug", "console_show", console_show, 0, 2);
    debug_enable = gfw_config::get_int("gfwk_debug", "debug_enable", debug_enable);
    if (debug_enable != 0) {
        debug_level = gfw_config::get_int_in("gfwk_debug", "debug_level", debug_level, 0, 9);
        debug_ltype = gfw_config::get_int("gfwk_debug", "debug_ltype", debug_ltype);
    }
    msg_num_lines = gfw_config::get_int_in("gfwk", "msg_num_lines", msg_num_lines, 0, 100);
    // seconds, counted in hundredths where they are used
    msg_show_timeout = gfw_config::get_int_in("gfwk", "msg_show_timeout", msg_show_timeout, 0, 86400);
    gfw_config::override_config_file("");

    if (gfw_debug_passes(2, 1)) {
        gfw_debug(2, 1, "data search path: %d", static_cast<int>(search_path.size()));
        for (size_t i = 0; i < search_path.size(); ++i) gfw_debug(2, 1, "%d: %s", static_cast<int>(i), search_path[i].c_str());
    }
}

void gfw_find_file(std::string& name)
{
    for (const auto& dir : ggfw_settings.search_path) {
        std::string full = dir + name;
        if (gfw_is_file(full)) {
            name = full;
            return;
        }
    }
    // The copy keeps the name for the message, because name is cleared first.
    std::string given = name;
    name.clear();
    gfw_error("can't find file %s", given.c_str());
}

void gfw_make_dirs(const std::string& path)
{
    std::string p = path.substr(0, 1023);
    // For "a/b/c" this creates "a" and then "a/b"; the last part, with no slash after it, is left
    // alone, and a leading slash or a drive such as "C:" is not created.
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '/' || i == 0) continue;
        if (i == 2 && p[1] == ':') continue;
        std::string part = p.substr(0, i);
        if (!gfw_exists(part)) gfw_mkdir(part);
        // The existence check is repeated because the result of gfw_mkdir itself is not looked at.
        if (!gfw_exists(part)) gfw_error("can't create directory %s", part.c_str());
        if (!gfw_is_dir(part)) gfw_error("%s is not a directory", part.c_str());
    }
}
