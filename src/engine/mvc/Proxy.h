#pragma once
// A piece of the model, registered with a facade under its name. Game proxies add their own queries.
#include <string>
#include <utility>

#include "engine/mvc/Body.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class Proxy : public Notifier {
 public:
  explicit Proxy(std::string name, Body data = {}) : name_(std::move(name)), data_(std::move(data)) {}

  const std::string& name() const { return name_; }
  const Body& data() const { return data_; }
  void SetData(Body data) { data_ = std::move(data); }

  // Called by the facade once registered, and once removed (before it lets go).
  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  std::string name_;
  Body data_;
};

}  // namespace engine::mvc
