#pragma once
// The game's window on a desktop: portrait (9:16, sized to the display), resizable, with a
// renderer that draws at the window's pixel size. Its events become the one primary pointer (the
// left mouse button or the first finger: down, drag, up, in screen pixels from the bottom left)
// and the platform's life cycle; typed text and the backspace key go to the text entry, when one is
// set. The life cycle: focus lost and gained; minimised and restored (or sent to the
// background and back) as pause and resume; closed as quit.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class PointerInput;
class TextEntry;
}  // namespace engine

namespace engine::render {

class Window {
 public:
  struct Lifecycle {
    std::function<void(bool focused)> focus;
    std::function<void(bool paused)> pause;
    std::function<void()> quit;
  };

  // None, with the reason, when no window can be opened.
  static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
  // Whether a window can be opened on a real display (SDL's dummy and offscreen drivers are not one).
  static bool CanOpen();

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // The drawing area in pixels (more than the window's size on a high-density display).
  glm::ivec2 pixelSize() const;
  bool vsync() const { return vsync_; }
  // Shows what was drawn since the last call.
  void Present();
  bool paused() const { return paused_; }

  // Handles the pending events; while paused it waits up to `waitMs` for one.
  void PumpEvents(PointerInput& pointer, const Lifecycle& life, int waitMs = 100);
  // Where typed text goes from now on (none: typing is ignored).
  void SetTextEntry(TextEntry* text) { text_ = text; }

 private:
  Window() = default;
  void Handle(const SDL_Event& e, PointerInput& pointer, const Lifecycle& life);
  glm::vec2 FromWindow(float x, float y) const;
  void Pause(bool on, PointerInput& pointer, const Lifecycle& life);
  void LetGo(PointerInput& pointer);

  TextEntry* text_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool paused_ = false;
  bool quit_ = false;
  bool pressed_ = false;
  std::optional<long long> finger_;  // the finger that is the primary pointer
  glm::vec2 last_{0.0f};
};

}  // namespace engine::render
