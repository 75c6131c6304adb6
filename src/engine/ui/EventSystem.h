#pragma once
// Turns the primary pointer's samples into pointer events, in the input phase of each frame. A
// sample goes to what lies under it (see Raycast.h): the topmost UI graphic, else the nearest world
// pointer target; a graphic with no handler still takes the touch, so a full-screen blocker keeps
// taps from the world behind it. One pointer only (multi-touch is off); it exists while pressed, as
// a finger does: it enters what it goes down on, exits what it leaves, and exits everything when it
// goes up.
//
// Down goes to the first object from the hit upwards that handles it (or, failing that, handles
// click); up goes to the same object. A click is sent when the pointer goes up over the same click
// handler it went down on and no drag took the press over. A drag starts once the pointer has moved
// `dragThreshold` pixels: begin-drag, drag on every move, end-drag on release, to the first object
// from the hit upwards that handles drag; if that is not the pressed object, the press is released
// (up, no click).
#include <glm/glm.hpp>

#include "engine/Runtime.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem {
 public:
  explicit EventSystem(Runtime& rt);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  float dragThreshold = 10.0f;  // pixels

  // The primary pointer as of this frame's input phase.
  bool pointerDownThisFrame() const { return downThisFrame_; }
  bool pointerUpThisFrame() const { return upThisFrame_; }
  bool pointerHeld() const { return held_; }
  glm::vec2 pointerPosition() const { return data_.position; }
  // The state of the current press (pressed object, drag, positions).
  const PointerEventData& pointer() const { return data_; }

  // The topmost UI object that takes touches at a screen point, or none.
  Object* RaycastUI(glm::vec2 screen) const;
  bool IsPointerOverUI(glm::vec2 screen) const { return RaycastUI(screen) != nullptr; }
  // What a touch at the point would hit: UI first, then world targets.
  Object* Raycast(glm::vec2 screen, bool* isUI = nullptr) const;

  // Reads the pointer feed and delivers the events; the runtime calls it in the input phase.
  void Process();

 private:
  void Down(glm::vec2 p);
  void Move(glm::vec2 p);
  void Up(glm::vec2 p);
  void Sample(glm::vec2 p);
  void EnterExit(Object* target);

  Runtime& rt_;
  Runtime::HookId hook_ = 0;
  PointerEventData data_;
  Handle<Object> clickTarget_;
  bool held_ = false;
  bool downThisFrame_ = false;
  bool upThisFrame_ = false;
};

}  // namespace engine
