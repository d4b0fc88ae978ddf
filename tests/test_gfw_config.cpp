/*
 * Exercises the configuration layer end to end: the INI reader and writer, the layered gfw_config
 * store with its override file and pushed states, how GfwAppSettings resolves roots, search path,
 * colours and debug levels, the file lookup helpers, the language-file string manager, debug
 * filtering and the log file. Many tests write their fixture files into a fresh folder from
 * zef_temp_dir. gfw_config, ggfw_settings, ggfw_console and the log are process-wide, so tests
 * reset, save and restore, or close them to keep later tests independent. Round-trip checks parse,
 * serialize, parse the result again and require both serializations to be identical.
 */
#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_menu.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>
#include <fstream>
#include <sys/stat.h>

namespace {

// Creates or truncates the file and writes the bytes unchanged; binary mode keeps line breaks and
// stray bytes as given, and a failed write is not reported, so it shows only as a later failed
// expectation.
void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The outcome of gfw_read_file is not checked; callers only compare or search the text it leaves
// in s.
std::string read(const std::string& path)
{
    std::string s;
    gfw_read_file(path, s);
    return s;
}

// Section names are matched exactly: case, inner blanks, a leading '#' and non-ASCII bytes all
// count, while lines starting with ';' or '#' outside brackets are comments.
TEST(GfwIni, ExactNamesBlanksAndDecimalNumbers)
{
    GfwIniFile ini;
    ini.parse("[anna]\nb=1\n[Anna]\nb = 2\n[Anna Maria]\nb = 09\nd = 150.9\n[#x]\nb=5\n; note\n# note\n[J\xc3\xbcrgen]\nb=7\n");
    EXPECT_EQ(1, ini.get_int("anna", "b", -1));
    EXPECT_EQ(2, ini.get_int("Anna", "b", -1));
    // The stored text "09" must come back as 9, so numbers are read as decimal and not as octal.
    EXPECT_EQ(9, ini.get_int("Anna Maria", "b", -1));
    EXPECT_DOUBLE_EQ(150.9, ini.get_float("Anna Maria", "d", -1));
    EXPECT_EQ(5, ini.get_int("#x", "b", -1));
    EXPECT_EQ(7, ini.get_int("J\xc3\xbcrgen", "b", -1));
    EXPECT_EQ(std::vector<std::string>({"anna", "Anna", "Anna Maria", "#x", "J\xc3\xbcrgen"}), ini.sections());
    // A key that is absent returns the caller's default, here -1.
    EXPECT_EQ(-1, ini.get_int("Anna", "x", -1));
    GfwIniFile again;
    again.parse(ini.serialize());
    EXPECT_EQ(ini.serialize(), again.serialize());
}

// The junk is 4096 bytes from (i * 131 + 7) % 256; since 131 is odd, every 256 steps hit all byte
// values (i = 0 gives 7, i = 1 gives 138), so the parser sees every byte sixteen times. Then come
// an undecodable header, a cut-off multibyte value, an empty header, a bare '=' and an unclosed
// '['.
TEST(GfwIni, MalformedBytesNeitherHangNorCrash)
{
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    GfwIniFile ini;
    ini.parse(junk + "\n[\xff\xfe\xc3]\nk=\xe2\x82\n[]\n=\n[a");
    EXPECT_EQ("\xe2\x82", ini.get_string("\xff\xfe\xc3", "k", ""));
    int v = 0;
    EXPECT_FALSE(gfw_parse_int("abc", v));
    // Out-of-range input still counts as a number but is clamped to INT_MAX.
    EXPECT_TRUE(gfw_parse_int("99999999999999", v));
    EXPECT_EQ(2147483647, v);
}

TEST(GfwIni, AKeyOrSectionThatStartsWithAByteOrderMarkComesBack)
{
    // a mark at the very start of a file is the encoding's, so the writer must not
    // let a name's own leading mark stand there alone
    for (const std::string& text : {std::string("[]\n\xef\xbb\xbf" "d="), std::string("\xef\xbb\xbf\xef\xbb\xbf" "k = 1\n"),
                                   std::string("\xef\xbb\xbf[\xef\xbb\xbf" "Anna]\nb = 1\n")}) {
        // Each text must survive a round trip with the same serialization and the same section
        // list.
        GfwIniFile ini;
        ini.parse(text);
        GfwIniFile again;
        again.parse(ini.serialize());
        EXPECT_EQ(ini.serialize(), again.serialize());
        EXPECT_EQ(ini.sections(), again.sections());
    }
    GfwIniFile ini;
    ini.parse("[]\n\xef\xbb\xbf" "d=");
    GfwIniFile again;
    again.parse(ini.serialize());
    // The key whose name starts with the mark must still carry it after the round trip instead of
    // losing it as an encoding mark.
    EXPECT_TRUE(again.has_key("", "\xef\xbb\xbf" "d"));
}

TEST(GfwIni, ManySectionsAndLongSectionsKeepFileOrderThroughTheIndex)
{
    std::string text;
    // Sections are written in descending name order so that file order differs from name order;
    // section s<j> gets b = 2999 - j, so s2999 comes first with b = 0 and s0 is the 3000th.
    for (int i = 0; i < 3000; ++i) text += "[s" + std::to_string(2999 - i) + "]\nb = " + std::to_string(i) + "\n";
    text += "[lang]\n";
    for (int k = 0; k < 200; ++k) text += "k" + std::to_string(k) + " = " + std::to_string(k) + "\n";
    GfwIniFile ini;
    ini.parse(text);
    std::vector<std::string> s = ini.sections();
    ASSERT_EQ(3001u, s.size());
    EXPECT_EQ("s2999", s.front());
    EXPECT_EQ("s0", s[2999]);
    EXPECT_EQ("lang", s.back());
    // Samples every seventh section through the name lookup: s7 must give 2992, s14 2985, and so
    // on.
    for (int i = 0; i < 3000; i += 7) EXPECT_EQ(2999 - i, ini.get_int("s" + std::to_string(i), "b", -1));
    for (int k = 0; k < 200; ++k) EXPECT_EQ(k, ini.get_int("lang", "k" + std::to_string(k), -1));

    // changes after the parse: a value replaced in place, a key added at the end, a section removed
    ini.set("lang", "k150", "x");
    // Replacing k150 keeps its place, while the new key neu is appended; both are checked through
    // the section's entry list below.
    ini.set("lang", "neu", "y");
    ini.set("s5", "c", "z");
    ASSERT_TRUE(ini.remove_section("s1000"));
    EXPECT_FALSE(ini.has_section("s1000"));
    EXPECT_EQ("x", ini.get_string("lang", "k150", ""));
    EXPECT_EQ("z", ini.get_string("s5", "c", ""));
    EXPECT_EQ(2994, ini.get_int("s5", "b", -1));
    EXPECT_EQ(0, ini.get_int("s2999", "b", -1));
    const GfwIniFile::Section* lang = ini.section("lang");
    ASSERT_NE(nullptr, lang);
    // ini.text turns a stored key into its string; keys k0..k199 sit at indices 0..199, so index
    // 150 must still be k150.
    EXPECT_EQ("neu", ini.text(lang->entries.back().key));
    EXPECT_EQ("k150", ini.text(lang->entries[150].key));

    GfwIniFile again;
    again.parse(ini.serialize());
    EXPECT_EQ(ini.serialize(), again.serialize());
    // 3001 sections minus the removed s1000.
    EXPECT_EQ(3000u, again.sections().size());

    // gfw_parse_int64 also clamps: too small gives INT64_MIN, too large INT64_MAX, and both still
    // report success.
    int64_t v = 0;
    EXPECT_TRUE(gfw_parse_int64("4102444800", v));
    EXPECT_EQ(4102444800LL, v);
    EXPECT_TRUE(gfw_parse_int64("-99999999999999999999999", v));
    EXPECT_EQ(INT64_MIN, v);
    EXPECT_TRUE(gfw_parse_int64("99999999999999999999999", v));
    EXPECT_EQ(INT64_MAX, v);
}

TEST(GfwIni, ARepeatedSectionKeepsItsFirstPlaceAndKeysAndIsLogged)
{
    // [a] and [b] each appear twice; a repeated header keeps the first place, and keys under the
    // repeat are dropped (m stays missing, k stays 1).
    const std::string text = "[a]\nk = 1\n[b]\nk = 2\n[a]\nk = 3\nm = 4\n[c]\nk = 5\n[b]\n";
    GfwIniFile ini;
    ini.parse(text);
    EXPECT_EQ(std::vector<std::string>({"a", "b", "c"}), ini.sections());
    EXPECT_EQ(1, ini.get_int("a", "k", -1));
    EXPECT_EQ(-1, ini.get_int("a", "m", -1));
    EXPECT_EQ(5, ini.get_int("c", "k", -1));
    // All five headers are counted, the two repeats separately, and first_repeated names the first
    // repeated section.
    EXPECT_EQ(5, ini.stats().header_lines);
    EXPECT_EQ(2, ini.stats().repeated_sections);
    EXPECT_EQ("a", ini.stats().first_repeated);

    std::string dir = zef_temp_dir("dup");
    write(dir + "d.ini", text);
    // Clearing the console first means only lines logged by this load are searched for the section
    // name.
    ggfw_console.clear();
    GfwIniFile file;
    ASSERT_TRUE(file.load(dir + "d.ini"));
    EXPECT_EQ(1, file.get_int("a", "k", -1));
    bool logged = false;
    for (const auto& l : ggfw_console) logged = logged || l.text.find("[a]") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(GfwIni, FailedWriteKeepsTheOldFile)
{
    std::string dir = zef_temp_dir("ini");
    GfwIniFile ini;
    ini.set("a", "b", "1");
    // The first save creates x.ini; its text is kept to prove that the failing saves below leave
    // it unchanged.
    ASSERT_TRUE(ini.save(dir + "x.ini"));
    std::string before = read(dir + "x.ini");
    ini.set("a", "b", "2");
    // a folder in the way of the temporary file's rename
    mkdir((dir + "y.ini").c_str(), 0755);
    std::string err;
    // With a folder at the target path the save fails and fills the error text.
    EXPECT_FALSE(ini.save(dir + "y.ini", &err));
    EXPECT_FALSE(err.empty());
    // A missing parent folder also makes the save fail.
    EXPECT_FALSE(ini.save(dir + "missing/x.ini"));
    EXPECT_EQ(before, read(dir + "x.ini"));
    // Clears temporary files the failed saves may have left in the folder.
    gfw_remove_stale_temp_files(dir);
}

TEST(GfwConfig, OverrideIsReadFirstAndTakesTheWrites)
{
    std::string dir = zef_temp_dir("cfg");
    write(dir + "prog.ini", "[s]\na = prog\nb = prog\n");
    write(dir + "user.ini", "[s]\na = user\n");
    gfw_config::reset();
    gfw_config::set_config_file(dir + "prog.ini");
    gfw_config::override_config_file(dir + "user.ini");
    // The override file is asked first; b is absent there and falls through to the program file.
    EXPECT_EQ("user", gfw_config::get_string("s", "a", ""));
    EXPECT_EQ("prog", gfw_config::get_string("s", "b", ""));
    gfw_config::set_int("s", "c", 3);
    // The pushed state keeps both file choices and the pending write of c, so the switch to
    // other.ini below is undone by the pop.
    gfw_config::push_config_state();
    gfw_config::set_config_file(dir + "other.ini");
    gfw_config::override_config_file("");
    EXPECT_EQ("", gfw_config::get_string("s", "a", ""));
    gfw_config::pop_config_state();
    EXPECT_EQ("user", gfw_config::get_string("s", "a", ""));
    gfw_config::override_config_file("");   // writes the override
    // The write of c lands only in the override file, never in the program file.
    EXPECT_NE(std::string::npos, read(dir + "user.ini").find("c = 3"));
    EXPECT_EQ(std::string::npos, read(dir + "prog.ini").find("c = 3"));
    gfw_config::reset();
}

TEST(GfwSettings, RootsAndSearchPath)
{
    std::string dir = zef_temp_dir("set");
    // XDG_DATA_HOME is pointed into the temp folder, so the '*' in usr_root_dir resolves to dir +
    // "xdg".
    setenv("XDG_DATA_HOME", (dir + "xdg").c_str(), 1);
    gfw_config::reset();
    write(dir + "a.ini", "[gfwk]\nusr_root_dir = */Zw/\nback_color = 1 2\nbutton_color = 1 2 3\n");
    gfw_config::set_config_file(dir + "a.ini");
    GfwAppSettings s;
    s.init("ZifferZwerg", "zef");
    EXPECT_EQ(dir + "xdg/Zw/", s.user_root);
    EXPECT_EQ(s.user_root, s.all_users_root);
    ASSERT_EQ(3u, s.search_path.size());   // same root twice gives no all-users entry
    // Search order: development data, user data, then the data folder next to the executable.
    EXPECT_EQ(dir + "xdg/Zw/devd/", s.search_path[0]);
    EXPECT_EQ(dir + "xdg/Zw/data/", s.search_path[1]);
    EXPECT_EQ(s.exe_dir + "data/", s.search_path[2]);
    EXPECT_EQ(dir + "xdg/Zw/zef.log", s.log_file_path);
    EXPECT_EQ(gcn::Color(10, 130, 20, 255), s.back_color);   // two numbers leave the default
    EXPECT_EQ(gcn::Color(1, 2, 3, 255), s.button_color);

    // the first three of four numbers are taken, as the library's reader does
    write(dir + "a4.ini", "[gfwk]\nusr_root_dir = */Zw/\nback_color = 4 5 6 7\nbutton_color = 8 9 10 x\n");
    gfw_config::set_config_file(dir + "a4.ini");
    GfwAppSettings s4;
    s4.init("ZifferZwerg", "zef");
    EXPECT_EQ(gcn::Color(4, 5, 6, 255), s4.back_color);
    EXPECT_EQ(gcn::Color(8, 9, 10, 255), s4.button_color);

    // The root is normalised, so r/../r2/ becomes r2/; an empty dev_data_dir removes the
    // development entry and leaves two.
    write(dir + "b.ini", "[gfwk]\nusr_root_dir = " + dir + "r/../r2/\ndev_data_dir =\n");
    gfw_config::set_config_file(dir + "b.ini");
    GfwAppSettings t;
    t.init("ZifferZwerg", "zef");
    EXPECT_EQ(dir + "r2/", t.user_root);
    ASSERT_EQ(2u, t.search_path.size());
    EXPECT_EQ(dir + "r2/data/", t.search_path[0]);

    write(dir + "c.ini", "[gfwk]\nusr_root_dir =\n");
    gfw_config::set_config_file(dir + "c.ini");
    GfwAppSettings u;
    u.init("ZifferZwerg", "zef");
    // An empty usr_root_dir falls back to the XDG data folder itself.
    EXPECT_EQ(dir + "xdg/", u.user_root);
    gfw_config::reset();
    // Ends with no log open, so later log tests start from a known state.
    gfw_log_close();
}

TEST(GfwSettings, FindFileAndMakeDirs)
{
    std::string dir = zef_temp_dir("find");
    // gfw_find_file reads the global search path, so the settings are saved here and restored at
    // the end.
    GfwAppSettings saved = ggfw_settings;
    ggfw_settings.search_path = {dir + "dev/", dir + "usr/", dir + "app/"};
    gfw_make_dirs(dir + "dev/");
    gfw_make_dirs(dir + "usr/sub/deeper/");
    // Only the part up to the last '/' is created, so app/ is made but not_made is not.
    gfw_make_dirs(dir + "app/not_made");
    EXPECT_TRUE(gfw_is_dir(dir + "usr/sub/deeper"));
    EXPECT_FALSE(gfw_exists(dir + "app/not_made"));
    write(dir + "usr/x.txt", "u");
    write(dir + "dev/x.txt", "d");
    std::string name = "x.txt";
    // The name is replaced in place by the first match along the search path.
    gfw_find_file(name);
    EXPECT_EQ(dir + "dev/x.txt", name);   // the development folder hides the others
    name = "none.txt";
    EXPECT_THROW(gfw_find_file(name), GfwException);
    // When nothing matches, the call throws and leaves the name empty.
    EXPECT_EQ("", name);
    write(dir + "file", "f");
    // A file standing where a folder is needed makes gfw_make_dirs throw.
    EXPECT_THROW(gfw_make_dirs(dir + "file/sub/"), GfwException);
    ggfw_settings = saved;
}

TEST(GfwPlatform, CaseInsensitivePictureLookup)
{
    std::string dir = zef_temp_dir("case");
    gfw_make_dirs(dir + "data/seil/");
    write(dir + "data/seil/Monster_0.png", "x");
    std::string found;
    // Every path part is compared without regard to case, and found receives the spelling on disk.
    EXPECT_TRUE(gfw_find_case_insensitive(dir + "data/Seil/monster_0.png", found));
    EXPECT_EQ(dir + "data/seil/Monster_0.png", found);
    EXPECT_FALSE(gfw_find_case_insensitive(dir + "data/Seil/monster_1.png", found));
}

TEST(GfwStrings, LanguageFileGrammar)
{
    int n;
    std::string t;
    // A line is a number, one separator character and the text; a backslash in the text becomes a
    // line break.
    EXPECT_TRUE(gfw_parse_text_line("5 two\\lines", n, t));
    EXPECT_EQ(5, n);
    EXPECT_EQ("two\nlines", t);
    EXPECT_TRUE(gfw_parse_text_line("7  word", n, t));
    // Only the first blank is the separator; the second belongs to the text.
    EXPECT_EQ(" word", t);
    // A leading '#' marks a comment, but leading blanks before the number are allowed.
    EXPECT_FALSE(gfw_parse_text_line("#8 comment", n, t));
    EXPECT_TRUE(gfw_parse_text_line("  8 comment", n, t));
    EXPECT_EQ(8, n);
    // A number with no text, and an empty line, are rejected.
    EXPECT_FALSE(gfw_parse_text_line("9", n, t));
    EXPECT_FALSE(gfw_parse_text_line("", n, t));
    EXPECT_TRUE(gfw_parse_text_line("x text", n, t));   // like atoi: no digits read as 0
    EXPECT_EQ(0, n);
    EXPECT_EQ(" text", t);

    std::string dir = zef_temp_dir("lang");
    // Id 1 appears twice and the later line wins; the '#' line and the blank line are skipped, and
    // a tab works as separator.
    write(dir + "zef.xx.txt", "1 first\n1 second\n# 2 no\n\n3\ttab\n");
    GfwStringMgr mgr;
    // Asking for a text before any file is loaded throws.
    EXPECT_THROW(mgr.getString(1), GfwException);
    mgr.load_file(dir + "zef.xx.txt");
    EXPECT_STREQ("second", mgr.getString(1));
    EXPECT_STREQ("tab", mgr.getString(3));
    EXPECT_THROW(mgr.getString(2), GfwException);
    EXPECT_THROW(mgr.load_file(dir + "none.txt"), GfwException);

    // 1023 characters of a line are used, the 1024th is dropped, the rest is a line of its own
    std::string lang = "5 " + std::string(1021, 'x') + "Y6 rest\n7 " + std::string(1021, 'z') + "\n8 after\n";
    // "5 " plus 1021 x makes 1023 characters, so the Y is the dropped 1024th and "6 rest" becomes
    // a line of its own.
    write(dir + "zef.yy.txt", lang);
    GfwStringMgr lang_mgr;
    lang_mgr.load_file(dir + "zef.yy.txt");
    EXPECT_EQ(std::string(1021, 'x'), lang_mgr.getString(5));
    EXPECT_STREQ("rest", lang_mgr.getString(6));
    EXPECT_EQ(std::string(1021, 'z'), lang_mgr.getString(7));   // exactly 1023 with its line break
    EXPECT_STREQ("after", lang_mgr.getString(8));
}

TEST(GfwStrings, UserIniLanguageOverridesLangIni)
{
    // Starts the program headless with language de; the German text of id 120 shows the string
    // manager loaded that language's file.
    ZefHeadless h(ZEF_RUN_DIR, "de", false);
    EXPECT_EQ("de", ggfw_settings.language);
    EXPECT_STREQ("Bild gespeichert:", ggfw_string_mgr.getString(120));
}

TEST(GfwDebug, FilterByLevelAndCategory)
{
    GfwAppSettings saved = ggfw_settings;
    // Level 1 and category 1 here, category 4 below: the level must not exceed debug_level, type 0
    // passes in every case, and in the cases shown a nonzero type passes only when it equals
    // debug_ltype.
    ggfw_settings.debug_level = 1;
    ggfw_settings.debug_ltype = 1;
    EXPECT_TRUE(gfw_debug_passes(0, 0));
    EXPECT_TRUE(gfw_debug_passes(1, 1));
    EXPECT_TRUE(gfw_debug_passes(0, 1));
    EXPECT_FALSE(gfw_debug_passes(2, 1));
    EXPECT_FALSE(gfw_debug_passes(1, 4));
    ggfw_settings.debug_ltype = 4;
    EXPECT_FALSE(gfw_debug_passes(0, 1));
    EXPECT_TRUE(gfw_debug_passes(1, 4));
    EXPECT_TRUE(gfw_debug_passes(0, 0));
    ggfw_settings = saved;
}

TEST(GfwDebug, DebugLevelNeedsDebugEnable)
{
    std::string dir = zef_temp_dir("dbg");
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    gfw_make_dirs(dir + "ZifferZwerg/");
    // user.ini lives under the application folder inside the XDG data home; without debug_enable
    // the stored level 5 is ignored and the level stays 1.
    write(dir + "ZifferZwerg/user.ini", "[gfwk_debug]\ndebug_level = 5\ndebug_ltype = 7\n");
    gfw_config::reset();
    GfwAppSettings s;
    s.init("ZifferZwerg", "zef");
    EXPECT_EQ(1, s.debug_level);
    write(dir + "ZifferZwerg/user.ini", "[gfwk_debug]\ndebug_enable = 1\ndebug_level = 5\ndebug_ltype = 7\n");
    // A fresh settings object reads the rewritten file, in which debug_enable = 1 lets both stored
    // values through.
    GfwAppSettings t;
    t.init("ZifferZwerg", "zef");
    EXPECT_EQ(5, t.debug_level);
    EXPECT_EQ(7, t.debug_ltype);
    gfw_config::reset();
    gfw_log_close();
}

TEST(GfwDebug, ErrorIsLoggedAndThrown)
{
    std::string dir = zef_temp_dir("err");
    gfw_log_open(dir + "zef.log");
    try {
        // The message is formatted printf-style, written to the log followed by an empty line, and
        // thrown as GfwException.
        gfw_error("can't find file %s", "x.png");
        // Reached only if gfw_error returns instead of throwing.
        FAIL();
    } catch (const GfwException& e) {
        EXPECT_STREQ("can't find file x.png", e.what());
    }
    EXPECT_NE(std::string::npos, read(dir + "zef.log").find("can't find file x.png\n\n"));
    gfw_log_close();
}

TEST(GfwDebug, TheLogOpensWhenToldAndKeepsThePreviousRun)
{
    std::string dir = zef_temp_dir("log");
    gfw_log_close();
    // Without an open log no file is created; the line is kept and written once the log opens.
    gfw_debug(0, 0, "before the log is opened");
    EXPECT_FALSE(gfw_exists(dir + "zef.log"));
    gfw_log_open(dir + "zef.log");
    gfw_debug(0, 0, "first run");
    EXPECT_NE(std::string::npos, read(dir + "zef.log").find("before the log is opened"));
    // Opening again moves the previous run's log to zef.log.1 and starts a new zef.log.
    gfw_log_open(dir + "zef.log");   // the next start
    gfw_debug(0, 0, "second run");
    EXPECT_NE(std::string::npos, read(dir + "zef.log.1").find("first run"));
    EXPECT_EQ(std::string::npos, read(dir + "zef.log").find("first run"));
    EXPECT_NE(std::string::npos, read(dir + "zef.log").find("second run"));
    gfw_log_close();
}

}

// Hostile values in the user's settings through the real start-up: each gives a log
// line naming the setting and a sane value, never an abort, an overflow, or no texts.
TEST(GfwSettings, HostileUserValuesFallBackOrAreClampedWithALogLine)
{
    // One start-up case: the user settings text, the setting the log must name, and the expected
    // width, height, renderer, language, error timeout and screenshot name, whose defaults are
    // those of an untouched start.
    struct Fall {
        std::string ini;
        std::string log;   // the setting the log line names; "" for a sound value
        int breite = 800, hoehe = 600;
        std::string render = "dx", sprache = "en";
        int err_hundertstel = 900;
        std::string bild = "zef_0002.png";
    };
    const std::string mb(1 << 20, 'x');
    // Resolutions from 320x240 up to 7680x4320 are accepted and one step beyond either end is not;
    // the language with an embedded zero uses an explicit length of 24 bytes so the bytes after it
    // stay in the text; counter 99999998 gives the name zef_99999999.png, counter INT_MAX gives
    // zef_0001.png, and console_err_timeout is clamped to 8640000 above and 300 below.
    const Fall faelle[] = {
        {"[gfwk]\nresolution = 1024x768\n", "resolution"},
        {"[gfwk]\nresolution = 100000 100000\n", "resolution"},
        {"[gfwk]\nresolution = 319 240\n", "resolution"},
        {"[gfwk]\nresolution = 320 240\n", "", 320, 240},
        {"[gfwk]\nresolution = 7680 4320\n", "", 7680, 4320},
        {"[gfwk]\nresolution = 7680 4321\n", "resolution"},
        {"[gfwk]\nrender = opengl\n", "render"},
        {"[gfwk]\nrender = agl\n", "", 800, 600, "agl"},
        {"[system]\nlanguage = xx\n", "language"},
        {"[system]\nlanguage = " + mb + "\n", "language"},
        {std::string("[system]\nlanguage = d\0e\n", 24), "language"},
        {"[system]\nlanguage = ../data/zef.de\n", "language"},
        {"[system]\nlanguage = de\n", "", 800, 600, "dx", "de"},
        {"[screenshots]\ncounter = 2147483647\n", "counter", 800, 600, "dx", "en", 900, "zef_0001.png"},
        {"[screenshots]\ncounter = 99999998\n", "", 800, 600, "dx", "en", 900, "zef_99999999.png"},
        {"[gfwk_debug]\nconsole_err_timeout = 2147483647\n", "console_err_timeout", 800, 600, "dx", "en", 8640000},
        {"[gfwk_debug]\nconsole_err_timeout = -2147483648\n", "console_err_timeout", 800, 600, "dx", "en", 300},
        {"[gfwk_debug]\nconsole_show = 2\nloop_y = -2147483648\n", "loop_y"},
        {"[gfwk]\nmsg_show_timeout = 2147483647\nmsg_num_lines = -1\n", "msg_show_timeout"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ini.substr(0, 60));
        ZefHeadless h(ZEF_RUN_DIR, "en", true, f.ini);
        h.frames(2);
        // Reads the display choice with zef.ini as the config file, then restores the state the
        // program left.
        gfw_config::push_config_state();
        gfw_config::set_config_file("zef.ini");
        const GfwDisplayChoice c = gfw_display_choice();
        gfw_config::pop_config_state();
        EXPECT_EQ(f.breite, c.width);
        EXPECT_EQ(f.hoehe, c.height);
        EXPECT_EQ(f.render, c.render);
        EXPECT_EQ(f.sprache, ggfw_settings.language);
        EXPECT_EQ(f.err_hundertstel, h.loop->console_err_timeout);
        // Takes a screenshot and compares the file name it returns.
        EXPECT_EQ(f.bild, gfw_take_screenshot());
        std::string log;
        for (const auto& l : ggfw_console) log += l.text + "\n";
        // A named setting must produce "] name = "; for sound values no "setting [" line may
        // appear at all.
        const size_t stelle = log.find(f.log.empty() ? "setting [" : "] " + f.log + " = ");
        EXPECT_EQ(f.log.empty(), stelle == std::string::npos) << log;
    }
}

TEST(GfwPlatform, CalendarDatesOnlyFrom1970To9999)
{
    struct Fall {
        int64_t s;
        bool ok;
        int tag, monat, jahr;
    };
    // Zero and the upper bound are accepted; -1, one second past the bound and INT64_MAX must be
    // rejected.
    const Fall faelle[] = {{0, true, 1, 1, 1970},           {-1, false, 0, 0, 0},
                           {1765000000, true, 6, 12, 2025}, {INT64_C(253402300799), true, 31, 12, 9999},
                           {INT64_C(253402300800), false, 0, 0, 0}, {INT64_MAX, false, 0, 0, 0}};
    for (const Fall& f : faelle) {
        int tag = 0, monat = 0, jahr = 0;
        EXPECT_EQ(f.ok, gfw_calendar_date(f.s, tag, monat, jahr)) << f.s;
        if (f.ok) {
            EXPECT_EQ(std::make_tuple(f.tag, f.monat, f.jahr), std::make_tuple(tag, monat, jahr)) << f.s;
        }
    }
}

TEST(GfwIni, HeadersAfterBlanksOrAMarkNeverFillTheIndexOfNames)
{
    // these once left no free place in the index and the reader never returned
    for (const char* vor : {" ", "\t", "\xEF\xBB\xBF"}) {
        std::string text = std::string(vor) + "[s0]\nk=0\n";
        // Each later header is indented by one blank, and i % 20 reuses 20 names across 40
        // headers, so repeats must be merged; s19 keeps k = 19 from its first header, and the
        // repeat at i = 39 is dropped.
        for (int i = 1; i < 40; ++i) text += " [s" + std::to_string(i % 20) + "]\nk=" + std::to_string(i) + "\n";
        GfwIniFile ini;
        ini.parse(text);
        // The first byte of the prefix is printed as a number to tell the three cases apart.
        EXPECT_EQ(20u, ini.all_sections().size()) << static_cast<int>(vor[0]);
        EXPECT_EQ(19, ini.get_int("s19", "k", -1));
    }
}
