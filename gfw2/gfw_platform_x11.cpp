// The X server's side of the platform, apart so that nothing else sees Xlib's names.
#include "gfw_platform.h"

#include <allegro.h>
#include <xalleg.h>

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

void gfw_window_fullscreen_hint(bool on)
{
    XLOCK();
    Display* d = _xwin.display;
    // the window the window manager knows; the library draws into a child of it
    Window w = _xwin.wm_window ? _xwin.wm_window : _xwin.window;
    if (d && w) {
        XEvent e = {};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = on ? 1 : 0;   // add or remove
        e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
        e.xclient.data.l[3] = 1;            // asked by an application
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        if (on) XMoveWindow(d, w, 0, 0);
        XFlush(d);
    }
    XUNLOCK();
}
