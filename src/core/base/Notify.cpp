/*
 * Forwards a notification to the facade, which is built here if this is its first use.
 */
#include "core/base/Notify.h"

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/base/ApplicationFacade.h"

namespace notify {

void Send(std::string_view name, engine::mvc::Body body) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace notify
