/*
 * Reads and writes ini text and keeps the process-wide configuration built on it.
 * GfwIniFile::parse moves the whole text into pool and records each key and value as a 32-bit
 * start and length into it. set appends new text to the same pool through keep, so views returned
 * by find stay valid only until the next set, parse or clear. Sections live in data in file order
 * and are found by name through section_index, which is built lazily; keys are found by a scan, or
 * through a per-section map once a section is large. The gfw_config functions keep a current and
 * an optional override ConfigFile: they read the override first, send writes to it when present,
 * and save a changed file when it is replaced, popped or flushed.
 */
#include "gfw_ini.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
const char* const BOM = "\xef\xbb\xbf";
}

// Skips leading spaces and tabs, takes one optional sign and then the digits; text after the
// digits is ignored, so "12abc" gives 12 and "- 5" fails.
bool gfw_parse_int64(std::string_view s, int64_t& out)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    // digits past what fits stop counting: the value is clamped, never wrapped
    const uint64_t grenze = static_cast<uint64_t>(INT64_MAX) + (neg ? 1 : 0);
    uint64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        unsigned d = static_cast<unsigned>(s[i] - '0');
        // v*10+d fits only while v <= (grenze-d)/10; past that v sticks at grenze for every later
        // digit, so twenty nines give INT64_MAX.
        v = v > (grenze - d) / 10 ? grenze : v * 10 + d;
    }
    // A negative value equal to grenze is 2^63, which cannot be negated as int64_t, so it maps
    // straight to INT64_MIN.
    out = neg ? (v == grenze ? INT64_MIN : -static_cast<int64_t>(v)) : static_cast<int64_t>(v);
    return true;
}

bool gfw_parse_int(std::string_view s, int& out)
{
    int64_t v;
    if (!gfw_parse_int64(s, v)) return false;
    // Clamps the 64-bit result, so "3000000000" gives INT_MAX rather than a wrapped value.
    out = static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(INT_MAX, v)));
    return true;
}

// strtod also accepts leading whitespace and its own forms such as hexadecimal and infinity, and
// ignores text after the number; infinity ends up as 1e18 through the clamp below.
bool gfw_parse_float(std::string_view sv, double& out)
{
    const std::string s(sv.substr(0, 400));   // strtod wants a terminated string; no number is longer
    const char* p = s.c_str();
    char* end = nullptr;
    errno = 0;
    double v = strtod(p, &end);
    if (end == p || v != v) return false;   // no number, or NaN
    // Results are kept within plus or minus 1e18, so "1e300" reads as 1e18.
    if (v > 1e18) v = 1e18;
    if (v < -1e18) v = -1e18;
    out = v;
    return true;
}

