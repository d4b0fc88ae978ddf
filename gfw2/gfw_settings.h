/*
 * GfwAppSettings holds the folders, file names and options that init fills in, shared through
 * ggfw_settings; FILE_mptr closes the stdio stream it owns.
 */
#ifndef GFW_SETTINGS_H
#define GFW_SETTINGS_H

#include <guichan/color.hpp>

#include <cstdio>
#include <string>
#include <vector>

// Holds a raw pointer and leaves it to the derived class to say how release lets it go.
template <class T>
class mptr_base {
public:
    virtual ~mptr_base() = default;
    virtual void release() = 0;
    T* get() const { return ptr; }

protected:
    T* ptr = nullptr;
};

// Owning handle of a stdio stream.
class FILE_mptr : public mptr_base<FILE> {
public:
    ~FILE_mptr() override { release(); }
    void release() override
    {
        if (ptr) fclose(ptr);
        ptr = nullptr;
    }
    void reset(FILE* f)
    {
        // The stream held before is closed, so the old file does not stay open once the new one is
        // kept.
        release();
        ptr = f;
    }
};

class GfwAppSettings {
public:
    GfwAppSettings();
    ~GfwAppSettings();
    void init(const char* app_name, const char* short_name);
    // Meaningful only after init, which sets user_root.
    std::string user_ini_path() const { return user_root + user_ini_name; }

    std::string app_name;
    std::string short_name;
    std::string log_file_path;
    std::string language = "en";
    std::string exe_dir;
    std::string all_users_root;
    std::string user_root;
    std::string screenshot_dir;
    std::string screenshot_suffix = "jpg";
    std::string user_ini_name = "user.ini";
    std::string msg_ini_name = "msg.ini";
    // Folders ending in a slash, searched in order; the first that holds a file wins.
    std::vector<std::string> search_path;
    gcn::Color back_color;
    gcn::Color button_color;
    int msg_num_lines = 4;
    int msg_show_timeout = 20;
    int console_show = 1;
    int debug_enable = 0;
    int debug_level = 1;
    int debug_ltype = 1;
};

extern GfwAppSettings ggfw_settings;

// Replaces name by the first existing search directory + name; raises an error when none exists.
void gfw_find_file(std::string& name);
// Creates every directory of path that is followed by a "/".
void gfw_make_dirs(const std::string& path);
void gfw_user_folder(std::string& out);
void gfw_common_folder(std::string& out);

#endif
