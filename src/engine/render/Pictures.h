#pragma once
// The textures of named pictures. A name's picture is the PNG "Sprites/<name>.png" under assets/,
// else "<name>.png" (for a name that is a path); the "grey" material gets a grey copy. Without a
// file there is no texture and the caller draws a placeholder; the name is logged once. The placeholder
// shapes are white textures made here, tinted when drawn. Everything is made once per name and kept.
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::render {

class Pictures {
 public:
  explicit Pictures(SDL_Renderer* renderer);
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // The picture of that name, or none (a file that will not load is said once in the log).
  SDL_Texture* Find(const std::string& name, bool grey);

  enum class Shape { Disc, Checker };
  SDL_Texture* ShapeTexture(Shape shape);

 private:
  SDL_Texture* Load(const std::string& name, bool grey);
  SDL_Texture* Upload(SDL_Surface* surface, bool smooth);

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;  // by name and look; none when there is no file
  std::map<Shape, SDL_Texture*> shapes_;
  std::set<std::string> unknown_;  // names without a picture, already logged
};

}  // namespace engine::render
