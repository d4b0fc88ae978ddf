#include "gfw_ini.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {
const char* const BOM = "\xef\xbb\xbf";

std::string trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}
}

bool gfw_parse_int(const std::string& s, int& out)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (v < 10000000000LL) v = v * 10 + (s[i] - '0');
    }
    if (neg) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    out = static_cast<int>(v);
    return true;
}

bool gfw_parse_float(const std::string& s, double& out)
{
    const char* p = s.c_str();
    char* end = nullptr;
    errno = 0;
    double v = strtod(p, &end);
    if (end == p || v != v) return false;   // no number, or NaN
    if (v > 1e18) v = 1e18;
    if (v < -1e18) v = -1e18;
    out = v;
    return true;
}

void GfwIniFile::parse(const std::string& text)
{
    data.clear();
    std::string current;
    // editors may put a byte order mark before the first section
    size_t pos = text.compare(0, 3, BOM) == 0 ? 3 : 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = trim(text.substr(pos, nl - pos));
        pos = nl + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            size_t close = line.rfind(']');
            if (close == std::string::npos || close == 0) continue;
            current = line.substr(1, close - 1);
            if (!section_ptr(current)) data.push_back({current, {}});
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(line.substr(0, eq));
        if (key.empty()) continue;
        set(current, key, trim(line.substr(eq + 1)));
    }
}

std::string GfwIniFile::serialize() const
{
    std::string out;
    for (const auto& s : data) {
        if (!s.name.empty() || !out.empty()) {
            if (!out.empty()) out += "\n";
            out += "[" + s.name + "]\n";
        }
        for (const auto& e : s.entries) out += e.first + " = " + e.second + "\n";
    }
    // the reader takes a mark at the start for the file's own and drops it
    if (out.compare(0, 3, BOM) == 0) out.insert(0, BOM);
    return out;
}

bool GfwIniFile::load(const std::string& path)
{
    data.clear();
    if (!gfw_exists(path)) return true;
    std::string text;
    if (!gfw_read_file(path, text)) return false;
    parse(text);
    return true;
}

bool GfwIniFile::save(const std::string& path, std::string* error) const
{
    return gfw_write_file_atomic(path, serialize(), error);
}

GfwIniFile::Section* GfwIniFile::section_ptr(const std::string& name)
{
    for (auto& s : data)
        if (s.name == name) return &s;
    return nullptr;
}

const GfwIniFile::Section* GfwIniFile::section_ptr(const std::string& name) const
{
    for (const auto& s : data)
        if (s.name == name) return &s;
    return nullptr;
}

const std::string* GfwIniFile::find(const std::string& section, const std::string& key) const
{
    const Section* s = section_ptr(section);
    if (!s) return nullptr;
    for (const auto& e : s->entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

void GfwIniFile::set(const std::string& section, const std::string& key, const std::string& value)
{
    Section* s = section_ptr(section);
    if (!s) {
        data.push_back({section, {}});
        s = &data.back();
    }
    for (auto& e : s->entries)
        if (e.first == key) { e.second = value; return; }
    s->entries.emplace_back(key, value);
}

bool GfwIniFile::has_section(const std::string& section) const { return section_ptr(section) != nullptr; }

bool GfwIniFile::remove_section(const std::string& section)
{
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it->name == section) { data.erase(it); return true; }
    return false;
}

std::vector<std::string> GfwIniFile::sections() const
{
    std::vector<std::string> out;
    for (const auto& s : data)
        if (!s.name.empty()) out.push_back(s.name);
    return out;
}

std::string GfwIniFile::get_string(const std::string& section, const std::string& key, const std::string& def) const
{
    const std::string* v = find(section, key);
    return v ? *v : def;
}

int GfwIniFile::get_int(const std::string& section, const std::string& key, int def) const
{
    const std::string* v = find(section, key);
    int out;
    return v && gfw_parse_int(*v, out) ? out : def;
}

double GfwIniFile::get_float(const std::string& section, const std::string& key, double def) const
{
    const std::string* v = find(section, key);
    double out;
    return v && gfw_parse_float(*v, out) ? out : def;
}

namespace {
struct ConfigFile {
    std::string path;
    GfwIniFile ini;
    bool dirty = false;
};

struct ConfigState {
    std::shared_ptr<ConfigFile> current;
    std::shared_ptr<ConfigFile> override_file;
};

ConfigState state;
std::vector<ConfigState> stack;

void write_if_dirty(const std::shared_ptr<ConfigFile>& f)
{
    if (!f || !f->dirty || f->path.empty()) return;
    size_t slash = f->path.rfind('/');
    if (slash != std::string::npos) {
        // the user folder may not exist yet on a first start
        try { gfw_make_dirs(f->path.substr(0, slash + 1)); } catch (const GfwException&) {}
    }
    std::string err;
    if (f->ini.save(f->path, &err)) f->dirty = false;
    else gfw_debug(0, 0, "%s", err.c_str());
}

std::shared_ptr<ConfigFile> open_file(const std::string& path)
{
    auto f = std::make_shared<ConfigFile>();
    f->path = path;
    if (!f->ini.load(path)) gfw_debug(1, 1, "cannot read %s", path.c_str());
    return f;
}

const std::string* lookup(const std::string& section, const std::string& key)
{
    if (state.override_file)
        if (const std::string* v = state.override_file->ini.find(section, key)) return v;
    if (state.current) return state.current->ini.find(section, key);
    return nullptr;
}
}

namespace gfw_config {
void set_config_file(const std::string& path)
{
    write_if_dirty(state.current);
    state.current = open_file(path);
}

void override_config_file(const std::string& path)
{
    write_if_dirty(state.override_file);
    state.override_file = path.empty() ? nullptr : open_file(path);
}

void push_config_state() { stack.push_back(state); }

void pop_config_state()
{
    if (stack.empty()) return;
    write_if_dirty(state.current);
    write_if_dirty(state.override_file);
    state = stack.back();
    stack.pop_back();
}

void flush_config_file()
{
    write_if_dirty(state.override_file ? state.override_file : state.current);
}

std::string get_string(const std::string& section, const std::string& key, const std::string& def)
{
    const std::string* v = lookup(section, key);
    return v ? *v : def;
}

int get_int(const std::string& section, const std::string& key, int def)
{
    const std::string* v = lookup(section, key);
    int out;
    return v && gfw_parse_int(*v, out) ? out : def;
}

double get_float(const std::string& section, const std::string& key, double def)
{
    const std::string* v = lookup(section, key);
    double out;
    return v && gfw_parse_float(*v, out) ? out : def;
}

bool has_key(const std::string& section, const std::string& key) { return lookup(section, key) != nullptr; }

void set_string(const std::string& section, const std::string& key, const std::string& value)
{
    auto& f = state.override_file ? state.override_file : state.current;
    if (!f) f = std::make_shared<ConfigFile>();
    f->ini.set(section, key, value);
    f->dirty = true;
}

void set_int(const std::string& section, const std::string& key, int value)
{
    set_string(section, key, std::to_string(value));
}

void reset()
{
    state = ConfigState();
    stack.clear();
}
}
