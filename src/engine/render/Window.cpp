/*
 * Opens the window with its renderer and turns SDL's events into one pointer's press, move and
 * release, typed text, and calls to the lifecycle hooks. Mouse and touch share one press: pressed_
 * says that it is held, finger_ which finger holds it, if any, and last_ where it was last seen.
 * Positions are handed on in renderer pixels with y growing upwards. Losing focus, pausing and
 * quitting all end a held press before their hook is called.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/input/PointerInput.h"
#include "engine/input/TextEntry.h"

namespace engine::render {

namespace {

// The dummy and offscreen drivers can start without there being a screen to see.
bool RealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string_view d = driver ? driver : "";
  return !d.empty() && d != "dummy" && d != "offscreen";
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Made only once the video subsystem has started, as its destructor always stops it once,
  // including on the failure returns below.
  std::unique_ptr<Window> w(new Window());
  // Portrait, as a phone held upright, taking most of the display's height.
  int height = 960;
  SDL_Rect usable;
  // A usable height of 1080 gives a window of 516 by 918.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) height = std::clamp(usable.h * 85 / 100, 480, 1280);
  int width = height * 9 / 16;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;  // the destructor gives the video subsystem back
  }
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The fallback does not ask for vsync; what was really granted is read back below.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  w->vsync_ = SDL_GetRendererInfo(w->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  return w;
}

// SDL counts subsystem starts, so the probe leaves a window that is already open undisturbed.
bool Window::CanOpen() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool ok = false;
  if (RealDisplay())
    if (SDL_Window* w = SDL_CreateWindow("velmora", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)) {
      SDL_DestroyWindow(w);
      ok = true;
    }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

Window::~Window() {
  // The renderer goes before its window, and both before the subsystem; either may be null after a
  // failed Open.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void Window::Present() {
  SDL_RenderPresent(renderer_);
}

glm::vec2 Window::FromWindow(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  glm::vec2 px = pixelSize();
  // On a high-density display, a 540 by 960 window may have 1080 by 1920 pixels; the point (270,
  // 240) then becomes (540, 1440). The lower bound of 1 avoids dividing by zero.
  return {x * px.x / static_cast<float>(std::max(ww, 1)),
          px.y - y * px.y / static_cast<float>(std::max(wh, 1))};
}

void Window::LetGo(PointerInput& pointer) {
  // A press the window will never hear the end of (focus or the window went) ends where it was.
  if (!pressed_) return;
  pointer.Release(last_);
  pressed_ = false;
  finger_.reset();
}

void Window::Pause(bool on, PointerInput& pointer, const Lifecycle& life) {
  // Several events can report the same change, such as minimized and hidden, so the hook runs only
  // when the state really changes.
  if (paused_ == on) return;
  paused_ = on;
  if (on) LetGo(pointer);
  if (life.pause) life.pause(on);
}

void Window::PumpEvents(PointerInput& pointer, const Lifecycle& life, int waitMs) {
  SDL_Event e;
  // While paused, the first event is waited for, up to waitMs, so the loop does not spin;
  // otherwise the queue is drained without waiting.
  if (paused_ && SDL_WaitEventTimeout(&e, waitMs)) Handle(e, pointer, life);
  while (SDL_PollEvent(&e)) Handle(e, pointer, life);
}

void Window::Handle(const SDL_Event& e, PointerInput& pointer, const Lifecycle& life) {
  auto quit = [&] {
    // Closing the last window can bring both a close event and SDL_QUIT, and the hook must run
    // once.
    if (quit_) return;
    quit_ = true;
    LetGo(pointer);
    if (life.quit) life.quit();
  };
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return Pause(true, pointer, life);
    case SDL_APP_DIDENTERFOREGROUND:
      return Pause(false, pointer, life);
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          LetGo(pointer);
          if (life.focus) life.focus(false);
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (life.focus) life.focus(true);
          return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return Pause(true, pointer, life);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return Pause(false, pointer, life);
        case SDL_WINDOWEVENT_CLOSE:
          return quit();
      }
      return;
    case SDL_TEXTINPUT:
      if (text_) text_->Type(e.text.text);
      return;
    case SDL_KEYDOWN:
      // Backspace does not arrive as text input, so it is taken from the key event, repeats
      // included.
      if (text_ && e.key.keysym.sym == SDLK_BACKSPACE) text_->Erase();
      return;
    // The mouse events SDL makes up from touches are skipped: the touches come on their own.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || pressed_) return;
      pressed_ = true;
      last_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return pointer.Press(last_);
    case SDL_MOUSEMOTION:
      // With finger_ set, the press belongs to a touch, and the mouse may neither move nor end it.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !pressed_ || finger_) return;
      last_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return pointer.Move(last_);
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !pressed_ || finger_)
        return;
      pressed_ = false;
      last_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return pointer.Release(last_);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      glm::vec2 px = pixelSize();
      // Touch positions run from 0 to 1 with y downwards: 0.25 on 1920 pixels becomes 1440.
      glm::vec2 at{e.tfinger.x * px.x, (1.0f - e.tfinger.y) * px.y};
      long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (pressed_) return;  // one pointer: later fingers are ignored
        pressed_ = true;
        finger_ = id;
        last_ = at;
        return pointer.Press(at);
      }
      // An empty finger_ equals no id, so a finger still down after LetGo, or during a mouse
      // press, is ignored.
      if (id != finger_) return;
      last_ = at;
      if (e.type == SDL_FINGERMOTION) return pointer.Move(at);
      pressed_ = false;
      finger_.reset();
      return pointer.Release(at);
    }
  }
}

}  // namespace engine::render
