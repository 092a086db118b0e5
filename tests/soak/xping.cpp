// xping TIMEOUT_MS WINDOW...: asks the program that owns the windows whether it is answering, the
// way a window manager does (_NET_WM_PING), and prints how long the answer took in milliseconds.
// Exit status 0: answered within the timeout; 1: no answer in time; 2: no display.

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;  // a window may be gone by the time the ping reaches it
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: xping TIMEOUT_MS WINDOW...\n");
        return 2;
    }
    const long timeoutMs = std::strtol(argv[1], nullptr, 10);
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    // The answer comes to the root window, for those selecting structure events there.
    XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    const long token = long(getpid()) & 0x7fffffff;

    const auto start = std::chrono::steady_clock::now();
    for (int i = 2; i < argc; ++i) {
        const Window w = std::strtoul(argv[i], nullptr, 0);
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(ping);
        e.xclient.data.l[1] = CurrentTime;
        e.xclient.data.l[2] = long(w);
        e.xclient.data.l[3] = token;
        XSendEvent(d, w, False, NoEventMask, &e);
    }
    XFlush(d);

    for (;;) {
        const long elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == ClientMessage && e.xclient.message_type == protocols && Atom(e.xclient.data.l[0]) == ping &&
                e.xclient.data.l[3] == token) {
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                std::printf("%.1f\n", ms);
                return ms <= timeoutMs ? 0 : 1;
            }
        }
        if (elapsed > timeoutMs) {
            std::printf("%ld\n", elapsed);
            return 1;
        }
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, int(timeoutMs - elapsed) + 1);
    }
}
