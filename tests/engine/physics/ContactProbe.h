#pragma once
// A listener that writes every contact its object gets into a shared journal, as
// "<object> <event> <other object>", and keeps the last solid contact.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

using ContactJournal = std::vector<std::string>;

class ContactProbe : public engine::Behaviour, public engine::ContactListener2D {
 public:
  explicit ContactProbe(ContactJournal& j) : journal_(j) {}

  std::function<void(engine::Collider2D& other)> onEnter;  // extra work inside a trigger enter
  engine::Collision2D lastCollision;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(engine::Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    lastCollision = c;
    Note("hit", *c.other);
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override {
    lastCollision = c;
    Note("touch", *c.other);
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Note("part", *c.other); }

 private:
  void Note(const char* what, engine::Collider2D& other) {
    journal_.push_back(object().name() + " " + what + " " + other.object().name());
  }
  ContactJournal& journal_;
};
