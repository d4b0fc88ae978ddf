#include "gfw_error.h"

#include "gfw_platform.h"
#include "gfw_settings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

std::deque<GfwConsoleLine> ggfw_console;

namespace {
FILE_mptr log_file;
std::string log_path;
bool assert_throws = false;
}

void gfw_log_open(const std::string& path)
{
    log_file.release();
    log_path = path;
}

void gfw_log_close()
{
    log_file.release();
    log_path.clear();
}

void gfw_assert_throws(bool on) { assert_throws = on; }

uint32_t gfw_hundredths()
{
    return static_cast<uint32_t>(gfw_time_ms() / 10);
}

bool gfw_debug_passes(int level, int category)
{
    if (level == 0 && category == 0) return true;
    return level <= ggfw_settings.debug_level && (category & ggfw_settings.debug_ltype) != 0;
}

static void write_log(const std::string& text)
{
    if (log_path.empty()) return;   // nothing is kept before the settings know the user folder
    if (!log_file.get()) {
        size_t slash = log_path.rfind('/');
        if (slash != std::string::npos) {
            try { gfw_make_dirs(log_path.substr(0, slash + 1)); } catch (const GfwException&) { return; }
        }
        log_file.reset(fopen(log_path.c_str(), "w"));
        if (!log_file.get()) return;
    }
    fputs(text.c_str(), log_file.get());
    fflush(log_file.get());
}

static void vdebug(int level, int category, const char* format, va_list ap)
{
    if (!gfw_debug_passes(level, category)) return;
    char msg[1024];
    vsnprintf(msg, sizeof msg, format, ap);
    write_log(ggfw_settings.short_name + " " + msg + "\n");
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
    if (assert_throws) throw std::logic_error(msg);
    if (gfw_message_box_hook) gfw_message_box_hook(msg);
    else fprintf(stderr, "%s\n", msg);
    abort();
}
