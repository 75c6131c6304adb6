/*
 * Loads named pictures and makes two placeholder shapes as SDL textures, and keeps both kinds for
 * the lifetime of the object. Find and ShapeTexture look in a map first and fill it on a miss;
 * Load and the shape makers produce a surface, and Upload turns it into a texture. The textures
 * belong to Pictures, so callers must not destroy them.
 */
#include "engine/render/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"

namespace engine::render {

namespace {

constexpr int kDiscSize = 64;
constexpr int kCheckerSize = 8;

SDL_Surface* NewSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Holds for formats of 4 bytes a pixel, which is why Load converts its files; pitch is in bytes.
Uint32& At(SDL_Surface* s, int x, int y) {
  return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// A white disc with a grey rim and a soft edge.
SDL_Surface* Disc() {
  SDL_Surface* s = NewSurface(kDiscSize, kDiscSize);
  if (!s) return nullptr;
  float c = kDiscSize * 0.5f, outer = c - 1.0f, rim = outer - 4.0f;
  for (int y = 0; y < kDiscSize; ++y)
    for (int x = 0; x < kDiscSize; ++x) {
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      // Alpha falls over one pixel around the outer radius of 31: a distance of 30.5 gives 1, 31
      // gives 0.5 and 31.5 gives 0.
      float a = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
      Uint8 v = d < rim ? 255 : 170;
      At(s, x, y) = SDL_MapRGBA(s->format, v, v, v, static_cast<Uint8>(a * 255));
    }
  return s;
}

SDL_Surface* Checker() {
  SDL_Surface* s = NewSurface(kCheckerSize, kCheckerSize);
  if (!s) return nullptr;
  for (int y = 0; y < kCheckerSize; ++y)
    for (int x = 0; x < kCheckerSize; ++x) {
      Uint8 v = (x + y) % 2 ? 255 : 205;
      At(s, x, y) = SDL_MapRGBA(s->format, v, v, v, 255);
    }
  return s;
}

void MakeGrey(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(At(s, x, y), s->format, &r, &g, &b, &a);
      // Integer form of a weighted sum; the weights add up to 256, so white stays 255 after the
      // shift.
      auto l = static_cast<Uint8>((77 * r + 150 * g + 29 * b) >> 8);
      At(s, x, y) = SDL_MapRGBA(s->format, l, l, l, a);
    }
}

}  // namespace

Pictures::Pictures(SDL_Renderer* renderer) : renderer_(renderer) {}

Pictures::~Pictures() {
  for (auto& [name, t] : textures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [shape, t] : shapes_)
    if (t) SDL_DestroyTexture(t);
}

// Takes over the surface and frees it whether or not the texture could be made. Null passes
// through, so a failed shape maker needs no check at the call.
SDL_Texture* Pictures::Upload(SDL_Surface* surface, bool smooth) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

SDL_Texture* Pictures::Find(const std::string& name, bool grey) {
  // The two looks of a name are cached apart.
  std::string key = grey ? name + "\n(grey)" : name;
  auto it = textures_.find(key);
  // A null result is stored as well, so a picture that is missing or broken is tried once per look
  // and not every frame.
  if (it == textures_.end()) it = textures_.emplace(key, Load(name, grey)).first;
  return it->second;
}

SDL_Texture* Pictures::Load(const std::string& name, bool grey) {
  auto file = res::Resolve("Sprites/" + name + ".png");
  if (!file) file = res::Resolve(name + ".png");
  if (!file) {
    // Said once per name (the grey look of the same name asks again): the placeholder shows it.
    if (unknown_.insert(name).second) log::Info("no picture for {}: drawn as a placeholder", name);
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(file->string().c_str());
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!s) {
    log::Warn("picture {} would not load: {}", file->string(), SDL_GetError());
    return nullptr;
  }
  // Done before the upload, while the pixels are still in a surface that can be changed directly.
  if (grey) MakeGrey(s);
  return Upload(s, true);
}

SDL_Texture* Pictures::ShapeTexture(Shape shape) {
  auto it = shapes_.find(shape);
  // Nearest scaling keeps the checker's squares sharp when stretched, while the disc is smoothed.
  if (it == shapes_.end())
    it = shapes_.emplace(shape, shape == Shape::Disc ? Upload(Disc(), true) : Upload(Checker(), false)).first;
  return it->second;
}

}  // namespace engine::render
