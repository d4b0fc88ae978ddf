#ifndef GFW_INI_H
#define GFW_INI_H

#include <string>
#include <utility>
#include <vector>

// One ini file in memory: exact, case-sensitive names, bytes kept as they are.
class GfwIniFile {
public:
    // Parses text; never fails, unknown lines are skipped.
    void parse(const std::string& text);
    std::string serialize() const;

    // Missing file: empty and true. Unreadable file: empty and false.
    bool load(const std::string& path);
    // Atomic write; on failure the old file stays and false is returned.
    bool save(const std::string& path, std::string* error = nullptr) const;

    const std::string* find(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& value);
    bool has_section(const std::string& section) const;
    bool remove_section(const std::string& section);
    std::vector<std::string> sections() const;     // file order, the global section "" excluded
    void clear() { data.clear(); }
    bool empty() const { return data.empty(); }

    std::string get_string(const std::string& section, const std::string& key, const std::string& def) const;
    int get_int(const std::string& section, const std::string& key, int def) const;
    double get_float(const std::string& section, const std::string& key, double def) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* section_ptr(const std::string& name);
    const Section* section_ptr(const std::string& name) const;
    std::vector<Section> data;
};

// Decimal integer at the start of a value ("09" is nine), clamped to int; false when there is none.
bool gfw_parse_int(const std::string& s, int& out);
bool gfw_parse_float(const std::string& s, double& out);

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
double get_float(const std::string& section, const std::string& key, double def);
bool has_key(const std::string& section, const std::string& key);
void set_string(const std::string& section, const std::string& key, const std::string& value);
void set_int(const std::string& section, const std::string& key, int value);
void reset();                                         // drops all state (tests)
}

#endif
