#include "engine/mvc/Facade.h"

#include <deque>

namespace engine::mvc {

void Facade::SendNotification(std::string_view name, Body body, const std::string& type) {
  // Nobody to tell: the notification is not built.
  if (!monitor_ && observers_.find(name) == observers_.end()) return;
  NotifyObservers(Notification::OfLastingName(LastingName(name), std::move(body), type));
}

// The facade's own copy of the name, kept for good (the names are the game's fixed set), so a name
// too long for the string's inline buffer is not copied again.
const std::string& Facade::LastingName(std::string_view name) {
  auto lasting = sentNames_.find(name);
  if (lasting == sentNames_.end()) lasting = sentNames_.emplace(name).first;
  return *lasting;
}

namespace {

// The observers a notification goes to, copied because handlers may register or remove observers of
// this very name while it goes round. One list per nesting depth, kept with its capacity, so that a
// steady stream of notifications allocates nothing; a deque, so that a deeper list added by a nested
// notification leaves the outer ones where they are.
template <class T>
class SnapshotScope {
 public:
  explicit SnapshotScope(const std::vector<T>& items) {
    if (lists_.size() <= depth_) lists_.emplace_back();
    list_ = &lists_[depth_++];
    list_->assign(items.begin(), items.end());
  }
  ~SnapshotScope() {
    list_->clear();
    --depth_;
  }
  SnapshotScope(const SnapshotScope&) = delete;
  SnapshotScope& operator=(const SnapshotScope&) = delete;
  const std::vector<T>& list() const { return *list_; }

 private:
  static thread_local inline std::deque<std::vector<T>> lists_;
  static thread_local inline std::size_t depth_ = 0;
  std::vector<T>* list_;
};

}  // namespace

void Facade::NotifyObservers(const Notification& notification) {
  if (monitor_) monitor_(notification);
  auto it = observers_.find(notification.name());
  if (it == observers_.end()) return;
  SnapshotScope<std::shared_ptr<Observer>> snapshot(it->second);
  for (const auto& o : snapshot.list())
    if (o->active) o->notify(notification);
}

void Facade::RegisterCommandRunner(const std::string& name, std::type_index type,
                                   std::shared_ptr<CommandRunner> runner) {
  auto [it, added] = commands_.insert_or_assign(name, CommandEntry{type, std::move(runner)});
  if (added)
    AddObserver(
        name, [this](const Notification& n) { ExecuteCommand(n); }, &commands_);
}

void Facade::ExecuteCommand(const Notification& notification) {
  auto it = commands_.find(notification.name());
  if (it == commands_.end()) return;
  std::shared_ptr<CommandRunner> runner = it->second.runner;
  runner->Run(*this, notification);
}

bool Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
  const std::string name = proxy->name();
  auto [it, added] = proxies_.try_emplace(name, std::move(proxy));
  if (!added) {
    log::Warn("Proxy {} is already registered", name);
    return false;
  }
  it->second->facade_ = this;
  it->second->OnRegister();
  return true;
}

Proxy* Facade::RetrieveProxy(const std::string& name) const {
  auto it = proxies_.find(name);
  return it == proxies_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
  auto it = proxies_.find(name);
  if (it == proxies_.end()) return nullptr;
  std::unique_ptr<Proxy> proxy = std::move(it->second);
  proxies_.erase(it);
  proxy->OnRemove();
  proxy->facade_ = nullptr;
  return proxy;
}

bool Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
  std::shared_ptr<Mediator> m = std::move(mediator);
  auto [it, added] = mediators_.try_emplace(m->name(), MediatorEntry{m, m->ListNotificationInterests()});
  if (!added) {
    log::Warn("Mediator {} is already registered", m->name());
    return false;
  }
  m->facade_ = this;
  // The observer holds the mediator, so removing it in the middle of a delivery cannot free it under
  // a handler that is still running.
  for (const std::string& interest : it->second.interests)
    AddObserver(
        interest, [m](const Notification& n) { m->HandleNotification(n); }, m.get());
  m->OnRegister();
  return true;
}

Mediator* Facade::RetrieveMediator(const std::string& name) const {
  auto it = mediators_.find(name);
  return it == mediators_.end() ? nullptr : it->second.mediator.get();
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
  auto it = mediators_.find(name);
  if (it == mediators_.end()) return nullptr;
  MediatorEntry entry = std::move(it->second);
  mediators_.erase(it);
  for (const std::string& interest : entry.interests) RemoveObservers(interest, entry.mediator.get());
  entry.mediator->OnRemove();
  entry.mediator->facade_ = nullptr;
  return entry.mediator;
}

void Facade::AddObserver(const std::string& name, std::function<void(const Notification&)> notify,
                         const void* owner) {
  LastingName(name);
  observers_[name].push_back(std::make_shared<Observer>(Observer{std::move(notify), owner}));
}

void Facade::RemoveObservers(const std::string& name, const void* owner) {
  auto it = observers_.find(name);
  if (it == observers_.end()) return;
  auto& list = it->second;
  for (auto& o : list)
    if (o->owner == owner) o->active = false;
  std::erase_if(list, [owner](const auto& o) { return o->owner == owner; });
  if (list.empty()) observers_.erase(it);
}

}  // namespace engine::mvc
