/*
 * Draws into memory: a software renderer works on a surface that Offscreen owns, and pixels are
 * read back from that surface. Reading flushes the renderer first, because SDL may hold drawing
 * commands back in a batch.
 */
#include "engine/render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"

namespace engine::render {

Offscreen::Offscreen(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The destructor does not run when a constructor throws, so the surface is freed here; the
    // reason is copied before that call.
    std::string why = SDL_GetError();
    if (surface_) SDL_FreeSurface(surface_);
    throw std::runtime_error("cannot draw offscreen: " + why);
  }
}

Offscreen::~Offscreen() {
  // The renderer goes first, as it draws into the surface.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

int Offscreen::width() const {
  return surface_->w;
}
int Offscreen::height() const {
  return surface_->h;
}

glm::u8vec4 Offscreen::Pixel(int x, int y) {
  SDL_RenderFlush(renderer_);
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return glm::u8vec4(0);
  // pitch is in bytes and may include padding, and a pixel takes 4 bytes.
  Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
  glm::u8vec4 c;
  SDL_GetRGBA(v, surface_->format, &c.x, &c.y, &c.z, &c.w);
  return c;
}

bool Offscreen::SavePng(const std::string& file, std::string& error) {
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

bool SaveScreenshot(Runtime& rt, const std::string& file, std::string& error) {
  try {
    Screen& screen = rt.Get<Screen>();
    Offscreen frame(screen.width(), screen.height());
    SceneRenderer(frame.renderer()).Draw(rt);
    return frame.SavePng(file, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace engine::render
