// Turns the art generator's SVG pictures into the PNGs the game loads:
//   art_render SVG_DIR OUT_DIR
// reads SVG_DIR/manifest.txt ("name width height" a line), rasterises SVG_DIR/<name>.svg at that
// size through SDL2_image and writes OUT_DIR/<name>.png. Exits 1 naming every picture that failed.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// On failure the reason goes into error and nothing is thrown, so main can name the picture and go
// on to the next row.
bool Render(const fs::path& svg, int w, int h, const fs::path& png, std::string& error) {
  SDL_RWops* in = SDL_RWFromFile(svg.string().c_str(), "rb");
  if (!in) {
    error = SDL_GetError();
    return false;
  }
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(in, w, h);
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here, before the null test, and
  // both outcomes release it.
  SDL_RWclose(in);
  if (!drawn) {
    error = IMG_GetError();
    return false;
  }
  bool ok = true;
  // A surface of another size, say 64x48 where 64x64 was asked for, is refused before anything is
  // saved.
  if (drawn->w != w || drawn->h != h) {
    error = "drawn at " + std::to_string(drawn->w) + "x" + std::to_string(drawn->h);
    ok = false;
  } else if (IMG_SavePNG(drawn, png.string().c_str()) != 0) {
    error = IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(drawn);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: art_render SVG_DIR OUT_DIR\n";
    return 2;
  }
  fs::path from = argv[1], to = argv[2];
  std::ifstream manifest(from / "manifest.txt");
  if (!manifest) {
    std::cerr << "art_render: no " << (from / "manifest.txt").string() << "\n";
    return 2;
  }
  std::error_code ec;
  fs::create_directories(to, ec);
  int failed = 0, made = 0, row = 0;
  std::string line;
  while (std::getline(manifest, line)) {
    // Blank lines are counted before they are skipped, so the number in a message matches the line
    // in a text editor, from 1.
    ++row;
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string name;
    int w = 0, h = 0;
    // Both sides must lie in 1..4096. "ship 64" fails the read, "ship 64 0" fails the range test,
    // and either way the loop goes on.
    if (!(fields >> name >> w >> h) || w <= 0 || h <= 0 || w > 4096 || h > 4096) {
      std::cerr << "art_render: manifest.txt, row " << row << ": want \"name width height\"\n";
      ++failed;
      continue;
    }
    std::string error;
    if (!Render(from / (name + ".svg"), w, h, to / (name + ".png"), error)) {
      std::cerr << "art_render: " << name << ": " << error << "\n";
      ++failed;
    } else {
      ++made;
    }
  }
  std::cout << "art_render: " << made << " pictures in " << to.string() << "\n";
  // One failed row is enough for status 1, while 2 is kept for a wrong argument count or an
  // unreadable manifest.
  return failed ? 1 : 0;
}
