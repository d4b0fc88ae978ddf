#ifndef GFW_INI_H
#define GFW_INI_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// What the last parse met besides sections and keys.
struct GfwIniParseStats {
    int header_lines = 0;       // lines that open a section, broken ones too
    int unusable_lines = 0;     // lines the reader cannot use
    int comment_lines = 0;      // lines starting with '#' or ';', which a store does not keep
    int repeated_sections = 0;  // headers of a section met before; their keys are skipped
    std::string first_repeated;
};

// One ini file in memory: exact, case-sensitive names, bytes kept as they are.
// Sections and keys are found through an index, so a file of many thousand
// sections loads and stores in time linear in its size; the file order is kept.
// Keys and values are places in one text held by the file (its parsed text, and
// what is set later), so a large file costs little more memory than its size.
class GfwIniFile {
public:
    // Where a key or a value stands in the file's text.
    struct Text {
        uint32_t start = 0;
        uint32_t size = 0;
    };
    struct Entry {
        Text key;
        Text value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;   // file order
        // Built once a section grows past a few dozen keys; a profile's keys are found by a short scan.
        std::unique_ptr<std::unordered_map<std::string, size_t>> key_index;
    };

    // Parses text; never fails, unknown lines are skipped. A section met a second
    // time keeps its first place and keys; the later keys are skipped.
    void parse(std::string text);
    const GfwIniParseStats& stats() const { return parse_stats; }
    std::string serialize() const;

    // Missing file: empty and true. Unreadable file: empty and false.
    // A repeated section is written to the debug log.
    bool load(const std::string& path);
    // Atomic write; on failure the old file stays and false is returned.
    bool save(const std::string& path, std::string* error = nullptr) const;

    // The value of a key; none when the section or the key is missing.
    std::optional<std::string_view> find(const std::string& section, std::string_view key) const;
    std::optional<std::string_view> find(const Section& section, std::string_view key) const;
    bool has_key(const std::string& section, std::string_view key) const { return find(section, key).has_value(); }
    void set(const std::string& section, std::string_view key, std::string_view value);
    void set(Section& section, std::string_view key, std::string_view value);
    bool has_section(const std::string& section) const;
    bool remove_section(const std::string& section);
    std::vector<std::string> sections() const;     // file order, the global section "" excluded
    void clear();
    bool empty() const { return data.empty(); }
    std::string_view text(const Text& t) const { return std::string_view(pool).substr(t.start, t.size); }

    std::string get_string(const std::string& section, std::string_view key, const std::string& def) const;
    int get_int(const std::string& section, std::string_view key, int def) const;
    int64_t get_int64(const std::string& section, std::string_view key, int64_t def) const;
    double get_float(const std::string& section, std::string_view key, double def) const;
    // The same for a section at hand, for reading many of its keys.
    int get_int(const Section& section, std::string_view key, int def) const;
    int64_t get_int64(const Section& section, std::string_view key, int64_t def) const;
    double get_float(const Section& section, std::string_view key, double def) const;

    const Section* section(const std::string& name) const { return section_ptr(name); }
    // Every section in file order, the global one (name "", the keys above the first header) too.
    const std::vector<Section>& all_sections() const { return data; }
    // The section of this name, added at the end when it is new.
    Section& add_section(const std::string& name) { return section_ref(name); }
    // True when a section of this name is read back from the written file as it is.
    static bool writable_section_name(const std::string& name);

private:
    Section* section_ptr(const std::string& name);
    const Section* section_ptr(const std::string& name) const;
    Section& section_ref(const std::string& name);
    Text keep(std::string_view s);
    void add_entry(Section& section, Text key, Text value);
    std::string pool;
    std::vector<Section> data;
    // Built at the first lookup of a name: a file that is only read from start to end never needs it.
    mutable std::unordered_map<std::string, size_t> section_index;
    mutable bool index_ready = true;
    void ready_index() const;
    GfwIniParseStats parse_stats;
};

// Decimal integer at the start of a value ("09" is nine), clamped to int; false when there is none.
bool gfw_parse_int(std::string_view s, int& out);
// The same, clamped to 64 bits (calendar seconds past 2038).
bool gfw_parse_int64(std::string_view s, int64_t& out);
bool gfw_parse_float(std::string_view s, double& out);

// The framework's configuration state: a current file, an override file that is
// searched first and takes the writes, and a stack to save and restore both.
namespace gfw_config {
void set_config_file(const std::string& path);
void override_config_file(const std::string& path);   // "" removes the override (and writes it if changed)
void push_config_state();
void pop_config_state();
void flush_config_file();                             // writes the file that takes the writes, if changed
std::string get_string(const std::string& section, const std::string& key, const std::string& def);
int get_int(const std::string& section, const std::string& key, int def);
// The same, brought into lo..hi with a log line, so a hand-typed value cannot overflow what uses it.
int get_int_in(const std::string& section, const std::string& key, int def, int lo, int hi);
double get_float(const std::string& section, const std::string& key, double def);
bool has_key(const std::string& section, const std::string& key);
void set_string(const std::string& section, const std::string& key, const std::string& value);
void set_int(const std::string& section, const std::string& key, int value);
void reset();                                         // drops all state (tests)
}

#endif
