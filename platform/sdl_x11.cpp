/*
 * Works on the X display beside SDL through Xlib functions looked up at run time, with the state
 * held in this namespace's variables. prepare() installs the error handlers, watch() then records
 * SDL's display and window, and note_event() and the error handler set flags that the back end
 * reads through window_gone() and take_screen_change(). After forget(), or on another video
 * driver, the display pointer is null and the calls that need it return early.
 */
#include "sdl_x11.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "platform.h"

namespace x11 {
namespace {

constexpr const char* xlib_name = "libX11.so.6";
constexpr const char* display_lost = "curvepark: the connection to the display was lost\n";
constexpr int lost_status = 1;

// The Xlib functions used here, from the library SDL loaded.
struct Xlib {
  void* library = nullptr;
  XIOErrorHandler (*set_io_error_handler)(XIOErrorHandler) = nullptr;
  XErrorHandler (*set_error_handler)(XErrorHandler) = nullptr;
  int (*sync)(Display*, Bool) = nullptr;
  Atom (*intern_atom)(Display*, const char*, Bool) = nullptr;
  int (*get_window_property)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                             unsigned long*, unsigned char**) = nullptr;
  Window (*get_selection_owner)(Display*, Atom) = nullptr;
  int (*free_data)(void*) = nullptr;
  int (*move_resize_window)(Display*, Window, int, int, unsigned, unsigned) = nullptr;
  Window (*default_root_window)(Display*) = nullptr;
  int (*default_screen)(Display*) = nullptr;
  int (*select_input)(Display*, Window, long) = nullptr;
  Status (*get_window_attributes)(Display*, Window, XWindowAttributes*) = nullptr;
};

// Either the library and its function pointers are all set or all are null, so testing
// xlib.library is enough before a call.
Xlib xlib;
Display* display = nullptr;
Window window = 0;
bool gone = false;
bool screen_changed = false;
SDL_Rect screen_size{};
XErrorHandler default_error_handler = nullptr;

template <typename F>
bool find(F& function, const char* name) {
  function = reinterpret_cast<F>(dlsym(xlib.library, name));
  return function != nullptr;
}

// All or nothing: one missing function closes the library and clears the pointers already found.
bool load_xlib() {
  xlib.library = dlopen(xlib_name, RTLD_LAZY);
  if (!xlib.library) return false;
  if (find(xlib.set_io_error_handler, "XSetIOErrorHandler") && find(xlib.set_error_handler, "XSetErrorHandler") &&
      find(xlib.sync, "XSync") && find(xlib.intern_atom, "XInternAtom") &&
      find(xlib.get_window_property, "XGetWindowProperty") && find(xlib.get_selection_owner, "XGetSelectionOwner") &&
      find(xlib.free_data, "XFree") && find(xlib.move_resize_window, "XMoveResizeWindow") &&
      find(xlib.default_root_window, "XDefaultRootWindow") && find(xlib.default_screen, "XDefaultScreen") &&
      find(xlib.select_input, "XSelectInput") && find(xlib.get_window_attributes, "XGetWindowAttributes"))
    return true;
  dlclose(xlib.library);
  xlib = {};
  return false;
}

// Xlib calls this when the connection breaks and ends the process if it
// returns. Exit handlers and static destructors would talk to the dead
// connection (and spin there): none of them runs, only the program's last
// words (which touch no display).
int on_io_error(Display*) {
  write_now(STDERR_FILENO, display_lost);
  run_abrupt_end();
  _exit(lost_status);
}

// An error naming the watched window marks it as gone, and from then on all X errors are dropped,
// not just those about it. Before that they go to the handler that was installed earlier; Xlib's
// own would end the program.
int on_error(Display* d, XErrorEvent* error) {
  if (window != 0 && error->resourceid == window) gone = true;
  if (gone) return 0;
  return default_error_handler ? default_error_handler(d, error) : 0;
}

}  // namespace

void prepare() {
  // Installing twice would save on_error as its own fallback, and an unrelated error would then
  // recurse without end. The flag is set before loading, so a failed load is not tried again.
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  if (!load_xlib()) return;
  xlib.set_io_error_handler(on_io_error);
  default_error_handler = xlib.set_error_handler(on_error);
}

void watch(SDL_Window* sdl_window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before it will describe the window.
  SDL_VERSION(&info.version);
  if (!xlib.library || !SDL_GetWindowWMInfo(sdl_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display = info.info.x11.display;
  window = info.info.x11.window;
  gone = false;
  screen_changed = false;
  // SDL leaves these events off by default, and note_event() depends on them.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // The root window's size is the screen's: its changes (xrandr) come as
  // ConfigureNotify, which asks for StructureNotify on it besides what SDL
  // asked for there.
  const Window root = xlib.default_root_window(display);
  XWindowAttributes root_now{};
  if (xlib.get_window_attributes(display, root, &root_now)) {
    screen_size = {0, 0, root_now.width, root_now.height};
    // XSelectInput replaces this client's whole mask on the root window, so the present mask is
    // included; without it SDL would lose its own root events.
    xlib.select_input(display, root, root_now.your_event_mask | StructureNotifyMask);
  }
}

void forget() {
  if (!display) return;
  display = nullptr;  // the window's number stays, for errors that come late
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

bool window_gone() { return gone; }

void note_event(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == window && window != 0) gone = true;
  // The size is compared because a ConfigureNotify may repeat the known one. Going from 1920x1080
  // to 1280x720 sets the flag; a second event with 1280x720 does not set it again.
  if (x.type == ConfigureNotify && display && x.xconfigure.window == xlib.default_root_window(display) &&
      (x.xconfigure.width != screen_size.w || x.xconfigure.height != screen_size.h)) {
    screen_size = {0, 0, x.xconfigure.width, x.xconfigure.height};
    screen_changed = true;
  }
}

// Several changes before a call give one report with the latest size; without a change, the
// caller's rectangle is left alone.
bool take_screen_change(SDL_Rect& screen) {
  if (!screen_changed) return false;
  screen_changed = false;
  screen = screen_size;
  return true;
}

bool no_window_manager() {
  if (!display) return false;
  // A window manager of today names itself on the root window; an older one
  // at least owns the WM_S<screen> selection.
  const Window root = xlib.default_root_window(display);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom check = xlib.intern_atom(display, "_NET_SUPPORTING_WM_CHECK", False);
  // Reading a property that does not exist also returns Success, with a count of 0, so the count
  // has to be checked too.
  const bool named = xlib.get_window_property(display, root, check, 0, 1, False, AnyPropertyType, &type, &format,
                                              &count, &after, &data) == Success &&
                     count == 1;
  if (data) xlib.free_data(data);
  if (named) return false;
  // On screen 0 this is WM_S0.
  const std::string selection = "WM_S" + std::to_string(xlib.default_screen(display));
  return xlib.get_selection_owner(display, xlib.intern_atom(display, selection.c_str(), False)) == None;
}

void place_window(const SDL_Rect& where) {
  if (!display) return;
  xlib.move_resize_window(display, window, where.x, where.y, static_cast<unsigned>(where.w),
                          static_cast<unsigned>(where.h));
  // Passing False keeps events already queued, so SDL still receives them.
  xlib.sync(display, False);
}

}  // namespace x11
