#ifndef GFW_STRINGS_H
#define GFW_STRINGS_H

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

    // Loads the texts of the language the user ini or lang_ini names, else the one the
    // desktop's locale asks for, else English; the log says which and why.
    void init(const char* lang_ini);
    // Loads the texts of another language and keeps the choice in the user ini; false,
    // with the texts as they were, when the language has no file.
    bool switchLanguage(const std::string& language);
    // The text file of a language on the data search path; false for a name that is
    // no language code or has no file.
    static bool language_file(const std::string& language, std::string& file);
    // Loads one language file into the table (numbers given twice keep the last text).
    void load_file(const std::string& path);
    void load_stream(FILE* f);
    const char* getString(int number) const;
    bool hasString(int number) const;
    void clear();

    struct Impl {
        std::map<int, std::string> table;
    };

private:
    Impl* impl = nullptr;
};

extern GfwStringMgr ggfw_string_mgr;

// The language the desktop asks for: the first of LC_ALL, LC_MESSAGES and LANG (read
// through env) that names one, "fr_FR.UTF-8" as "fr", "de_AT@euro" as "de"; values that
// name none ("C", "POSIX", empty) are passed over. Empty when none names a language;
// from gets the variable that decided, as NAME=value.
std::string gfw_locale_language(const std::function<const char*(const char*)>& env, std::string* from = nullptr);

// A language whose text file is on the data search path, with its name in its own words.
struct GfwLanguage {
    std::string code;
    std::string name;
};
// Every such language, by code; the name is text own_name of its file (the code when
// the file has none).
std::vector<GfwLanguage> gfw_languages(int own_name);

// Parses one line of a language file; false for comments, blank lines and lines without text.
bool gfw_parse_text_line(const std::string& line, int& number, std::string& text);

#endif
