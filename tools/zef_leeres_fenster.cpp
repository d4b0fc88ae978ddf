// A bare window of the same library, for the idle benchmark: Allegro with its timer,
// keyboard and mouse, one 800 x 600 window, nothing drawn; Escape or the close button ends it.
#include <allegro.h>

#include <cstdio>

static volatile int geschlossen = 0;
static void schliessen() { geschlossen = 1; }

int main()
{
    if (allegro_init() != 0) return 1;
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
    while (!geschlossen && !key[KEY_ESC]) rest(25);
    return 0;
}
END_OF_MAIN()