// Replaces everything held; the places of sections and keys point into text, which becomes pool,
// so the string is taken by value and moved in.
void GfwIniFile::parse(std::string text)
{
    clear();
    parse_stats = GfwIniParseStats();
    const size_t none = static_cast<size_t>(-1);
    size_t current = none;   // none: the keys before the first header
    bool skipping = false;   // inside a section met before
    // the text itself holds the keys and values; places are 32-bit
    pool = std::move(text);
    // Text past this length is dropped so every start and size fits in uint32_t, with room left
    // for what keep appends later.
    if (pool.size() > UINT32_MAX / 2) pool.resize(UINT32_MAX / 2);
    const char* t = pool.data();
    const size_t n = pool.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    // Room for every line that could start a section, so the index is not rebuilt as it
    // grows. Every '[' counts: a header may follow blanks or a byte order mark, and a
    // table of repeated names that fills up would never find a free place.
    size_t headers = 0;
    for (const char* p = t; (p = static_cast<const char*>(memchr(p, '[', t + n - p))); ++p) ++headers;
    data.reserve(headers + 1);
    // repeated headers are found through a table of section numbers, open addressing
    size_t slots = 16;
    while (slots < 2 * (headers + 1)) slots *= 2;
    // slots is a power of two at least twice the number of possible sections, so probing stays
    // short and the mask works; 10 '[' give 2*11=22 and thus 32 slots.
    std::vector<uint32_t> seen(slots, 0);   // 0 free, else section number + 1
    // Returns the index of an earlier section with this name and false, or claims a free slot for
    // the section about to be appended at data.size() and true; the caller must append it at once,
    // since the slot already holds data.size()+1.
    auto first_place = [&](std::string_view name) -> std::pair<size_t, bool> {
        size_t i = std::hash<std::string_view>()(name) & (slots - 1);
        for (; seen[i] != 0; i = (i + 1) & (slots - 1))
            if (data[seen[i] - 1].name == name) return {seen[i] - 1, false};
        seen[i] = static_cast<uint32_t>(data.size() + 1);
        return {data.size(), true};
    };
    // editors may put a byte order mark before the first section
    size_t pos = pool.compare(0, 3, BOM) == 0 ? 3 : 0;
    while (pos < n) {
        const char* nl_p = static_cast<const char*>(memchr(t + pos, '\n', n - pos));
        size_t nl = nl_p ? static_cast<size_t>(nl_p - t) : n;
        // the line is [a, b) without the blanks around it
        size_t a = pos, b = nl;
        pos = nl + 1;
        while (a < b && (t[a] == ' ' || t[a] == '\t')) ++a;
        while (b > a && blank(t[b - 1])) --b;
        // Blank lines, and lines of only blanks, count in no statistic.
        if (a == b) continue;
        if (t[a] == '#' || t[a] == ';') {
            ++parse_stats.comment_lines;
            continue;
        }
        if (t[a] == '[') {
            ++parse_stats.header_lines;
            // The name ends at the last ']' on the line, so "[a] ; note" is section "a" and
            // "[a]b]" is "a]b"; a line with no ']' after the '[' leaves close at a and is
            // unusable.
            size_t close = b;
            while (close > a && t[close - 1] != ']') --close;
            if (close <= a + 1) {
                ++parse_stats.unusable_lines;
                continue;
            }
            const std::string_view name(t + a + 1, close - 1 - (a + 1));
            auto known = first_place(name);
            // A repeated header sets skipping, so its keys up to the next header are dropped; the
            // next new header clears it.
            skipping = !known.second;
            if (skipping) {
                // Only the first repeated name is kept, for the log line in load.
                if (parse_stats.repeated_sections++ == 0) parse_stats.first_repeated = std::string(name);
                continue;
            }
            // the sections of one file mostly hold the same keys: room for as many as the last one
            size_t keys = current == none ? 0 : data[current].entries.size();
            current = data.size();
            data.emplace_back();
            data.back().name = name;
            data.back().entries.reserve(keys);
            continue;
        }
        const void* eq_p = memchr(t + a, '=', b - a);
        // The first '=' splits key from value, so "a = b=c" sets a to "b=c".
        size_t eq = eq_p ? static_cast<size_t>(static_cast<const char*>(eq_p) - t) : b;
        size_t ke = eq;
        while (ke > a && blank(t[ke - 1])) --ke;
        // A line without '=' or with an empty key, such as "= 5", is unusable and is counted even
        // inside a skipped section.
        if (eq == b || ke == a) {
            ++parse_stats.unusable_lines;
            continue;
        }
        if (skipping) continue;
        size_t va = eq + 1;
        while (va < b && (t[va] == ' ' || t[va] == '\t')) ++va;
        if (current == none) {
            // keys above the first header: the unnamed section, first in the file
            current = data.size();
            data.emplace_back();
        }
        // Places are offsets into pool, not pointers, so they stay right when set later grows
        // pool.
        const Text key{static_cast<uint32_t>(a), static_cast<uint32_t>(ke - a)};
        const Text value{static_cast<uint32_t>(va), static_cast<uint32_t>(b - va)};
        Section& sec = data[current];
        // a key given twice keeps its first place and its last value
        size_t known = sec.entries.size();
        if (sec.key_index) {
            auto it = sec.key_index->find(std::string(t + a, ke - a));
            if (it != sec.key_index->end()) known = it->second;
        } else {
            // the length first: most keys of a section differ in it or in their first byte
            for (size_t i = 0; i < sec.entries.size(); ++i) {
                const Text& k = sec.entries[i].key;
                if (k.size == key.size && t[k.start] == t[key.start] && memcmp(t + k.start, t + key.start, key.size) == 0) {
                    known = i;
                    break;
                }
            }
        }
        // A known key gets the new value's place; the old value's bytes stay in pool unused.
        if (known < sec.entries.size()) sec.entries[known].value = value;
        else add_entry(sec, key, value);
    }
    // section_index is left for the first name lookup to fill through ready_index; with no
    // sections, the empty index is already right.
    index_ready = data.empty();
}

