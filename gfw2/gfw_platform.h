#ifndef GFW_PLATFORM_H
#define GFW_PLATFORM_H

#include <cstdint>
#include <string>
#include <vector>

// The one place that talks to the operating system about time, folders and files.

// Milliseconds since program start (monotonic). Tests may drive it.
long gfw_clock_ms();
// Calendar seconds since 1970-01-01 UTC. Tests may set it.
int64_t gfw_time_s();
// Day, month and year (UTC) of calendar seconds; false for a moment before 1970 or
// after 9999, which a hand-edited file may hold and no date line can show.
bool gfw_calendar_date(int64_t s, int& day, int& month, int& year);
// Real time with milliseconds, for hundredths-of-a-second stamps.
int64_t gfw_time_ms();
// High-resolution monotonic counter in nanoseconds.
int64_t gfw_perf_counter();
inline int64_t gfw_perf_frequency() { return 1000000000LL; }
void gfw_sleep_ms(int ms);

// Test hooks: a driven clock replaces the real one until released.
void gfw_clock_drive(bool on);
void gfw_clock_set_ms(long ms);
void gfw_clock_advance_ms(long ms);
void gfw_time_set_s(int64_t s);     // fixes the calendar clock; negative releases it

std::string gfw_xdg_data_home();    // ends in "/"
std::string gfw_executable_dir();   // absolute, ends in "/"
std::string gfw_current_dir();      // absolute, ends in "/"
// The folder of the program's read-only files, ends in "/": the executable's own folder
// when it holds data/ (a build's runtime folder), else <prefix>/share/<name>/ beside an
// installed <prefix>/bin/<name>, else the executable's folder.
std::string gfw_program_files_dir();
bool gfw_change_dir(const std::string& path);
std::string gfw_canonicalize(const std::string& path);

bool gfw_exists(const std::string& path);
bool gfw_is_dir(const std::string& path);
bool gfw_is_file(const std::string& path);
bool gfw_mkdir(const std::string& path);
bool gfw_remove(const std::string& path);
bool gfw_read_file(const std::string& path, std::string& out);
// The names of the entries of a folder, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> gfw_list_dir(const std::string& dir);
// Which file is at path, and how it was last changed (device, inode, size, time in
// nanoseconds); "" when there is none. Equal answers mean the file was not replaced or changed.
std::string gfw_file_identity(const std::string& path);
// Temporary file, fsync, rename over the target, fsync of the folder.
// On any failure the old file stays as it was and false is returned.
bool gfw_write_file_atomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// Makes a finished temporary file the file at path: fsync, rename, fsync of the folder.
// On failure the temporary file is removed, path stays as it was, and false is returned.
bool gfw_commit_file(const std::string& tmp, const std::string& path, std::string* error = nullptr);
// Adds text at the end of a file (made when missing) in one write, without a sync, so
// it costs no more than a frame can spare. When the file's last line lacks its line feed
// (a write cut short by a crash), one goes first, so the text starts a line of its own.
bool gfw_append_file(const std::string& path, const std::string& text, std::string* error = nullptr);
// Writes what the system still holds of a file to the disk.
bool gfw_sync_file(const std::string& path);
// Removes "<name>.tmp*" leftovers of interrupted writes in a folder; answers how many.
int gfw_remove_stale_temp_files(const std::string& dir);
// Case-insensitive lookup of a path whose exact spelling does not exist.
bool gfw_find_case_insensitive(const std::string& path, std::string& found);



// Holds an exclusive lock on path for the rest of the process; false when another
// process holds it already.
bool gfw_lock_single_instance(const std::string& path);

// Ending from outside. SIGTERM, SIGINT and SIGHUP ask the game to end: the loop sees
// gfw_quit_requested() and ends as after the window's close button, with every store
// of that moment done. Should the game thread not get there (stuck in the display),
// the process ends a little later anyway, once no file is being written. Call it after
// the graphics library has set its own handlers, which it replaces.
void gfw_install_quit_signals();
bool gfw_quit_requested();
int gfw_quit_signal();   // the signal that asked, 0 for none
// The display went away (the X server closed). On the game thread the game ends at
// once; on another thread the game thread gets a moment to end by itself first.
[[noreturn]] void gfw_quit_without_display();
bool gfw_display_lost();
// Makes the end of the X server's connection end the game through gfw_quit_without_display.
void gfw_watch_display_server();
// Asks the desktop to show the game's window over everything, panels included, or no
// longer; without a window manager the window is put in the corner of the screen.
void gfw_window_fullscreen_hint(bool on);

// The game thread sleeps while nothing happens. Whatever should wake it (a key, the
// mouse, the window's close button, a signal to end, another thread that has something
// to show) calls gfw_wake_signal(); it is safe in signal handlers and callbacks of the
// library's threads. The count changes with every signal, so a signal that comes
// between a look at the input and the wait is never lost.
void gfw_wake_signal();
unsigned gfw_wake_count();
// Returns true as soon as the count differs from seen, false at the deadline (in
// gfw_perf_counter() nanoseconds; a negative deadline waits without end).
bool gfw_wake_wait(unsigned seen, int64_t deadline_ns);
// Sleeps until the deadline in gfw_perf_counter() nanoseconds.
void gfw_sleep_until(int64_t deadline_ns);
// Wall-clock microseconds, for logs that other programs compare times with.
int64_t gfw_wall_us();
#endif
