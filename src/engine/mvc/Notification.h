#pragma once
// What is sent through a facade: a name, an optional body and a type text (offered for completeness;
// the game never sets or reads it).
#include <string>
#include <utility>

#include "engine/mvc/Body.h"

namespace engine::mvc {

class Notification {
 public:
  explicit Notification(std::string name, Body body = {}, std::string type = {})
      : owned_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}
  // Named by a string that outlives the notification and every copy of it (the facade keeps one of
  // each name it has sent), so sending a long name costs no copy of it.
  static Notification OfLastingName(const std::string& lasting, Body body, std::string type) {
    Notification n({}, std::move(body), std::move(type));
    n.lasting_ = &lasting;
    return n;
  }

  // A copy owns its name: it may outlive the facade (a test's record of what was sent).
  Notification(const Notification& o) : owned_(o.name()), body_(o.body_), type_(o.type_) {}
  Notification& operator=(const Notification& o) {
    if (this != &o) {
      owned_ = o.name();
      lasting_ = nullptr;
      body_ = o.body_;
      type_ = o.type_;
    }
    return *this;
  }
  Notification(Notification&&) = default;
  Notification& operator=(Notification&&) = default;

  const std::string& name() const { return lasting_ ? *lasting_ : owned_; }
  const Body& body() const { return body_; }
  const std::string& type() const { return type_; }

  // The body as a T, or nullptr with a warning naming this notification (see Body::As).
  template <class T>
  const T* As() const {
    return body_.As<T>(name());
  }

 private:
  const std::string* lasting_ = nullptr;
  std::string owned_;
  Body body_;
  std::string type_;
};

}  // namespace engine::mvc
