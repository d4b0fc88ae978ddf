// Every text number and every picture the code asks for must exist in the runtime folder.
#include "gfw_platform.h"
#include "gfw_strings.h"
#include "gui/gfw_graphics.h"
#include "gfw_display_headless.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Every source file below src/ and gfw2/, whatever folder it lives in.
void source_files_in(const std::string& dir, std::vector<std::string>& out)
{
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (e->d_type == DT_DIR) source_files_in(dir + n + "/", out);
        else if (n.size() > 4 && (n.substr(n.size() - 4) == ".cpp" || n.substr(n.size() - 2) == ".h")) out.push_back(dir + n);
    }
    closedir(d);
}

std::vector<std::string> source_files()
{
    std::vector<std::string> out;
    for (const char* sub : {"/src/", "/gfw2/"}) source_files_in(std::string(ZEF_SOURCE_DIR) + sub, out);
    // a moved folder must not silently empty the checks below
    EXPECT_GT(out.size(), 60u);
    return out;
}

std::string placeholders(const std::string& s)
{
    static const std::regex fmt("%[-+ #0-9.]*[a-zA-Z%]");
    std::string out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), fmt); it != std::sregex_iterator(); ++it) out += it->str();
    return out;
}

// Text numbers named in the code: literal calls and the named constants of zef_texte.h.
std::set<int> text_numbers_in_code()
{
    std::set<int> used;
    static const std::regex call("getString\\(\\s*([0-9]+)\\s*[+)]");
    static const std::regex constant("\\bTXT_[A-Z0-9_]+\\s*=\\s*([0-9]+)");
    for (const std::string& f : source_files()) {
        std::string code;
        gfw_read_file(f, code);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it)
            used.insert(std::stoi((*it)[1]));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), constant); it != std::sregex_iterator(); ++it)
            used.insert(std::stoi((*it)[1]));
    }
    // numbers the code computes: the quest names
    for (int q = 0; q < 7; ++q) used.insert(20200 + 10 * q);
    return used;
}

TEST(Ressourcen, EveryTextNumberExistsInEveryLanguageWithTheSamePlaceholders)
{
    std::set<int> used = text_numbers_in_code();
    for (int framework : {100, 110, 111, 112, 120, 999}) EXPECT_TRUE(used.count(framework)) << framework;
    auto en = zef_sprachtabelle("en");
    for (const char* lang : {"en", "de", "fr"}) {
        auto table = zef_sprachtabelle(lang);
        for (int n : used) {
            auto it = table.find(n);
            if (it == table.end()) {
                ADD_FAILURE() << "text " << n << " is missing in zef." << lang << ".txt";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << n << " " << lang;
        }
        for (const auto& kv : table) {
            auto e = en.find(kv.first);
            if (e != en.end()) {
                EXPECT_EQ(placeholders(e->second), placeholders(kv.second)) << "text " << kv.first << " in " << lang;
            }
        }
    }
}

// A text that counts takes its form for one where the language says the count with one
// thing (1, and in French 0 too), and both forms hold the same placeholders.
TEST(Ressourcen, CountsTakeTheFormForOneWhereTheLanguageDoes)
{
    const struct {
        const char* lang;
        const char* null;
        const char* eins;
        const char* zwei;
    } faelle[] = {{"en", "0 mistakes", "1 mistake", "2 mistakes"},
                  {"de", "0 Fehler", "1 Fehler", "2 Fehler"},
                  {"fr", "0 faute", "1 faute", "2 fautes"}};
    for (const auto& f : faelle) {
        ZefHeadless h(ZEF_RUN_DIR, f.lang, false);
        EXPECT_EQ(f.null, zef_format(TXT_TAFEL_FEHLER, 0));
        EXPECT_EQ(f.eins, zef_format(TXT_TAFEL_FEHLER, 1));
        EXPECT_EQ(f.zwei, zef_format(TXT_TAFEL_FEHLER, 2));
        for (const auto& e : ZEF_EINZAHLEN)
            EXPECT_EQ(placeholders(zef_text(e[0])), placeholders(zef_text(e[1]))) << e[1] << " in " << f.lang;
    }
}

TEST(Ressourcen, EveryPictureTheCodeNamesExists)
{
    static const std::regex pic("\"(data/[^\"%]+\\.(png|jpg))\"");
    int checked = 0;
    for (const std::string& f : source_files()) {
        std::string code;
        gfw_read_file(f, code);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), pic); it != std::sregex_iterator(); ++it) {
            std::string path = std::string(ZEF_RUN_DIR) + "/" + (*it)[1].str(), found;
            EXPECT_TRUE(gfw_find_case_insensitive(path, found)) << (*it)[1] << " named in " << f;
            ++checked;
        }
    }
    RecordProperty("pictures", checked);
}

TEST(Ressourcen, AlphaBlendHasNoFringes)
{
    gfw_headless_allegro_init();
    BITMAP* dst = create_bitmap_ex(32, 3, 1);
    BITMAP* src = create_bitmap_ex(32, 3, 1);
    for (int x = 0; x < 3; ++x) reinterpret_cast<uint32_t*>(dst->line[0])[x] = 0xff0000ffu;   // blue
    uint32_t* s = reinterpret_cast<uint32_t*>(src->line[0]);
    s[0] = 0x00ffffffu;   // fully transparent white must leave blue alone
    s[1] = 0x80ff0000u;   // half red over blue
    s[2] = 0xff00ff00u;   // opaque green
    gfw_blit_alpha(src, dst, 0, 0);
    uint32_t* d = reinterpret_cast<uint32_t*>(dst->line[0]);
    EXPECT_EQ(0x0000ffu, d[0] & 0xffffffu);
    EXPECT_NEAR(128, (d[1] >> 16) & 0xff, 1);
    EXPECT_NEAR(127, d[1] & 0xff, 1);
    EXPECT_EQ(0x00ff00u, d[2] & 0xffffffu);
    destroy_bitmap(src);
    destroy_bitmap(dst);
}

}
