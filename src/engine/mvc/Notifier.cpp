/*
 * Passes a send on to the facade the object belongs to, or logs a warning when it has none.
 */
#include "engine/mvc/Notifier.h"

#include "engine/log/Log.h"
#include "engine/mvc/Facade.h"

namespace engine::mvc {

void Notifier::SendNotification(std::string_view name, Body body, const std::string& type) const {
  if (!facade_) {
    log::Warn("{} sent outside a facade, dropped", name);
    return;
  }
  facade_->SendNotification(name, std::move(body), type);
}

}  // namespace engine::mvc