std::string GfwIniFile::serialize() const
{
    // size is an upper bound for reserve: each header takes '[', ']', '\n' and a separating '\n',
    // each entry " = " and '\n', and 3 more bytes are left for a byte order mark.
    size_t size = 0;
    for (const auto& s : data) {
        size += s.name.size() + 4;
        for (const auto& e : s.entries) size += e.key.size + e.value.size + 4;
    }
    std::string out;
    out.reserve(size + 3);
    for (const auto& s : data) {
        // A section named "" gets no header only when it comes first, as the keys above the first
        // header; anywhere else it is written as "[]". A blank line separates sections.
        if (!s.name.empty() || !out.empty()) {
            if (!out.empty()) out += '\n';
            out.append(1, '[').append(s.name).append("]\n", 2);
        }
        for (const auto& e : s.entries) out.append(text(e.key)).append(" = ", 3).append(text(e.value)).append(1, '\n');
    }
    // the reader takes a mark at the start for the file's own and drops it
    if (out.compare(0, 3, BOM) == 0) out.insert(0, BOM);
    return out;
}

// State and statistics are reset first, so a failed read leaves the file empty instead of holding
// the old contents.
bool GfwIniFile::load(const std::string& path)
{
    clear();
    parse_stats = GfwIniParseStats();
    if (!gfw_exists(path)) return true;
    std::string text;
    if (!gfw_read_file(path, text)) return false;
    parse(std::move(text));
    if (parse_stats.repeated_sections > 0)
        gfw_debug(1, 1, "%s: %d sections appear a second time, the first is [%s]; only their first place is read",
                  path.c_str(), parse_stats.repeated_sections, parse_stats.first_repeated.c_str());
    return true;
}

bool GfwIniFile::save(const std::string& path, std::string* error) const
{
    // Serializes the whole file on each call; this object is not changed.
    return gfw_write_file_atomic(path, serialize(), error);
}

void GfwIniFile::clear()
{
    pool.clear();
    data.clear();
    section_index.clear();
    // An empty index matches empty data, so it counts as ready.
    index_ready = true;
}

// Rebuilt from data after parse; emplace keeps the earliest index when two sections share a name.
void GfwIniFile::ready_index() const
{
    if (index_ready) return;
    section_index.clear();
    section_index.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) section_index.emplace(data[i].name, i);
    index_ready = true;
}

GfwIniFile::Text GfwIniFile::keep(std::string_view s)
{
    // A view into pool would dangle once append reallocates, so it is first copied to a separate
    // string and kept from there.
    if (s.data() >= pool.data() && s.data() < pool.data() + pool.size()) return keep(std::string(s));
    // The new text starts at the current end of pool.
    Text t{static_cast<uint32_t>(pool.size()), static_cast<uint32_t>(s.size())};
    pool.append(s.data(), s.size());
    return t;
}

// The returned pointer stays valid only until a section is added or removed, since data may
// reallocate or shift.
GfwIniFile::Section* GfwIniFile::section_ptr(const std::string& name)
{
    ready_index();
    auto it = section_index.find(name);
    return it == section_index.end() ? nullptr : &data[it->second];
}

const GfwIniFile::Section* GfwIniFile::section_ptr(const std::string& name) const
{
    ready_index();
    auto it = section_index.find(name);
    return it == section_index.end() ? nullptr : &data[it->second];
}

GfwIniFile::Section& GfwIniFile::section_ref(const std::string& name)
{
    ready_index();
    // emplace stores data.size() only for a new name, and the section is appended right after, so
    // index and position agree.
    auto it = section_index.emplace(name, data.size());
    if (it.second) {
        data.emplace_back();
        data.back().name = name;
    }
    return data[it.first->second];
}

namespace {
// Sections with up to this many keys are searched by scan; add_entry builds a map when the 49th
// key arrives.
const size_t KEYS_WITHOUT_INDEX = 48;
}

std::optional<std::string_view> GfwIniFile::find(const Section& sec, std::string_view key) const
{
    // The map is keyed by std::string, so each lookup copies the key.
    if (sec.key_index) {
        auto it = sec.key_index->find(std::string(key));
        if (it == sec.key_index->end()) return std::nullopt;
        return text(sec.entries[it->second].value);
    }
    // Keys are unique within a section, so the first match is the only one.
    for (const auto& e : sec.entries)
        if (text(e.key) == key) return text(e.value);
    return std::nullopt;
}

