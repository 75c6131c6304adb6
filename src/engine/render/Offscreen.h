#pragma once
// A frame drawn in memory by SDL's software renderer: no display, no video driver. Screenshots and
// the tests that look at pixels draw into one.
#include <glm/glm.hpp>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Runtime;
}

namespace engine::render {

class Offscreen {
 public:
  // Throws std::runtime_error when SDL cannot make the picture or the renderer.
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const;
  int height() const;
  // The colour at a pixel counted from the top left, after everything drawn so far.
  glm::u8vec4 Pixel(int x, int y);
  // Writes the frame as a PNG; false, with the reason, when it cannot.
  bool SavePng(const std::string& file, std::string& error);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Draws the runtime's scene at the screen's size and writes it as a PNG; false, with the reason,
// when it cannot.
bool SaveScreenshot(Runtime& rt, const std::string& file, std::string& error);

}  // namespace engine::render
