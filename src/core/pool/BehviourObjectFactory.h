#pragma once
// Makes pooled behaviours by instantiating the template at a resource path under a parent. An element
// is handed out as a handle, so a pool never holds a pointer to an object someone else destroyed.
#include <string>
#include <utility>

#include "core/pool/IObjectFactory.h"
#include "engine/res/Templates.h"
#include "engine/scene/Handle.h"

template <class T>
class BehviourObjectFactory : public IObjectFactory<engine::Handle<T>> {
 public:
  // `parent` null: the copies go to the scene root.
  BehviourObjectFactory(std::string resPath, engine::Object* parent)
      : _resPath(std::move(resPath)), _parent(parent ? parent->handle() : engine::Handle<engine::Object>()) {}

  // A null handle when the template cannot be built or has no T on its root (the error is logged).
  engine::Handle<T> Create() override {
    T* t = engine::res::InstantiateAs<T>(_resPath, _parent.get());
    return t ? t->template handle<T>() : engine::Handle<T>();
  }

 private:
  std::string _resPath;
  engine::Handle<engine::Object> _parent;
};
