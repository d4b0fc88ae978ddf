// The X server's side of the platform, apart so that nothing else sees Xlib's names.
#include "gfw_platform.h"

#include <X11/Xlib.h>

namespace {
// Xlib's own handler calls exit(), which would run the graphics library's shutdown
// on whatever thread noticed the loss, while the game thread still draws.
int x_server_gone(Display*)
{
    gfw_quit_without_display();
}
}

void gfw_watch_display_server()
{
    XSetIOErrorHandler(x_server_gone);
}
