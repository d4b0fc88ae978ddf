/*
 * Wraps the POSIX calls the game needs for clocks, paths, files, ending from outside and waking
 * the game thread. The millisecond and calendar clocks read the system unless the test hooks have
 * set clock_driven or fixed_time_s, whose values are then returned instead. Whole-file stores
 * write a temporary file beside the target, and gfw_commit_file syncs it and renames it over the
 * target. Every store counts itself in stores_running, so both ways of ending from outside wait
 * briefly for stores in progress before _exit. gfw_wake_signal bumps a counter and posts a
 * semaphore that gfw_wake_wait sleeps on, so a waiter compares counts rather than relying on posts
 * alone.
 */
#include "gfw_platform.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
bool clock_driven = false;
long driven_ms = 0;
// A negative value means the calendar clock is not fixed.
int64_t fixed_time_s = -1;

int64_t mono_ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}
// Set during static initialisation, so gfw_clock_ms counts from roughly program start.
const int64_t start_ns = mono_ns();
}

long gfw_clock_ms()
{
    if (clock_driven) return driven_ms;
    return static_cast<long>((mono_ns() - start_ns) / 1000000LL);
}

void gfw_clock_drive(bool on) { clock_driven = on; }
void gfw_clock_set_ms(long ms) { driven_ms = ms; }
void gfw_clock_advance_ms(long ms) { driven_ms += ms; }
void gfw_time_set_s(int64_t s) { fixed_time_s = s; }

bool gfw_calendar_date(int64_t s, int& day, int& month, int& year)
{
    // 253402300799 is the last second of 9999
    if (s < 0 || s > INT64_C(253402300799)) return false;
    time_t t = static_cast<time_t>(s);
    struct tm d;
    if (!gmtime_r(&t, &d)) return false;
    day = d.tm_mday;
    month = d.tm_mon + 1;
    year = d.tm_year + 1900;
    return true;
}

int64_t gfw_time_s()
{
    if (fixed_time_s >= 0) return fixed_time_s;
    return static_cast<int64_t>(time(nullptr));
}

