// The window's events as the game sees them, on SDL's dummy video driver (no display needed): the
// events are queued by hand as a desktop would send them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Window.h"
#include "support/TempDir.h"

using engine::PointerSample;
using engine::render::Window;

namespace {

// Queues hand-made SDL events, sends them through a real Window into a PointerInput and a list of
// life-cycle callbacks, and compares the outcome as plain strings. Mouse, Finger and WindowEvent
// only queue, so a test builds its sequence, calls Pump and then reads Samples or lifecycle. Pump
// and At dereference the window, which may have failed to open, so each test asserts it first.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : driver_("SDL_VIDEODRIVER", "dummy"), pointer(rt) {
    std::string error;
    window = Window::Open("test", error);
    if (window) Pump();  // what the window says about itself on opening
    // Forgets the callbacks of opening, so that a test's list holds only what its own events
    // caused.
    lifecycle.clear();
  }

  void Push(SDL_Event e) { SDL_PushEvent(&e); }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // The motion's button state stays zero, so a drag can only be known from the press before it.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    Push(e);
  }
  void Pump() { window->PumpEvents(pointer, life, 0); }

  // Pointer samples as "down x y" with the y counted from the bottom.
  std::vector<std::string> Samples() {
    std::vector<std::string> out;
    for (const PointerSample& s : pointer.Take()) {
      const char* kind = s.kind == PointerSample::Kind::Down   ? "down"
                         : s.kind == PointerSample::Kind::Move ? "move"
                                                               : "up";
      out.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(s.screen.x)) + " " +
                    std::to_string(static_cast<int>(s.screen.y)));
    }
    return out;
  }
  // Flips a y counted from the top to match Samples: in a window 800 high, At(10, 20) is "10 780".
  std::string At(int x, int yFromTop) const {
    return std::to_string(x) + " " + std::to_string(window->pixelSize().y - yFromTop);
  }

  // Members are destroyed in reverse order: the driver is chosen before the window opens, and the
  // window goes while the pointer and runtime still exist.
  ScopedEnv driver_;
  engine::Runtime rt;
  engine::PointerInput pointer;
  std::unique_ptr<Window> window;
  std::vector<std::string> lifecycle;
  Window::Lifecycle life{[this](bool f) { lifecycle.push_back(f ? "focus" : "unfocus"); },
                         [this](bool p) { lifecycle.push_back(p ? "pause" : "resume"); },
                         [this] { lifecycle.push_back("quit"); }};
};

TEST_F(WindowTest, OpensPortraitAndADummyDisplayIsNoRealOne) {
  ASSERT_TRUE(window);
  glm::ivec2 size = window->pixelSize();
  EXPECT_GT(size.y, size.x);
  // 9/16 is 0.5625; the tolerance leaves room for sizes rounded to whole pixels.
  EXPECT_NEAR(static_cast<double>(size.x) / size.y, 9.0 / 16.0, 0.01);
  EXPECT_FALSE(Window::CanOpen());
}

TEST_F(WindowTest, TheLeftMouseButtonIsThePointerFromTheBottomLeft) {
  ASSERT_TRUE(window);
  Mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a drag
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEMOTION, 30, 40);
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);  // already down
  Mouse(SDL_MOUSEBUTTONUP, 30, 40);
  Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID);  // made up from a touch
  Pump();
  EXPECT_EQ(Samples(),
            (std::vector<std::string>{"down " + At(10, 20), "move " + At(30, 40), "up " + At(30, 40)}));
}

// Finger positions are fractions of the window: at 450 by 800, (0.5, 0.25) gives "down 225 600".
// Finger 8 lifts while 7 is held, and that must not end 7's press.
TEST_F(WindowTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  ASSERT_TRUE(window);
  glm::ivec2 px = window->pixelSize();
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
  Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
  Finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  Pump();
  EXPECT_EQ(Samples(),
            (std::vector<std::string>{"down " + At(px.x / 2, px.y / 4), "up " + At(px.x / 2, px.y / 2)}));
}

// Repeats collapse: the second minimise adds no pause, and the close and SDL_QUIT together give
// one quit. The list is not cleared between the pumps, so it shows the order across both.
TEST_F(WindowTest, FocusMinimiseAndCloseAreTheLifeCycle) {
  ASSERT_TRUE(window);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // the press ends where it was
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Pump();
  EXPECT_TRUE(window->paused());
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Pump();
  EXPECT_FALSE(window->paused());
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"unfocus", "pause", "resume", "focus", "quit"}));
  EXPECT_EQ(Samples(), (std::vector<std::string>{"down " + At(10, 20), "up " + At(10, 20)}));
}

}  // namespace