std::optional<std::string_view> GfwIniFile::find(const std::string& section, std::string_view key) const
{
    const Section* s = section_ptr(section);
    if (!s) return std::nullopt;
    return find(*s, key);
}

void GfwIniFile::add_entry(Section& sec, Text key, Text value)
{
    // At 48 entries the map is filled from all existing keys; from then on every new key is added
    // too, so the map holds each entry's position.
    if (!sec.key_index && sec.entries.size() >= KEYS_WITHOUT_INDEX) {
        sec.key_index.reset(new std::unordered_map<std::string, size_t>);
        for (size_t i = 0; i < sec.entries.size(); ++i) sec.key_index->emplace(text(sec.entries[i].key), i);
    }
    if (sec.key_index) sec.key_index->emplace(std::string(text(key)), sec.entries.size());
    sec.entries.push_back({key, value});
}

void GfwIniFile::set(Section& sec, std::string_view key, std::string_view value)
{
    // i stays at entries.size() when the key is new.
    size_t i = sec.entries.size();
    if (sec.key_index) {
        auto it = sec.key_index->find(std::string(key));
        if (it != sec.key_index->end()) i = it->second;
    } else {
        for (size_t k = 0; k < sec.entries.size(); ++k)
            if (text(sec.entries[k].key) == key) { i = k; break; }
    }
    if (i < sec.entries.size()) {
        // an old value stays in the text unused until the file is read again
        if (text(sec.entries[i].value) != value) sec.entries[i].value = keep(std::string(value));
        return;
    }
    // key and value may be places in this very text, which the first append can move
    const std::string v(value);
    // keep copies key itself when it lies in pool; v is already a separate copy.
    const Text k = keep(key);
    add_entry(sec, k, keep(v));
}

void GfwIniFile::set(const std::string& section, std::string_view key, std::string_view value)
{
    set(section_ref(section), key, value);
}

bool GfwIniFile::writable_section_name(const std::string& name)
{
    // A header line is cut at its last ']' and only at line ends; the unnamed section has no header.
    return !name.empty() && name.find('\n') == std::string::npos;
}

bool GfwIniFile::has_section(const std::string& section) const { return section_ptr(section) != nullptr; }

