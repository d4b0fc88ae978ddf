/*
 * Holds the program's texts, each under a number, read from files named "<short
 * name>.<language>.txt" on the data search path. init picks the language from the user ini, then
 * the given ini, then the locale, with English as the fallback. switchLanguage swaps in a new
 * table and stores the choice. Loading merges lines into the existing table, creating it on first
 * use. gfw_languages lists the languages found, each named by one of its own texts.
 */
#include "gfw_strings.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

GfwStringMgr ggfw_string_mgr;

GfwStringMgr::~GfwStringMgr() { delete impl; }

void GfwStringMgr::clear()
{
    // After clear, hasString is false and getString raises an error until a file is loaded again.
    delete impl;
    impl = nullptr;
}

bool gfw_parse_text_line(const std::string& line, int& number, std::string& text)
{
    if (line.empty() || line[0] == '#') return false;
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) return false;
    number = atoi(line.c_str() + i);
    // atoi has already read the sign and digits; these steps skip the same characters to reach the
    // separator.
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    // one separator, then the text; further blanks belong to the text
    ++i;
    if (i >= line.size()) return false;
    text = line.substr(i);
    for (auto& c : text)
        if (c == '\\') c = '\n';
    return true;
}

std::string gfw_locale_language(const std::function<const char*(const char*)>& env, std::string* from)
{
    // The variables are tried in this order and the first usable one wins: LANG=de_DE.UTF-8 gives
    // "de", while LC_ALL=C is skipped as too short.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(name);
        if (!value) continue;
        std::string v = value;
        std::string code = v.substr(0, v.find_first_of("_.@"));
        for (char& c : code) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        // a language is two or three letters; "C" and "POSIX" are none
        if (code.size() < 2 || code.size() > 3 || code == "posix") continue;
        if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
        if (from) *from = std::string(name) + "=" + v;
        return code;
    }
    return "";
}

bool GfwStringMgr::language_file(const std::string& language, std::string& file)
{
    // a language is a short code such as "de" or "pt_BR", never a path
    if (language.empty() || language.size() > 16) return false;
    for (char c : language)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    // For "pt_BR" the name is <short name>.pt_BR.txt; file keeps this bare name when no folder
    // holds it.
    file = ggfw_settings.short_name + "." + language + ".txt";
    for (const auto& dir : ggfw_settings.search_path)
        if (gfw_is_file(dir + file)) {
            file = dir + file;
            return true;
        }
    return false;
}

namespace {
// The language an ini names (the user ini first, then lang_ini), and which file named it.
std::string configured_language(const char* lang_ini, std::string& from)
{
    std::string language;
    // The pushed state and the cleared override let each ini be read on its own and bring the
    // caller's configuration back unchanged.
    gfw_config::push_config_state();
    gfw_config::override_config_file("");
    for (const std::string& ini : {ggfw_settings.user_ini_path(), std::string(lang_ini)}) {
        gfw_config::set_config_file(ini);
        // A key that is present but empty still ends the search, and init then falls back to
        // English.
        if (!gfw_config::has_key("system", "language")) continue;
        language = gfw_config::get_string("system", "language", "");
        from = ini;
        break;
    }
    gfw_config::pop_config_state();
    return language;
}
}

void GfwStringMgr::init(const char* lang_ini)
{
    std::string from;
    std::string language = configured_language(lang_ini, from);
    std::string why;
    if (!from.empty()) {
        why = "named in " + from;
    } else {
        language = gfw_locale_language(getenv, &from);
        why = from.empty() ? "no language in " + ggfw_settings.user_ini_name + ", " + lang_ini + " or the locale"
                           : "the locale " + gfw_log_text(from);
    }
    std::string file;
    if (language.empty()) {
        language = "en";
    } else if (!language_file(language, file)) {
        // Only a language named in an ini gets a log line of its own; a locale's language is told
        // in the reason below.
        if (why.compare(0, 5, "named") == 0)
            gfw_debug(0, 0, "setting [system] language = %s has no texts; English is used", gfw_log_text(language).c_str());
        why += ", which asks for " + gfw_log_text(language) + ": there are no texts in that language";
        language = "en";
        file.clear();
    }
    // Here file is empty after an empty language or the fallback; when no folder holds the English
    // file, gfw_find_file raises the error.
    if (file.empty() && !language_file(language, file)) {
        file = ggfw_settings.short_name + "." + language + ".txt";
        gfw_find_file(file);
    }
    gfw_debug(0, 0, "language %s: %s", language.c_str(), why.c_str());
    ggfw_settings.language = language;
    load_file(file);
}

