/*
 * Logging, error reporting and assertion failure for the framework. gfw_debug filters a message by
 * level and category, writes it to the log file (or keeps it in memory until a log path is set)
 * and appends it to ggfw_console for the on-screen console. gfw_error and gfw_assert_fail log
 * through the same path before throwing or aborting. The store functions keep a set of failing
 * paths and a one-shot flag that a reader clears.
 */
#include "gfw_error.h"

#include "gfw_platform.h"
#include "gfw_settings.h"

#include <cstdarg>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

std::deque<GfwConsoleLine> ggfw_console;

namespace {
FILE_mptr log_file;
std::string log_path;
std::deque<std::string> pending_lines;   // logged before the log file was opened
const size_t MAX_PENDING_LINES = 1000;
bool assert_throws = false;
std::set<std::string> failing_stores;
bool store_notice_due = false;
}

void gfw_log_open(const std::string& path)
{
    log_file.release();
    log_path = path;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        // A folder that cannot be made is ignored here; fopen below then fails and the log stays
        // closed.
        try { gfw_make_dirs(path.substr(0, slash + 1)); } catch (const GfwException&) {}
    }
    // the log of a run that went wrong must survive the next start
    if (gfw_exists(path)) rename(path.c_str(), (path + ".1").c_str());
    log_file.reset(fopen(path.c_str(), "w"));
    if (!log_file.get()) return;
    // Lines kept while no path was set are written first, in the order they were logged.
    for (const std::string& line : pending_lines) fputs(line.c_str(), log_file.get());
    pending_lines.clear();
    fflush(log_file.get());
}

void gfw_log_close()
{
    log_file.release();
    log_path.clear();
}

void gfw_store_result(const std::string& path, bool ok)
{
    if (ok) {
        failing_stores.erase(path);
        return;
    }
    // insert() reports a path as new only on its first failure, so repeated failures of one file
    // raise the notice once.
    if (failing_stores.insert(path).second) store_notice_due = true;
}

bool gfw_take_store_failure_notice()
{
    bool due = store_notice_due;
    store_notice_due = false;
    return due;
}

void gfw_assert_throws(bool on) { assert_throws = on; }

std::string gfw_log_text(const std::string& value)
{
    // Example: a 50-character value keeps its first 40 characters, with tabs, newlines and DEL
    // turned into '?', followed by "...".
    std::string out = value.substr(0, 40);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    if (value.size() > out.size()) out += "...";
    return out;
}

uint32_t gfw_hundredths()
{
    return static_cast<uint32_t>(gfw_time_ms() / 10);
}

bool gfw_debug_passes(int level, int category)
{
    // Level 0 with category 0 passes whatever the settings; gfw_error logs this way.
    if (level == 0 && category == 0) return true;
    return level <= ggfw_settings.debug_level && (category & ggfw_settings.debug_ltype) != 0;
}

static void write_log(const std::string& text)
{
    if (log_path.empty()) {
        // Before gfw_log_open, and again after gfw_log_close clears the path, lines wait in
        // memory; past 1000 the newer ones are dropped.
        if (pending_lines.size() < MAX_PENDING_LINES) pending_lines.push_back(text);
        return;
    }
    if (!log_file.get()) return;   // the file could not be opened: the game goes on without it
    fputs(text.c_str(), log_file.get());
    fflush(log_file.get());
}

static void vdebug(int level, int category, const char* format, va_list ap)
{
    if (!gfw_debug_passes(level, category)) return;
    char msg[1024];
    vsnprintf(msg, sizeof msg, format, ap);
    write_log(ggfw_settings.short_name + " " + msg + "\n");
    // The console line keeps vsnprintf's cut at 1023 characters and has no short-name prefix.
    ggfw_console.push_back({msg, gfw_hundredths(), level <= 1 && category == 1});
}

void gfw_debug(int level, int category, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    vdebug(level, category, format, ap);
    va_end(ap);
}

void gfw_error(const char* format, ...)
{
    char msg[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(msg, sizeof msg, format, ap);
    va_end(ap);
    gfw_debug(0, 0, "%s\n", msg);
    throw GfwException(msg);
}

void (*gfw_message_box_hook)(const char*) = nullptr;

void gfw_assert_fail(const char* file, int line, const char* expression)
{
    char msg[1028];
    snprintf(msg, sizeof msg, "%s:%d %s", file, line, expression);
    gfw_debug(0, 0, "assertion: %s", msg);
    // With assert_throws set, no message is shown and abort is not reached.
    if (assert_throws) throw std::logic_error(msg);
    if (gfw_message_box_hook) gfw_message_box_hook(msg);
    else fprintf(stderr, "%s\n", msg);
    abort();
}