bool GfwIniFile::remove_section(const std::string& section)
{
    ready_index();
    auto it = section_index.find(section);
    if (it == section_index.end()) return false;
    data.erase(data.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts every later section down by one, so the whole name index is rebuilt rather
    // than patched.
    section_index.clear();
    for (size_t i = 0; i < data.size(); ++i) section_index.emplace(data[i].name, i);
    return true;
}

std::vector<std::string> GfwIniFile::sections() const
{
    std::vector<std::string> out;
    for (const auto& s : data)
        if (!s.name.empty()) out.push_back(s.name);
    return out;
}

int GfwIniFile::get_int(const Section& section, std::string_view key, int def) const
{
    auto v = find(section, key);
    int out;
    // def is returned when the key is missing or its value has no leading number; "12px" still
    // gives 12.
    return v && gfw_parse_int(*v, out) ? out : def;
}

int64_t GfwIniFile::get_int64(const Section& section, std::string_view key, int64_t def) const
{
    auto v = find(section, key);
    int64_t out;
    return v && gfw_parse_int64(*v, out) ? out : def;
}

double GfwIniFile::get_float(const Section& section, std::string_view key, double def) const
{
    auto v = find(section, key);
    double out;
    return v && gfw_parse_float(*v, out) ? out : def;
}

std::string GfwIniFile::get_string(const std::string& section, std::string_view key, const std::string& def) const
{
    auto v = find(section, key);
    return v ? std::string(*v) : def;
}

int GfwIniFile::get_int(const std::string& section, std::string_view key, int def) const
{
    const Section* s = section_ptr(section);
    // An unknown section gives def without any key search.
    return s ? get_int(*s, key, def) : def;
}

int64_t GfwIniFile::get_int64(const std::string& section, std::string_view key, int64_t def) const
{
    const Section* s = section_ptr(section);
    return s ? get_int64(*s, key, def) : def;
}

double GfwIniFile::get_float(const std::string& section, std::string_view key, double def) const
{
    const Section* s = section_ptr(section);
    return s ? get_float(*s, key, def) : def;
}

namespace {
// A loaded file with its path; dirty marks changes not yet saved, and an empty path means the file
// is never saved.
struct ConfigFile {
    std::string path;
    GfwIniFile ini;
    bool dirty = false;
};

// Both pointers are shared, so a state on the stack and the live state can hold the same
// ConfigFile and see its changes and dirty flag.
struct ConfigState {
    std::shared_ptr<ConfigFile> current;
    std::shared_ptr<ConfigFile> override_file;
};

ConfigState state;
// Copies made by push_config_state; pop_config_state restores the latest one.
std::vector<ConfigState> stack;

// Saves only a changed file that has a path; on failure dirty stays set, so a later flush or
// switch tries again, and gfw_store_result is told the outcome either way.
void write_if_dirty(const std::shared_ptr<ConfigFile>& f)
{
    if (!f || !f->dirty || f->path.empty()) return;
    size_t slash = f->path.rfind('/');
    if (slash != std::string::npos) {
        // the user folder may not exist yet on a first start
        try { gfw_make_dirs(f->path.substr(0, slash + 1)); } catch (const GfwException&) {}
    }
    // An error from gfw_make_dirs is ignored here; a missing folder then shows up as a failed
    // save.
    std::string err;
    bool ok = f->ini.save(f->path, &err);
    if (ok) f->dirty = false;
    else gfw_debug(0, 0, "%s", err.c_str());
    gfw_store_result(f->path, ok);
}

std::shared_ptr<ConfigFile> open_file(const std::string& path)
{
    // An unreadable file is only logged: the result is empty but keeps its path, so later writes
    // are saved there.
    auto f = std::make_shared<ConfigFile>();
    f->path = path;
    if (!f->ini.load(path)) gfw_debug(1, 1, "cannot read %s", path.c_str());
    return f;
}

// Returned views point into that file's pool and last until the file is changed or dropped.
std::optional<std::string_view> lookup(const std::string& section, const std::string& key)
{
    // A key in the override hides the same key in the current file.
    if (state.override_file)
        if (auto v = state.override_file->ini.find(section, key)) return v;
    if (state.current) return state.current->ini.find(section, key);
    return std::nullopt;
}
}

namespace gfw_config {
void set_config_file(const std::string& path)
{
    // Pending changes of the old current file are written before it is replaced, even for the same
    // path, so reopening that path reads them back when the save succeeds.
    write_if_dirty(state.current);
    state.current = open_file(path);
}

void override_config_file(const std::string& path)
{
    write_if_dirty(state.override_file);
    state.override_file = path.empty() ? nullptr : open_file(path);
}

// Copies the pointers only; the files themselves are not duplicated.
void push_config_state() { stack.push_back(state); }

void pop_config_state()
{
    if (stack.empty()) return;
    // The live files are written before the saved state comes back, including files they share
    // with the stack entry.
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
    auto v = lookup(section, key);
    return v ? std::string(*v) : def;
}

int get_int(const std::string& section, const std::string& key, int def)
{
    auto v = lookup(section, key);
    int out;
    return v && gfw_parse_int(*v, out) ? out : def;
}

int get_int_in(const std::string& section, const std::string& key, int def, int lo, int hi)
{
    int v = get_int(section, key, def);
    // A value out of range is replaced by the nearer bound: with lo 0 and hi 99, a stored -5 gives
    // 0 and 500 gives 99.
    if (v >= lo && v <= hi) return v;
    int used = v < lo ? lo : hi;
    gfw_debug(0, 0, "setting [%s] %s = %d is outside %d..%d; %d is used", section.c_str(), key.c_str(), v, lo, hi, used);
    return used;
}

double get_float(const std::string& section, const std::string& key, double def)
{
    auto v = lookup(section, key);
    double out;
    return v && gfw_parse_float(*v, out) ? out : def;
}

bool has_key(const std::string& section, const std::string& key) { return lookup(section, key).has_value(); }

void set_string(const std::string& section, const std::string& key, const std::string& value)
{
    // f is a reference into state, so a file created here becomes the current file; having no
    // path, it is never saved.
    auto& f = state.override_file ? state.override_file : state.current;
    if (!f) f = std::make_shared<ConfigFile>();
    f->ini.set(section, key, value);
    f->dirty = true;
}

void set_int(const std::string& section, const std::string& key, int value)
{
    set_string(section, key, std::to_string(value));
}

// Drops everything without saving changed files.
void reset()
{
    state = ConfigState();
    stack.clear();
}
}
