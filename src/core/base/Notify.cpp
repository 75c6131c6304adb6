#include "core/base/Notify.h"

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/base/ApplicationFacade.h"

namespace notify {

void Send(std::string_view name, engine::mvc::Body body) {
  // The game's names are a fixed set; they are kept for the life of the process.
  static std::set<std::string, std::less<>> names;
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  ApplicationFacade::Instance().SendNotification(*it, std::move(body));
}

}  // namespace notify
