#pragma once
// Text through SDL_ttf in one font that covers Latin, Chinese and Korean, found on the system:
// $VELMORA_FONT when it names such a font, else the first installed of the known ones. Without one
// the log says so once, with what to install, and labels are not drawn; the game goes on.
//
// A label's runs are laid out in its box: lines break at "\n" and wrap at the box's width, between
// words or between any two Chinese, Japanese or Korean characters; the block is placed by the
// label's alignment. Rendered texts are kept for a while, so a still screen costs no rendering.
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

struct PixelBox {
  float x, y, w, h;  // renderer pixels, origin top left
};

class TextPainter {
 public:
  // `candidates` are tried in order; the default is FontCandidates().
  explicit TextPainter(SDL_Renderer* renderer,
                       const std::vector<std::filesystem::path>& candidates = FontCandidates());
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool hasFont() const { return font_ != nullptr; }
  const std::filesystem::path& fontFile() const { return fontFile_; }

  // `colour` is for runs without their own; `px` is the font size in pixels.
  void Draw(const std::vector<Label::Run>& runs, glm::vec4 colour, bool grey, int px, PixelBox box,
            Label::Alignment alignment);
  // One line centred on a point (no wrapping).
  void DrawLine(const std::string& text, glm::vec4 colour, int px, glm::vec2 centre);
  // Lets go of the texts that were not drawn lately; the renderer calls it once a frame.
  void EndFrame();

  // $VELMORA_FONT first when it is set, then the known fonts with Latin, Chinese and Korean.
  static std::vector<std::filesystem::path> FontCandidates();
  // Whether a font file has letters of all three scripts.
  static bool CoversScripts(const std::filesystem::path& file);

 private:
  struct Cached {
    SDL_Texture* texture;
    int w, h;
    long long lastUsed;
  };
  struct Segment {
    std::string text;
    glm::vec4 colour;
  };
  bool SetSize(int px);
  const Cached* Rendered(const std::string& text);
  void Blit(const Segment& s, float x, float y, bool grey);

  SDL_Renderer* renderer_;
  bool started_ = false;  // the font library, started once per painter
  TTF_Font* font_ = nullptr;
  std::filesystem::path fontFile_;
  int size_ = 0;
  long long frame_ = 0;
  std::map<std::pair<int, std::string>, Cached> cache_;
};

}  // namespace engine::render
