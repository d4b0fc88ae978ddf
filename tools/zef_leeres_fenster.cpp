// The floor the window benchmark measures the game against: Allegro with its timer,
// keyboard and mouse and one 800 x 600 window, as the library's smallest program has
// it. It draws one picture, then sleeps until a key comes, and answers every key
// press with a picture of another colour. Each picture is sent to the X server at
// once, and its wall-clock time goes to standard output ("frame <seconds>"), so the
// benchmark can put start-up and key-to-picture times beside the game's.
// Escape or the close button ends it.
#include <allegro.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <semaphore.h>

// Allegro's X driver exports this without a header: it sends what Xlib buffered and
// waits for the server, so a picture is on the screen when it returns.
extern "C" void _xwin_flush_buffers(void);

namespace {
sem_t wecker;
std::atomic<int> tasten{0};
std::atomic<bool> geschlossen{false};

void taste(int scancode)
{
    if (scancode & 0x80) return;   // releases draw nothing
    if ((scancode & 0x7f) == KEY_ESC) geschlossen = true;
    ++tasten;
    sem_post(&wecker);
}
END_OF_FUNCTION(taste)

void schliessen()
{
    geschlossen = true;
    sem_post(&wecker);
}

void zeigen(BITMAP* bild, int farbe)
{
    clear_to_color(bild, makecol(farbe * 70 % 256, 120, 200));
    blit(bild, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    _xwin_flush_buffers();
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    std::printf("frame %lld.%06ld\n", static_cast<long long>(t.tv_sec), t.tv_nsec / 1000);
    std::fflush(stdout);
}
}

int main()
{
    if (sem_init(&wecker, 0, 0) != 0 || allegro_init() != 0) return 1;
    install_timer();
    install_keyboard();
    install_mouse();
    set_color_depth(desktop_color_depth() ? desktop_color_depth() : 32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 800, 600, 0, 0) != 0) {
        std::fprintf(stderr, "no window: %s\n", allegro_error);
        return 1;
    }
    set_window_title("bare window");
    set_close_button_callback(schliessen);
    LOCK_FUNCTION(taste);
    keyboard_lowlevel_callback = taste;
    BITMAP* bild = create_bitmap(SCREEN_W, SCREEN_H);
    if (!bild) return 1;
    int gezeigt = 0;
    zeigen(bild, gezeigt);
    while (!geschlossen) {
        while (sem_wait(&wecker) != 0 && errno == EINTR) continue;
        int n = tasten.load();
        if (n != gezeigt && !geschlossen) zeigen(bild, gezeigt = n);
    }
    keyboard_lowlevel_callback = nullptr;
    destroy_bitmap(bild);
    return 0;
}
END_OF_MAIN()