int64_t gfw_time_ms()
{
    // The remainder of the driven milliseconds lets stamps move within the fixed second; for
    // example, driven_ms 2345 adds 345.
    if (fixed_time_s >= 0) return fixed_time_s * 1000 + (clock_driven ? driven_ms % 1000 : 0);
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int64_t gfw_perf_counter() { return mono_ns(); }

void gfw_sleep_ms(int ms)
{
    if (ms <= 0) return;
    // Example: 1500 ms becomes {1 s, 500000000 ns}; nanosleep writes the time left back into ts,
    // so an interrupted sleep resumes for the remainder only.
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
}

static std::string with_slash(std::string s)
{
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

std::string gfw_xdg_data_home()
{
    const char* x = getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; otherwise the path is built from HOME, or /tmp when
    // HOME is unset or empty.
    if (x && *x == '/') return with_slash(x);
    const char* home = getenv("HOME");
    return with_slash(std::string(home && *home ? home : "/tmp") + "/.local/share");
}

static std::string executable_path()
{
    char buf[PATH_MAX];
    // readlink does not add a terminating NUL, so the string is built from the returned length n.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string gfw_executable_dir()
{
    std::string p = executable_path();
    if (p.empty()) return gfw_current_dir();
    // Keeping rfind('/') + 1 characters keeps the trailing slash.
    return p.substr(0, p.rfind('/') + 1);
}

std::string gfw_program_files_dir()
{
    std::string exe = executable_path();
    std::string dir = gfw_executable_dir();
    if (exe.empty() || gfw_is_dir(dir + "data")) return dir;
    // Example: an executable at /usr/bin/game gives /usr/bin/../share/game/, canonicalized to
    // /usr/share/game/.
    std::string shared = gfw_canonicalize(dir + "../share/" + exe.substr(exe.rfind('/') + 1) + "/");
    return gfw_is_dir(shared) ? shared : dir;
}

bool gfw_change_dir(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string gfw_current_dir()
{
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf)) return "/";
    return with_slash(buf);
}

// Works on the text alone: symlinks are not resolved, and ".." at the root stays at the root.
std::string gfw_canonicalize(const std::string& path)
{
    std::string full = (!path.empty() && path[0] == '/') ? path : gfw_current_dir() + path;
    bool trailing = !full.empty() && full.back() == '/';
    std::vector<std::string> parts;
    size_t i = 0;
    // Using <= lets the last piece after the final slash be processed; when full ends in '/', that
    // piece is empty and skipped.
    while (i <= full.size()) {
        size_t j = full.find('/', i);
        if (j == std::string::npos) j = full.size();
        std::string part = full.substr(i, j - i);
        if (part == "..") { if (!parts.empty()) parts.pop_back(); }
        else if (!part.empty() && part != ".") parts.push_back(part);
        i = j + 1;
    }
    std::string out;
    for (auto& p : parts) out += "/" + p;
    if (out.empty()) out = "/";
    else if (trailing) out += "/";
    return out;
}

bool gfw_exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool gfw_is_dir(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool gfw_is_file(const std::string& path)
{
    struct stat st;
    // Anything that exists and is not a directory counts as a file.
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool gfw_mkdir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0; }
bool gfw_remove(const std::string& path) { return unlink(path.c_str()) == 0; }

std::vector<std::string> gfw_list_dir(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    closedir(d);
    return names;
}

bool gfw_read_file(const std::string& path, std::string& out)
{
    out.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    // room for the whole file at once: a large file is not copied again each time the text grows
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // On a read error the result is false, but out keeps what was read before the error.
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

std::string gfw_file_identity(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

static bool write_all(int fd, const char* p, size_t n)
{
    // write may write less than asked or be interrupted, so the loop continues from where it
    // stopped and retries on EINTR.
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

namespace {
// Files being written right now, by any thread; an end from outside waits for them.
std::atomic<int> stores_running{0};

// Counts a store for the lifetime of the object, including an early return.
struct StoreRunning {
    StoreRunning() { ++stores_running; }
    ~StoreRunning() { --stores_running; }
};

void wait_for_stores(int max_ms)
{
    // Polls every 5 ms until no store is running or about max_ms have passed.
    for (int t = 0; t < max_ms && stores_running.load() > 0; t += 5) gfw_sleep_ms(5);
}
}

bool gfw_write_file_atomic(const std::string& path, const std::string& data, std::string* error)
{
    StoreRunning running;
    // The temporary file sits beside the target, so the later rename stays within one file system;
    // mkstemp replaces the XXXXXX.
    std::string tmpl = path + ".tmpXXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + path + ": " + strerror(errno);
        return false;
    };
    int fd = mkstemp(name.data());
    if (fd < 0) return fail("cannot create a temporary file for");
    // mkstemp creates the file with mode 0600; this widens it to the usual 0644.
    fchmod(fd, 0644);
    bool ok = write_all(fd, data.data(), data.size());
    // errno is saved because close and unlink may overwrite the cause of the failure before fail
    // reports it.
    int saved = errno;
    if (close(fd) != 0 && ok) { ok = false; saved = errno; }
    if (!ok) {
        unlink(name.data());
        errno = saved;
        return fail("cannot write");
    }
    return gfw_commit_file(name.data(), path, error);
}

bool gfw_commit_file(const std::string& tmp, const std::string& path, std::string* error)
{
    StoreRunning running;
    size_t slash = path.rfind('/');
    // The folder keeps its trailing slash; a bare name is taken to be in ".".
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    auto fail = [&](const char* what) {
        int saved = errno;
        unlink(tmp.c_str());
        if (error) *error = std::string(what) + " " + path + ": " + strerror(saved);
        return false;
    };
    // a full disk may show only here, when the cached blocks go to the disk
    int fd = open(tmp.c_str(), O_RDONLY);
    if (fd < 0) return fail("cannot write");
    bool ok = fsync(fd) == 0;
    int saved = errno;
    close(fd);
    errno = saved;
    if (!ok) return fail("cannot write");
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one.
    if (rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace");
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        // Syncing the folder makes the rename itself durable; a failure here is not reported.
        fsync(dfd);
        close(dfd);
    }
    return true;
}

bool gfw_append_file(const std::string& path, const std::string& text, std::string* error)
{
    StoreRunning running;
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + path + ": " + strerror(errno);
        return false;
    };
    int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot open");
    std::string out;
    struct stat st;
    char last = '\n';
    // An empty file, or a last byte that cannot be read, counts as already ending in a line feed.
    if (fstat(fd, &st) == 0 && st.st_size > 0 && pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
    const std::string* data = &text;
    if (last != '\n') {
        out = '\n' + text;
        data = &out;
    }
    bool ok = write_all(fd, data->data(), data->size());
    int saved = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    errno = saved;
    // fail always returns false, so this returns true only when both the write and the close
    // succeeded.
    return ok || fail("cannot append to");
}

bool gfw_sync_file(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fdatasync(fd) == 0;
    close(fd);
    return ok;
}

int gfw_remove_stale_temp_files(const std::string& dir)
{
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return 0;
    std::vector<std::string> stale;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        size_t p = n.rfind(".tmp");
        // Matches names where ".tmp" is followed by exactly six characters, as mkstemp leaves
        // them, and something comes before it; for example, "save.ini.tmpAb12Cd".
        if (p != std::string::npos && p > 0 && n.size() == p + 10) stale.push_back(n);
    }
    closedir(d);
    for (auto& n : stale) unlink((with_slash(dir) + n).c_str());
    return static_cast<int>(stale.size());
}

bool gfw_find_case_insensitive(const std::string& path, std::string& found)
{
    // walk component by component, so a folder written Seil is found as seil
    std::string cur = (!path.empty() && path[0] == '/') ? "/" : "";
    size_t i = cur.size();
    while (i < path.size()) {
        size_t j = path.find('/', i);
        bool last = j == std::string::npos;
        std::string part = path.substr(i, last ? std::string::npos : j - i);
        i = last ? path.size() : j + 1;
        if (part.empty()) continue;
        std::string exact = cur + part;
        // The exact spelling is tried first; only when it is missing is the folder scanned, and
        // the first case-insensitive match wins.
        if (gfw_exists(exact)) { cur = exact + (last ? "" : "/"); continue; }
        // A relative path is resolved from the current folder.
        DIR* d = opendir(cur.empty() ? "." : cur.c_str());
        if (!d) return false;
        std::string match;
        while (dirent* e = readdir(d)) {
            if (strcasecmp(e->d_name, part.c_str()) == 0) { match = e->d_name; break; }
        }
        closedir(d);
        if (match.empty()) return false;
        cur += match + (last ? "" : "/");
    }
    found = cur;
    return gfw_exists(found);
}

#include <sys/file.h>

bool gfw_lock_single_instance(const std::string& path)
{
    // The descriptor is never closed while the lock should hold, because closing it would release
    // the flock.
    static int held_fd = -1;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;   // no lock file possible: do not stop the child from playing
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    // A later successful call takes over and releases the earlier lock.
    if (held_fd >= 0) close(held_fd);
    held_fd = fd;
    return true;
}

#include <csignal>
#include <pthread.h>
#include <semaphore.h>
#include <thread>

namespace {
// Time the game thread gets to end by itself after a request from outside; the whole
// end must stay well within 2 seconds.
const int QUIT_GRACE_MS = 1200;
// Added to QUIT_GRACE_MS, a forced end takes at most about 1.6 seconds.
const int QUIT_STORE_WAIT_MS = 400;

volatile sig_atomic_t quit_signal = 0;
std::atomic<bool> display_lost{false};
sem_t quit_sem;
pthread_t game_thread;

void on_quit_signal(int sig)
{
    quit_signal = sig;
    // sem_post is on the POSIX list of calls allowed in a signal handler.
    sem_post(&quit_sem);   // safe in a signal handler; wakes the watchdog
    gfw_wake_signal();   // and the game thread, which may be waiting for input
}

void quit_watchdog()
{
    // Sleeps until the first quit signal; retries when the wait is interrupted.
    while (sem_wait(&quit_sem) != 0 && errno == EINTR) {}
    gfw_sleep_ms(QUIT_GRACE_MS);
    wait_for_stores(QUIT_STORE_WAIT_MS);
    // _exit skips atexit handlers and static destructors; the status follows the shell convention,
    // so SIGTERM (15) gives 143.
    _exit(128 + quit_signal);
}
}

void gfw_install_quit_signals()
{
    static bool started = false;
    // The watchdog thread is started once, and game_thread is taken from the first caller; the
    // handlers themselves are set again on every call.
    if (!started) {
        started = true;
        game_thread = pthread_self();
        if (sem_init(&quit_sem, 0, 0) == 0) std::thread(quit_watchdog).detach();
    }
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_quit_signal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART makes most interrupted system calls resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
    // a display connection that breaks must not kill the game before it can end
    signal(SIGPIPE, SIG_IGN);
}

bool gfw_quit_requested() { return quit_signal != 0; }
int gfw_quit_signal() { return quit_signal; }
bool gfw_display_lost() { return display_lost.load(); }

void gfw_quit_without_display()
{
    display_lost = true;
    // On the game thread itself there is no waiting: it ends at once.
    if (!pthread_equal(pthread_self(), game_thread)) {
        gfw_wake_signal();
        // the game thread ends at its next step, unless it waits for the display itself
        gfw_sleep_ms(QUIT_GRACE_MS);
    }
    wait_for_stores(QUIT_STORE_WAIT_MS);
    _exit(0);
}

namespace {
sem_t wake_sem;
std::atomic<unsigned> wake_seq{0};
// Initialised during static initialisation; if it fails, waiting falls back to 1 ms polling.
const bool wake_sem_ready = sem_init(&wake_sem, 0, 0) == 0;

timespec at_ns(int64_t ns)
{
    // Converts a gfw_perf_counter value into the absolute timespec that the monotonic waits take.
    return timespec{static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
}
}

void gfw_wake_signal()
{
    wake_seq.fetch_add(1);
    if (wake_sem_ready) sem_post(&wake_sem);
}

unsigned gfw_wake_count() { return wake_seq.load(); }

bool gfw_wake_wait(unsigned seen, int64_t deadline_ns)
{
    // posts of signals that were already seen are only counted, not waited for
    if (wake_sem_ready)
        while (sem_trywait(&wake_sem) == 0) continue;
    // Posts drained above can still make sem_wait return with an unchanged count, so the loop
    // checks the count again before sleeping.
    while (wake_seq.load() == seen) {
        if (deadline_ns >= 0 && mono_ns() >= deadline_ns) return false;
        if (!wake_sem_ready) {
            gfw_sleep_ms(1);
            continue;
        }
        timespec ts = at_ns(deadline_ns);
        int r = deadline_ns < 0 ? sem_wait(&wake_sem) : sem_clockwait(&wake_sem, CLOCK_MONOTONIC, &ts);
        // At the deadline, a signal that came just before still counts as a wake.
        if (r != 0 && errno == ETIMEDOUT) return wake_seq.load() != seen;
    }
    return true;
}

void gfw_sleep_until(int64_t deadline_ns)
{
    timespec ts = at_ns(deadline_ns);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) continue;
}

int64_t gfw_wall_us()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
