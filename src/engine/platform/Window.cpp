#include "engine/platform/Window.h"

#include "engine/core/Engine.h"
#include "engine/core/Fault.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Departure.h"
#include "engine/render/Quality.h"

#include <SDL.h>
#include <charconv>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

namespace magpie {
namespace {

constexpr IVec2 kSmallest{320, 240};
constexpr int kLargestSide = 8192;

[[noreturn]] void Fail(std::string_view what) { throw FatalError(fmt::format("{}: {}", what, SDL_GetError())); }

/// Closing the last window unloads the GL driver, and a leak checker would then blame the memory that the driver
/// still holds on a module it can no longer name. Kept to the end, the driver goes with the process like any library.
/// The software GL driver draws on a thread for each core, and the allocator would give each of them a heap of its
/// own, where freed memory lingers. Two heaps and an early return of free memory to the system keep the game's peak
/// tens of megabytes lower, at no cost to the frame time.
void LimitHeaps() {
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
}

void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            const std::string_view path = library->dlpi_name;
            if (path.find("/dri/") != path.npos || path.find("_mesa.so") != path.npos)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

struct VideoSubsystem {
    explicit VideoSubsystem(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Probing for Wayland where there is none prints a line of its own, which would blur the one that says why
        // the game cannot start.
        else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // A scripted run reads no events, so it must stay killable the ordinary way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
    }
    ~VideoSubsystem() { SDL_Quit(); }
};

/// By position, so that WASD lies under the same fingers on every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Key::Num1) + code - SDL_SCANCODE_1);
    switch (code) {
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return Key::Alt;
    default: return std::nullopt;
    }
}

void FeedKey(std::optional<Key> key, bool down) {
    if (key) (down ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
}

/// From fractions of the window, measured from its top left.
Vec2 ToScreen(float x, float y) { return Vec2{x, 1 - y} * Vec2{Screen::Size()}; }

} // namespace

std::optional<IVec2> ParseWindowSize(std::string_view text) {
    IVec2 size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end) return std::nullopt;
    return glm::clamp(size, kSmallest, IVec2{kLargestSide}) == size ? std::optional{size} : std::nullopt;
}

struct Window::Native {
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<int> swapInterval;

    explicit Native(bool offscreen) : video(offscreen) {}

    Vec2 MouseToScreen(int x, int y) const {
        IVec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return ToScreen((float(x) + 0.5f) / float(size.x), (float(y) + 0.5f) / float(size.y));
    }

    void Handle(const SDL_Event& event, Engine& engine) const;
};

Window::Window(const WindowSettings& settings) : native_(std::make_unique<Native>(settings.offscreen)) {
    LimitHeaps();
    // With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
    if (!settings.offscreen && std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen" &&
        !SDL_getenv("SDL_VIDEODRIVER"))
        throw FatalError("cannot open a display: neither X11 nor Wayland is available");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native_->window.reset(SDL_CreateWindow("Magpie", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                                           settings.size.y, flags));
    if (!native_->window) Fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(native_->window.get(), kSmallest.x, kSmallest.y);
    native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) Fail("cannot create an OpenGL ES 3 context");
    KeepGlDriverLoaded();
    SDL_StopTextInput();
    if (!settings.offscreen) Departure::Watch(native_->window.get());
}

Window::~Window() {
    // Closing the window or the context would talk to a server that is gone, and may crash on the way; the process
    // ends soon after and takes them along.
    if (Departure::DisplayLost()) static_cast<void>(native_.release());
}

void Window::PumpEvents(Engine& engine) {
    if (Departure::Requested()) return Application::Quit();
    for (SDL_Event event; SDL_PollEvent(&event);) native_->Handle(event, engine);
    if (Departure::Requested()) return Application::Quit();
    IVec2 size;
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::Native::Handle(const SDL_Event& event, Engine& engine) const {
    const auto finger = [&](auto feed) {
        feed(int(event.tfinger.fingerId & 0x7FFFFFFF), ToScreen(event.tfinger.x, event.tfinger.y));
    };
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return engine.WarnLowMemory();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat) FeedKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        return;
    case SDL_FINGERDOWN: return finger(InputFeed::TouchDown);
    case SDL_FINGERMOTION: return finger(InputFeed::TouchMove);
    case SDL_FINGERUP: return finger(InputFeed::TouchUp);
    case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
    case SDL_MOUSEMOTION:
        InputFeed::MouseHover(MouseToScreen(event.motion.x, event.motion.y));
        return InputFeed::TouchMove(Input::kMouseTouch, MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_RIGHT) FeedKey(Key::MouseRight, down);
        if (event.button.button == SDL_BUTTON_MIDDLE) FeedKey(Key::MouseMiddle, down);
        if (event.button.button == SDL_BUTTON_LEFT)
            (down ? InputFeed::TouchDown : InputFeed::TouchUp)(Input::kMouseTouch,
                                                               MouseToScreen(event.button.x, event.button.y));
        return;
    }
    }
}

void Window::Present() {
    if (Departure::DisplayLost()) return;
    const int wanted = Quality::Settings().verticalSync;
    if (std::exchange(native_->swapInterval, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(native_->window.get());
}

} // namespace magpie

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer follows the thread-local blocks that libraries loaded by the GL driver allocate on first use.
// This compiler's sanitizer takes a block that happens to start 16 bytes past a page boundary for one with an old C
// library's header, reads the block's range from whatever lies before it, and its leak checker then dies while it
// scans that made-up range at exit, now and then. Those blocks come from malloc by way of the dynamic linker, and the
// leak checker counts all that the linker allocates as reachable anyway, so no leak goes unseen without following them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
