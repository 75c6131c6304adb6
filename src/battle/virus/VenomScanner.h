#pragma once
// A virus's look around: late in every frame (after every per-frame step and the contact pass), at
// most once per `_delay`, the colliders on `LayerMask` within `Radius` of it are found. Each object
// found raises the stay event (at every scan while it stays in range), each object of the previous
// scan that is no longer found raises the remove event once, and the process event is raised every
// frame, scan or not. The buffers are fixed (25 hits a scan), so a steady frame allocates nothing
// and a scan costs one pass over the hits of this scan and the last.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/GameEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

class VenomScanner : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "VenomScanner";
  std::string TypeName() const override { return kTypeName; }
  static constexpr int kMaxHits = 25;

  float Radius = 1;
  std::uint32_t LayerMask = 0;
  float _delay = 0;

  GameEvent<engine::Object&> EventOnTargetStay;
  GameEvent<engine::Object&> EventOnRemoveTarget;
  GameEvent<> EventOnProcessTarget;

  void LateUpdate() override;
  // The find step over the first `n` hits of the buffer (public for the tests and the bench).
  void onTargetFind(int n);
  // Scans now, whatever the delay.
  void Scan();

  int seenCount() const { return _seenCount; }

 private:
  struct Seen {
    std::uint32_t key = 0;  // the collider's creation index: the scan's order
    engine::Handle<engine::Object> object;
  };
  std::array<engine::Collider2D*, kMaxHits> _scannerResults{};
  std::array<Seen, kMaxHits> _venomGameObjects{};
  std::array<Seen, kMaxHits> _cacheVenomGameObjects{};
  int _newCount = 0;
  int _seenCount = 0;
  float _tempSinceTime = 0;
  bool _isUpdate = false;
};
