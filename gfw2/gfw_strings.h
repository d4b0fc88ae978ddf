#ifndef GFW_STRINGS_H
#define GFW_STRINGS_H

#include <cstdio>
#include <map>
#include <string>

// Text numbers of the framework.
enum GfwTextId {
    TXT_MSG_OK = 100,
    TXT_MSG_MODE_DIALOG = 110,
    TXT_MSG_MODE_LIST = 111,
    TXT_MSG_MODE_LOG = 112,
    TXT_SCREENSHOT = 120,
    TXT_SCREENSHOT_FAILED = 3500,
    TXT_STORE_FAILED_TITLE = 130,
    TXT_STORE_FAILED = 131,
    TXT_WINDOW_TITLE = 999
};

class GfwStringMgr {
public:
    GfwStringMgr() = default;
    ~GfwStringMgr();
    GfwStringMgr(const GfwStringMgr&) = delete;
    GfwStringMgr& operator=(const GfwStringMgr&) = delete;

    // Reads the language from lang_ini (user ini first) and loads its text file.
    void init(const char* lang_ini);
    // Loads one language file into the table (numbers given twice keep the last text).
    void load_file(const std::string& path);
    void load_stream(FILE* f);
    const char* getString(int number) const;
    bool hasString(int number) const;
    void clear();
    // The text file of a language on the data search path; false for a name that is
    // no language code or has no file.
    static bool language_file(const std::string& language, std::string& file);

    struct Impl {
        std::map<int, std::string> table;
    };

private:
    Impl* impl = nullptr;
};

extern GfwStringMgr ggfw_string_mgr;

// Parses one line of a language file; false for comments, blank lines and lines without text.
bool gfw_parse_text_line(const std::string& line, int& number, std::string& text);

#endif
