#pragma once
// An inactive root object that keeps loaded copies out of play; made again when the scene lost it.
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

inline engine::Object& InactiveHolder(engine::Handle<engine::Object>& holder, const char* name) {
  if (!holder) {
    engine::Object& o = engine::Object::Create(name);
    o.SetActive(false);
    holder = o.handle();
  }
  return *holder;
}
