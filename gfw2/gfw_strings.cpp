#include "gfw_strings.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

GfwStringMgr ggfw_string_mgr;

GfwStringMgr::~GfwStringMgr() { delete impl; }

void GfwStringMgr::clear()
{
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

void GfwStringMgr::init(const char* lang_ini)
{
    gfw_config::push_config_state();
    gfw_config::set_config_file(lang_ini);
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    std::string language = gfw_config::get_string("system", "language", ggfw_settings.language);
    gfw_config::override_config_file("");
    gfw_config::pop_config_state();
    std::string file;
    if (!language_file(language, file)) {
        gfw_debug(0, 0, "setting [system] language = %s has no texts; English is used", gfw_log_text(language).c_str());
        language = "en";
        file = ggfw_settings.short_name + ".en.txt";
        gfw_find_file(file);
    }
    ggfw_settings.language = language;
    load_file(file);
}

bool GfwStringMgr::language_file(const std::string& language, std::string& file)
{
    // a language is a short code such as "de" or "pt_BR", never a path
    if (language.empty() || language.size() > 16) return false;
    for (char c : language)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    file = ggfw_settings.short_name + "." + language + ".txt";
    for (const auto& dir : ggfw_settings.search_path)
        if (gfw_is_file(dir + file)) {
            file = dir + file;
            return true;
        }
    return false;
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
        if (n > 0 && buf[n - 1] == '\r') buf[--n] = '\0';
        int number;
        std::string text;
        if (!gfw_parse_text_line(std::string(buf, n), number, text)) continue;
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
    return it->second.c_str();
}
