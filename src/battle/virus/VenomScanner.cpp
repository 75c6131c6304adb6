#include "battle/virus/VenomScanner.h"

#include <span>

#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

void VenomScanner::LateUpdate() {
  _tempSinceTime += engine::Runtime::Current().time().deltaTime();
  if (_tempSinceTime > _delay || _delay <= 0) Scan();
  EventOnProcessTarget.Invoke();
}

void VenomScanner::Scan() {
  _tempSinceTime = 0;
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  glm::vec2 at(transform().position());
  int n = physics.OverlapCircle(at, Radius, std::span<engine::Collider2D*>(_scannerResults), LayerMask);
  if (n >= 1) {
    _isUpdate = false;
    onTargetFind(n);
  } else if (!_isUpdate) {
    _isUpdate = true;
    onTargetFind(0);
  }
}

void VenomScanner::onTargetFind(int n) {
  // The hits come in collider creation order, so both lists are sorted by their key and the lost
  // ones are found in one walk of the two.
  _newCount = 0;
  bool sorted = true;
  for (int i = 0; i < n && i < kMaxHits; ++i) {
    engine::Collider2D* c = _scannerResults[static_cast<std::size_t>(i)];
    if (!c) continue;
    Seen& s = _venomGameObjects[static_cast<std::size_t>(_newCount)];
    s.key = c->creationIndex();
    s.object = c->object().handle();
    if (_newCount > 0 && _venomGameObjects[static_cast<std::size_t>(_newCount - 1)].key > s.key)
      sorted = false;
    ++_newCount;
  }
  int j = 0;
  for (int i = 0; i < _seenCount; ++i) {
    Seen& old = _cacheVenomGameObjects[static_cast<std::size_t>(i)];
    bool found = false;
    if (sorted) {
      while (j < _newCount && _venomGameObjects[static_cast<std::size_t>(j)].key < old.key) ++j;
      found = j < _newCount && _venomGameObjects[static_cast<std::size_t>(j)].key == old.key;
    } else {
      for (int k = 0; k < _newCount && !found; ++k)
        found = _venomGameObjects[static_cast<std::size_t>(k)].key == old.key;
    }
    if (!found)
      if (engine::Object* o = old.object.get()) EventOnRemoveTarget.Invoke(*o);
    old.object.reset();
  }
  _seenCount = 0;
  for (int i = 0; i < _newCount; ++i) {
    Seen& s = _venomGameObjects[static_cast<std::size_t>(i)];
    engine::Object* o = s.object.get();
    if (!o) continue;
    _cacheVenomGameObjects[static_cast<std::size_t>(_seenCount++)] = s;
    EventOnTargetStay.Invoke(*o);
  }
}