bool GfwStringMgr::switchLanguage(const std::string& language)
{
    std::string file;
    if (!language_file(language, file)) {
        gfw_debug(0, 0, "language %s has no texts; the texts stay as they are", gfw_log_text(language).c_str());
        return false;
    }
    // a file that cannot be read leaves the texts as they were
    Impl* before = impl;
    // With no table, load_file builds a new one instead of merging the new texts into the old
    // ones.
    impl = nullptr;
    try {
        load_file(file);
    } catch (const GfwException&) {
        delete impl;
        impl = before;
        return false;
    }
    delete before;
    ggfw_settings.language = language;
    // The choice is written to the user ini only once the texts have loaded.
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    gfw_config::set_string("system", "language", language);
    gfw_config::override_config_file("");
    gfw_debug(0, 0, "language %s: chosen in the settings", language.c_str());
    return true;
}

// A file such as <short name>.de.txt in a search folder gives the code "de"; its text number
// own_name is the language's own name, or the code when the file lacks it; the list is sorted by
// code.
std::vector<GfwLanguage> gfw_languages(int own_name)
{
    std::vector<GfwLanguage> found;
    const std::string head = ggfw_settings.short_name + ".", tail = ".txt";
    for (const auto& dir : ggfw_settings.search_path)
        for (const std::string& name : gfw_list_dir(dir)) {
            // The name must be longer than head and tail together, so the code is never empty.
            if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
                name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
                continue;
            GfwLanguage l;
            l.code = name.substr(head.size(), name.size() - head.size() - tail.size());
            std::string file;
            // the first folder of the search path wins, as for every file
            if (!GfwStringMgr::language_file(l.code, file) || file != dir + name) continue;
            if (std::any_of(found.begin(), found.end(), [&l](const GfwLanguage& f) { return f.code == l.code; })) continue;
            // A manager of its own leaves the current texts untouched; its destructor frees what
            // it loaded.
            GfwStringMgr texts;
            try {
                texts.load_file(file);
            } catch (const GfwException&) {
                continue;
            }
            l.name = texts.hasString(own_name) ? texts.getString(own_name) : l.code;
            found.push_back(l);
        }
    std::sort(found.begin(), found.end(), [](const GfwLanguage& a, const GfwLanguage& b) { return a.code < b.code; });
    return found;
}

void GfwStringMgr::load_file(const std::string& path)
{
    if (!impl) impl = new Impl;
    FILE* f = fopen(path.c_str(), "r");
    if (!f) gfw_error("cannot open file %s", path.c_str());
    gfw_debug(2, 1, "read strings from %s", path.c_str());
    load_stream(f);
    fclose(f);
}

void GfwStringMgr::load_stream(FILE* f)
{
    if (!impl) impl = new Impl;
    char buf[1024];
    while (fgets(buf, sizeof buf, f)) {
        size_t n = strlen(buf);
        // a line cut at 1023 characters loses its 1024th; the rest is read as a line of its own
        if (n == sizeof buf - 1 && buf[n - 1] != '\n') fgetc(f);
        if (n > 0 && buf[n - 1] == '\n') buf[--n] = '\0';
        // The carriage return is stripped too, so files with CRLF endings read the same.
        if (n > 0 && buf[n - 1] == '\r') buf[--n] = '\0';
        int number;
        std::string text;
        if (!gfw_parse_text_line(std::string(buf, n), number, text)) continue;
        // A number seen again replaces the earlier text.
        impl->table[number] = text;
        gfw_debug(4, 1, "read %d: %s", number, text.c_str());
    }
}

bool GfwStringMgr::hasString(int number) const { return impl && impl->table.count(number) > 0; }

const char* GfwStringMgr::getString(int number) const
{
    if (!impl) gfw_error("GfwStringMgr has no implementation object");
    auto it = impl->table.find(number);
    if (it == impl->table.end()) gfw_error("string %d not found", number);
    // The pointer stays valid until that entry is replaced or the table is deleted.
    return it->second.c_str();
}
