#include "engine/platform/Departure.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <atomic>
#include <csignal>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>

namespace magpie::Departure {
namespace {

std::atomic<bool> displayLost{false};
std::atomic<bool> hungUp{false};
/// The socket to the display server, once known.
int connection = -1;

void OnHangUp(int) { hungUp = true; }

/// The X library calls both once the connection is broken, the first to report it and the second to end the process,
/// unless they return. Then it answers every later call on that display without asking the server.
int OnConnectionBroken(Display*) {
    displayLost = true;
    return 0;
}
void OnDisplayLost(Display*, void*) { displayLost = true; }

/// Looked up where the video driver loaded it, so that a game on Wayland needs no X library.
void CatchDisplayLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using ExitHandler = void (*)(Display*, void*);
    using SetExitHandler = void (*)(Display*, ExitHandler, void*);
    using ErrorHandler = int (*)(Display*);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
    // Older X libraries lack the second, and keep ending the process at once.
    auto setExit = reinterpret_cast<SetExitHandler>(dlsym(library, "XSetIOErrorExitHandler"));
    auto setError = reinterpret_cast<SetErrorHandler>(dlsym(library, "XSetIOErrorHandler"));
    auto connectionOf = reinterpret_cast<int (*)(Display*)>(dlsym(library, "XConnectionNumber"));
    if (setExit && setError && connectionOf) {
        setError(OnConnectionBroken);
        setExit(info.info.x11.display, OnDisplayLost, nullptr);
        connection = connectionOf(info.info.x11.display);
    }
    dlclose(library);
}

} // namespace

void Watch(SDL_Window* window) {
    CatchDisplayLoss(window);
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

bool DisplayLost() {
    // The X library hears of it only when it next reads, which may be after the GL driver has asked the server for
    // the window's size and been given nothing. The end of the stream can be seen without taking anything from it.
    if (!displayLost && connection >= 0) {
        pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
        char next = 0;
        if (poll(&waiting, 1, 0) > 0 &&
            ((waiting.revents & (POLLERR | POLLNVAL)) || recv(connection, &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0))
            displayLost = true;
    }
    return displayLost;
}
bool Requested() { return DisplayLost() || hungUp; }

} // namespace magpie::Departure
