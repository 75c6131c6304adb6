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
      : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

  const std::string& name() const { return name_; }
  const Body& body() const { return body_; }
  const std::string& type() const { return type_; }

  // The body as a T, or nullptr with a warning naming this notification (see Body::As).
  template <class T>
  const T* As() const {
    return body_.As<T>(name_);
  }

 private:
  std::string name_;
  Body body_;
  std::string type_;
};

}  // namespace engine::mvc
