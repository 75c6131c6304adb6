#pragma once
// The game's slot: a level label, a lock with its "free" label, a touch target that only a locked
// slot enables (a tap on it offers a rewarded video that opens it) and a pulsing highlight frame.
#include <functional>

#include "economy/merge/MergePlace.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerTarget2D.h"

class PlaneMPlace : public MergePlace, public engine::PointerDownHandler {
 public:
  static constexpr const char* kTypeName = "PlaneMPlace";
  std::string TypeName() const override { return kTypeName; }

  // Parts of the slot template.
  engine::Object* tranLine = nullptr;
  engine::Label* txtLevel = nullptr;
  engine::Label* txtFreeOpen = nullptr;
  engine::Object* placeLockIcon = nullptr;
  engine::PointerTarget2D* placeBoxCollider2D = nullptr;  // the slot's own touch target

  void OnAwake() override;
  void SetPlaceEnableClick(bool locked);
  bool GetPlaceIsLock() const { return IsLock; }
  // The plane level shown on the slot; negative hides the label.
  void SetLevel(int level);
  void OnSelected(bool on) override;
  // What a rewarded video does, given by the slot manager that made the slot.
  void SetVideoUnlock(std::function<void()> unlock) { _videoUnlock = std::move(unlock); }
  void OnMouseDownEvent() override;

  void OnPointerDown(engine::PointerEventData& e) override;

 private:
  std::function<void()> _videoUnlock;
};
