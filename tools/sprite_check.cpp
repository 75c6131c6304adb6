// Checks that every picture a template or a sprite set names has its PNG:
//   sprite_check ASSETS_DIR
// walks ASSETS_DIR/**/*.json (but the tables in Json/ and the engine's test templates in Test/, which
// name pictures without art on purpose) and looks for ASSETS_DIR/Sprites/<name>.png for every name
// under a "sprite", "texture", "sprites", "textures" or "frames" key. Prints one line per missing
// picture with the templates that name it and exits 1; exits 0 when all are there.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool NamesPictures(const std::string& key) {
  return key == "sprite" || key == "texture" || key == "sprites" || key == "textures" || key == "frames";
}

void Collect(const json& j, const std::string& file, std::map<std::string, std::set<std::string>>& names) {
  auto add = [&](const json& v) {
    if (v.is_string() && !v.get<std::string>().empty()) names[v.get<std::string>()].insert(file);
    if (v.is_object() && v.contains("name") && v["name"].is_string())
      names[v["name"].get<std::string>()].insert(file);
  };
  if (j.is_object()) {
    for (auto& [key, v] : j.items()) {
      if (NamesPictures(key)) {
        if (v.is_array())
          for (const json& e : v) add(e);
        else
          add(v);
      } else {
        Collect(v, file, names);
      }
    }
  } else if (j.is_array()) {
    for (const json& e : j) Collect(e, file, names);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sprite_check ASSETS_DIR\n";
    return 2;
  }
  fs::path root = argv[1];
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    std::cerr << "sprite_check: no folder " << root.string() << "\n";
    return 2;
  }
  std::map<std::string, std::set<std::string>> names;  // picture -> the templates that name it
  int bad = 0;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    fs::path rel = fs::relative(it->path(), root, ec);
    std::string top = rel.begin() != rel.end() ? rel.begin()->string() : "";
    if (it->is_directory() && (top == "Json" || top == "Test" || top == "Sprites")) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::ifstream in(it->path());
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
      std::cout << rel.generic_string() << ": not valid JSON\n";
      ++bad;
      continue;
    }
    Collect(doc, rel.generic_string(), names);
  }
  int missing = 0;
  for (const auto& [name, files] : names) {
    fs::path png = root / "Sprites" / (name + ".png");
    if (fs::is_regular_file(png, ec) && fs::file_size(png, ec) > 0) continue;
    ++missing;
    std::cout << "missing picture Sprites/" << name << ".png, named by";
    for (const auto& f : files) std::cout << " " << f;
    std::cout << "\n";
  }
  std::cout << "sprite_check: " << names.size() << " pictures named, " << missing << " missing\n";
  return missing || bad ? 1 : 0;
}
