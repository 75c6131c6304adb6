/*
 * Lays out runs of text in a box and draws them as tinted textures. Runs are cut into tokens, the
 * tokens are packed greedily into lines, and neighbours of one colour join into a segment that is
 * rendered once in white and coloured when it is copied to the screen. The font holds a single
 * current size, so SetSize has to succeed before anything is measured or rendered. The cache is
 * keyed by that size and the text, and EndFrame advances the frame counter by which unused entries
 * age.
 */
#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/render/Colour.h"

namespace engine::render {

namespace {

// Sizes below the minimum are refused, while sizes above the maximum are drawn at the maximum.
constexpr int kMinPx = 2;
constexpr int kMaxPx = 400;
// Texts not drawn for this many frames are let go.
constexpr long long kKeepFrames = 120;

// A letter of each script the game's languages need: Latin, Chinese, Korean.
constexpr Uint32 kProbeLetters[] = {U'A', U'金', U'골'};

// The byte length of the UTF-8 character starting with `lead` (1 for a stray byte).
std::size_t CharLength(unsigned char lead) {
  // The highest range is tested first, since a four-byte lead also passes the lower tests. The
  // lead 0xE9 of 金 gives 3.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Chinese, Japanese and Korean text may break between any two characters.
bool BreaksAnywhere(const std::string& ch) {
  auto b = reinterpret_cast<const unsigned char*>(ch.data());
  if (ch.size() == 3) {
    // The bytes E9 87 91 of 金 give 0x9000 | 0x1C0 | 0x11 = 0x91D1, which may break; the ellipsis,
    // also three bytes, gives 0x2026 and stays inside its word.
    Uint32 cp = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
    return cp >= 0x2E80;
  }
  return ch.size() == 4;
}

struct Token {
  std::string text;
  glm::vec4 colour;
  bool newline = false;
};

// Cuts runs into the smallest pieces that wrapping may not split. A space stays at the end of its
// word, so "to be" gives "to " and "be". Words never reach across runs, so a line may also wrap
// where one run meets the next.
std::vector<Token> Tokenise(const std::vector<Label::Run>& runs, glm::vec4 colour) {
  std::vector<Token> out;
  for (const auto& run : runs) {
    glm::vec4 c = run.color.value_or(colour);
    std::string word;
    auto flush = [&] {
      if (!word.empty()) out.push_back({std::move(word), c});
      // A moved-from string has no guaranteed content, so it is cleared before the next word.
      word.clear();
    };
    for (std::size_t i = 0; i < run.text.size();) {
      // The length is capped at what remains, so a character cut off at the end of a run is not
      // counted past it.
      std::size_t n = std::min(CharLength(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
      std::string ch = run.text.substr(i, n);
      i += n;
      if (ch == "\n") {
        flush();
        out.push_back({"", c, true});
      } else if (ch == " ") {
        word += ch;
        flush();
      } else if (BreaksAnywhere(ch)) {
        flush();
        out.push_back({ch, c});
      } else {
        word += ch;
      }
    }
    flush();
  }
  return out;
}

}  // namespace

std::vector<std::filesystem::path> TextPainter::FontCandidates() {
  std::vector<std::filesystem::path> out;
  if (const char* env = std::getenv("VELMORA_FONT"); env && *env) out.emplace_back(env);
  for (const char* f :
       {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
    out.emplace_back(f);
  return out;
}

// SDL_ttf counts its starts, so this pair of TTF_Init and TTF_Quit works both before a painter
// exists and inside its constructor.
bool TextPainter::CoversScripts(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  if (TTF_Init() != 0) return false;
  bool ok = false;
  if (TTF_Font* f = TTF_OpenFont(file.string().c_str(), 16)) {
    ok = std::all_of(std::begin(kProbeLetters), std::end(kProbeLetters),
                     [&](Uint32 cp) { return TTF_GlyphIsProvided32(f, cp) != 0; });
    TTF_CloseFont(f);
  }
  TTF_Quit();
  return ok;
}

TextPainter::TextPainter(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& candidates)
    : renderer_(renderer) {
  started_ = TTF_Init() == 0;
  if (!started_) {
    log::Error("labels: the font library would not start ({}); labels are not drawn", TTF_GetError());
    return;
  }
  for (const auto& file : candidates) {
    if (!CoversScripts(file)) continue;
    font_ = TTF_OpenFont(file.string().c_str(), 16);
    if (!font_) continue;
    fontFile_ = file;
    size_ = 16;
    return;
  }
  std::string tried;
  for (const auto& file : candidates) tried += (tried.empty() ? "" : ", ") + file.string();
  log::Error(
      "labels: no font with Latin, Chinese and Korean letters was found (tried: {}); install the Debian "
      "package "
      "fonts-wqy-microhei or set VELMORA_FONT to such a .ttf or .ttc file; labels are not drawn",
      tried.empty() ? "nothing" : tried);
}

TextPainter::~TextPainter() {
  // The textures belong to the renderer, so the painter has to be destroyed before the renderer
  // is.
  for (auto& [key, c] : cache_) SDL_DestroyTexture(c.texture);
  if (font_) TTF_CloseFont(font_);
  if (started_) TTF_Quit();
}

// False means that nothing may be measured or rendered, which is also the answer without a font.
// With a font, 1 is refused and 900 becomes 400.
bool TextPainter::SetSize(int px) {
  if (!font_ || px < kMinPx) return false;
  px = std::min(px, kMaxPx);
  if (px != size_ && TTF_SetFontSize(font_, px) != 0) return false;
  size_ = px;
  return true;
}

// The pointer stays good until EndFrame drops the entry, because map nodes do not move when others
// are added. A failed rendering is not stored, so the next draw tries again.
const TextPainter::Cached* TextPainter::Rendered(const std::string& text) {
  auto key = std::make_pair(size_, text);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    // White lets the colour modulation in Blit produce any colour from one texture.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    it = cache_.emplace(key, Cached{t, w, h, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void TextPainter::Blit(const Segment& s, float x, float y, bool grey) {
  const Cached* c = Rendered(s.text);
  if (!c) return;
  glm::vec4 colour = grey ? Grey(s.colour) : s.colour;
  // The modulation stays on the texture, and texts of different colours share it, so it is set
  // before every copy.
  SDL_SetTextureColorMod(c->texture, Byte(colour.x), Byte(colour.y), Byte(colour.z));
  SDL_SetTextureAlphaMod(c->texture, Byte(colour.w));
  // Whole-pixel positions keep the glyphs from being blurred by the linear filter.
  SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(c->w), static_cast<float>(c->h)};
  SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
}

void TextPainter::Draw(const std::vector<Label::Run>& runs, glm::vec4 colour, bool grey, int px, PixelBox box,
                       Label::Alignment alignment) {
  if (!SetSize(px)) return;
  auto width = [&](const std::string& t) {
    int w = 0, h = 0;
    if (!t.empty()) TTF_SizeUTF8(font_, t.c_str(), &w, &h);
    return static_cast<float>(w);
  };

  // Greedy wrapping into lines of same-coloured segments.
  std::vector<std::vector<Segment>> lines(1);
  float lineWidth = 0;
  for (Token& t : Tokenise(runs, colour)) {
    if (t.newline) {
      lines.emplace_back();
      lineWidth = 0;
      continue;
    }
    float w = width(t.text);
    // One pixel of slack is allowed: in a box 100 wide, a line of 60 takes a word of 41 but not
    // one of 42. A word wider than the box is put on an empty line and sticks out, without leaving
    // a blank line above it.
    if (!lines.back().empty() && lineWidth + w > box.w + 1.0f) {
      lines.emplace_back();
      lineWidth = 0;
    }
    auto& line = lines.back();
    if (!line.empty() && line.back().colour == t.colour)
      line.back().text += t.text;
    else
      line.push_back({std::move(t.text), t.colour});
    lineWidth += w;
  }

  // The alignments come in rows of three: upper, middle, lower; each left, centre, right.
  int column = static_cast<int>(alignment) % 3;
  // An alignment of 5, for instance, is column 2 and row 1: middle right.
  int row = static_cast<int>(alignment) / 3;
  float skip = static_cast<float>(TTF_FontLineSkip(font_));
  float total = skip * static_cast<float>(lines.size());
  // With a block 60 high in a box at y 10 and 100 high, the top is at 10, 30 or 50. A block taller
  // than the box overflows it.
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) * 0.5f : box.y + box.h - total;
  for (auto& line : lines) {
    // Spaces where a line wrapped do not count for its alignment.
    while (!line.empty() && !line.back().text.empty() && line.back().text.back() == ' ') {
      line.back().text.pop_back();
      // An emptied segment is dropped so that the loop can go on to spaces ending the segment
      // before it.
      if (line.back().text.empty()) line.pop_back();
    }
    float w = 0;
    for (auto& s : line) w += width(s.text);
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) * 0.5f : box.x + box.w - w;
    for (auto& s : line) {
      Blit(s, x, y, grey);
      x += width(s.text);
    }
    y += skip;
  }
}

void TextPainter::DrawLine(const std::string& text, glm::vec4 colour, int px, glm::vec2 centre) {
  if (text.empty() || !SetSize(px)) return;
  // Rendered first to learn the size for centring; Blit then finds the same texture in the cache.
  const Cached* c = Rendered(text);
  if (!c) return;
  Blit({text, colour}, centre.x - static_cast<float>(c->w) * 0.5f, centre.y - static_cast<float>(c->h) * 0.5f,
       false);
}

void TextPainter::EndFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A text last drawn in frame 5 is destroyed when the counter reaches 126.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
