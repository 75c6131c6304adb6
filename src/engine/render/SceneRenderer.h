#pragma once
// Draws the object tree into an SDL renderer, as the main camera shows it: the draw list's items
// in order (see DrawList.h), each once per rectangle of its clip. Images, raw images and sprites
// use their PNG when there is one and a placeholder otherwise (a panel, a checker or a disc in
// the colour of the picture's name, with the name on it; the checker of a raw image is see-through,
// since a texture is mostly a backdrop over the world); an image without a sprite is a plain
// rectangle of its colour. Fill amounts cut horizontally, vertically or as a pie; the "grey"
// material draws in grey. Particles are a ring of dots in their colour that widens as the effect
// plays; a line is a band of a fixed world width whose colour runs from its start to its end.
// Labels go through the text painter. A picture keeps its aspect: it is drawn as large as fits its
// rectangle (a UI image's rectangle, a sprite's size from its template), centred in it.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextPainter.h"

struct SDL_Renderer;

namespace engine {
class Runtime;
}

namespace engine::render {

class SceneRenderer {
 public:
  struct Rgb {
    unsigned char r, g, b;
  };
  // What is left uncovered: the game's dark blue sky (the art's palette has the same colour), on
  // which placeholders and white text both show.
  static constexpr Rgb kBackground{0x16, 0x28, 0x5C};

  explicit SceneRenderer(SDL_Renderer* renderer);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears and draws the runtime's scene; the caller presents or reads the frame. A renderer
  // whose output differs from the screen's size is scaled to it.
  void Draw(Runtime& rt);

  TextPainter& text() { return text_; }
  // How many pictures without art the last Draw stood in for; 0 when the frame is all art.
  int placeholders() const { return placeholders_; }

 private:
  struct Tile;
  void DrawOne(const DrawItem& item);
  void DrawImage(const DrawItem& item);
  void DrawRawImage(const DrawItem& item);
  void DrawLabel(const DrawItem& item);
  void DrawSprite(const DrawItem& item);
  void DrawParticles(const DrawItem& item);
  void DrawLine(const DrawItem& item);
  void Quad(SDL_Texture* texture, const DrawItem& item, glm::vec4 colour, const Tile& tile);
  void Pie(SDL_Texture* texture, const DrawItem& item, glm::vec4 colour, float amount, bool fromBottom,
           bool clockwise);
  void Outline(const DrawItem& item, glm::vec4 colour);
  void Caption(const DrawItem& item, const std::string& name, glm::vec4 fill);

  SDL_Renderer* renderer_;
  Pictures pictures_;
  TextPainter text_;
  int placeholders_ = 0;
};

}  // namespace engine::render
