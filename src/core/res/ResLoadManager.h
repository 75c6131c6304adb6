#pragma once
// Instantiates object templates by resource path, optionally after preparing copies in advance.
// Prepared copies wait, inactive, under the holder "PreResContainer".
#include <map>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/res/Templates.h"
#include "engine/scene/Handle.h"

class ResLoadManager : public Singleton<ResLoadManager> {
 public:
  // Prepares one copy per path; a path prepared already logs "PreLoad Key is exist:<path>" and keeps
  // its first copy.
  void PreLoad(const std::vector<std::string>& resPaths);

  // A new, active copy at the scene root; nullptr (error logged) when the template fails. A prepared
  // copy is the template exactly as built, so copying it and building the cached template again are
  // one and the same: `isPreLoad` changes nothing that can be seen.
  engine::Object* ResLoad(const std::string& resPath, bool isPreLoad = false);
  // The T on the root of a new copy; nullptr (error logged, no copy left) when it has none.
  template <class T>
  T* ResLoad(const std::string& resPath, bool isPreLoad = false) {
    return engine::res::InstantiateAs<T>(resPath);
  }

 private:
  friend class Singleton<ResLoadManager>;
  ResLoadManager() = default;
  engine::Object* Prepared(const std::string& resPath) const;

  std::map<std::string, engine::Handle<engine::Object>> _pool;
  engine::Handle<engine::Object> _preResContainer;
};
