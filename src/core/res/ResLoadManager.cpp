/*
 * Builds objects from templates, and keeps handles to prepared copies by path so that a second
 * preparation can be told from a first.
 */
#include "core/res/ResLoadManager.h"

#include "core/res/InactiveHolder.h"
#include "engine/log/Log.h"

void ResLoadManager::PreLoad(const std::vector<std::string>& resPaths) {
  engine::Object& holder = InactiveHolder(_preResContainer, "PreResContainer");
  for (auto& path : resPaths) {
    if (Prepared(path)) {
      engine::log::Error("PreLoad Key is exist:" + path);
      continue;
    }
    // A failed build leaves no entry, and a copy destroyed meanwhile counts as unprepared, so
    // either path can be prepared again.
    if (engine::Object* copy = engine::res::Instantiate(path, &holder)) _pool[path] = copy->handle();
  }
}

engine::Object* ResLoadManager::ResLoad(const std::string& resPath, bool isPreLoad) {
  return engine::res::Instantiate(resPath);
}

engine::Object* ResLoadManager::Prepared(const std::string& resPath) const {
  auto it = _pool.find(resPath);
  return it == _pool.end() ? nullptr : it->second.get();
}
