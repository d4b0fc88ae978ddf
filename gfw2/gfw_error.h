#ifndef GFW_ERROR_H
#define GFW_ERROR_H

#include <cstdint>
#include <deque>
#include <exception>
#include <string>

class GfwException : public std::exception {
public:
    explicit GfwException(const std::string& msg) : message(msg) {}
    ~GfwException() override = default;
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

struct GfwConsoleLine {
    std::string text;
    uint32_t time;      // hundredths of a second, real time
    bool highlight;     // framework warnings (level <= 1, category 1)
};

extern std::deque<GfwConsoleLine> ggfw_console;

[[noreturn]] void gfw_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void gfw_assert_fail(const char* file, int line, const char* expression);
void gfw_debug(int level, int category, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool gfw_debug_passes(int level, int category);
// A value from a file as a log line may quote it: short, and without control characters.
std::string gfw_log_text(const std::string& value);
uint32_t gfw_hundredths();

// Log file handling. The log is opened only once the program may write to the user
// folder (a second copy that is refused writes nothing); lines logged before wait in
// memory. Opening keeps the previous run's log as path + ".1".
void gfw_log_open(const std::string& path);
void gfw_log_close();

// Every store of the player's progress or settings reports here. The first failure
// of a file is told to the person at the screen, once, by the game loop; when a store
// of that file succeeds again, its next failure is told again.
void gfw_store_result(const std::string& path, bool ok);
// True once when a failure is to be told; reading it clears it.
bool gfw_take_store_failure_notice();
// Tests replace the abort of gfw_assert_fail by a throw.
void gfw_assert_throws(bool on);

#define GFW_ASSERT(expr) ((expr) ? (void)0 : gfw_assert_fail(__FILE__, __LINE__, #expr))

#endif
