#include "battle/cubes/CubeManager.h"

#include <algorithm>
#include <cmath>

#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"

void CubeManagerComponent::Update() {
  if (_cubeMgr) _cubeMgr->OnUpdate(engine::Runtime::Current().time().deltaTime());
}

CubeManager::CubeManager(std::unique_ptr<ILevelHelp> levelHelp, engine::Transform& parent)
    : _levelHelp(std::move(levelHelp)), _parent(&parent) {
  _current = this;
  _list.reserve(128);
  _removeList.reserve(128);
  auto& obj = engine::Object::Create("CubeManagerComponent");
  auto& c = obj.AddComponent<CubeManagerComponent>();
  c.Init(this);
  _component = c.handle<CubeManagerComponent>();
  auto& rt = engine::Runtime::Current();
  rt.Get<engine::Physics2D>().IgnoreLayerCollision(kCubeLayer, kCubeLayer);
}

CubeManager::~CubeManager() {
  if (_current == this) _current = nullptr;
  if (auto* c = _component.get()) {
    c->Init(nullptr);
    c->object().scene().Destroy(c->object());
  }
  for (auto& cube : _list)
    if (!cube->IsDestroyed()) cube->SetManager(nullptr);
  for (auto& pool : _pools)
    for (auto& h : pool.resting)
      if (CubeObject* c = h.get()) c->SetManager(nullptr);
}

CubeObject* CubeManager::Pool::Peek() {
  while (!resting.empty()) {
    if (CubeObject* c = resting.back().get()) return c;
    resting.pop_back();
    --made;
  }
  return nullptr;
}

CubeManager::Pool* CubeManager::FindPool(std::string_view name) {
  for (auto& pool : _pools)
    if (pool.path == name) return &pool;
  return nullptr;
}

const CubeManager::Pool* CubeManager::FindPool(std::string_view name) const {
  for (const auto& pool : _pools)
    if (pool.path == name) return &pool;
  return nullptr;
}

void CubeManager::Adopt(CubeObject& cube, std::string_view name) {
  Pool* pool = FindPool(name);
  if (!pool) {
    _pools.push_back(Pool{std::string(name), {}, 0});
    pool = &_pools.back();
  }
  cube.SetPoolSlot(static_cast<int>(pool - _pools.data()));
  cube.SetColliders(cube.object().GetComponentsInChildren<engine::Collider2D>(true));
  ++pool->made;
  // Room for every cube of the template to rest at once, so a return never allocates.
  if (pool->resting.capacity() < static_cast<std::size_t>(pool->made))
    pool->resting.reserve(static_cast<std::size_t>(pool->made) * 2);
  if (!_warming && _isPlaying) ++_madeAfterWarm;
}

void CubeManager::Reuse(Pool& pool) {
  CubeObject& cube = *pool.resting.back().get();
  pool.resting.pop_back();
  engine::Object& obj = cube.object();
  ResetLocal(obj);
  // Last among its siblings, where a new copy would be made.
  obj.transform().SetAsLastSibling();
  obj.SetActive(true);
  for (auto* collider : cube.colliders()) collider->Renew();
  cube.SetManager(this);
  cube.OnReuse();
}

void CubeManager::Park(const std::shared_ptr<CubeObject>& cube) {
  int slot = cube->poolSlot();
  if (slot < 0 || slot >= static_cast<int>(_pools.size()) || cube->IsDestroyed() || !cube->isDirty) return;
  _pools[static_cast<std::size_t>(slot)].resting.push_back(engine::Handle<CubeObject>(cube));
}

void CubeManager::WarmPools(const std::vector<CubeNeed>& needs) {
  _warming = true;
  float screenHeight = 2.0f * UIViewManager::Instance().screenHeightHalf();
  std::size_t most = _list.size();
  for (const CubeNeed& need : needs) {
    auto make = [&]() -> CubeObject* {
      CubeObject* c = MakeCube<CubeObject>(need.path);
      if (!c) return nullptr;
      c->OnWarm();
      // Resting from the start: hidden and in its pool, never listed.
      c->isDirty = true;
      if (c->poolSlot() < 0) {
        c->object().scene().Destroy(c->object());
        return nullptr;
      }
      c->object().SetActive(false);
      Park(std::static_pointer_cast<CubeObject>(c->shared_from_this()));
      return c;
    };
    // Held by index: a cube made may add a pool (a template holding cubes of another kind), which
    // moves the others.
    Pool* found = FindPool(need.path);
    CubeObject* first = nullptr;
    std::size_t slot = 0;
    if (found && found->made > 0) {
      slot = static_cast<std::size_t>(found - _pools.data());
    } else {
      first = make();
      if (!first) continue;
      slot = static_cast<std::size_t>(first->poolSlot());
    }
    // The rows of the screen below the newest module, one more for the row leaving it and one for
    // the frame a cleared cube waits before it rests.
    float cell = 0;
    if (const CubeObject* c = first ? first : _pools[slot].Peek()) cell = c->height;
    int rows = cell > 0 ? static_cast<int>(std::ceil(screenHeight / cell)) + 2 : 0;
    rows = std::clamp(rows, 0, static_cast<int>(need.mostInTail.size()));
    int target = need.mostInModule + (rows > 0 ? need.mostInTail[static_cast<std::size_t>(rows - 1)] : 0);
    while (_pools[slot].made < target && make()) {
    }
    most += static_cast<std::size_t>(_pools[slot].made);
  }
  // A blast breaks up to a query's worth of cubes at once, each showing its chips: with bombs in the
  // battle every kind gets ready for a whole blast.
  bool bombs = false;
  for (Pool& pool : _pools)
    if (CubeObject* c = pool.Peek(); c && c->ReleasesBlast()) bombs = true;
  if (bombs)
    for (Pool& pool : _pools)
      if (CubeObject* c = pool.Peek()) c->OnWarmForBlasts();
  _warming = false;
  // The list and the removals hold every pooled cube at once without growing.
  if (_list.capacity() < most) _list.reserve(most);
  if (_removeList.capacity() < most) _removeList.reserve(most);
  if (_stopScratch.capacity() < most) _stopScratch.reserve(most);
}

int CubeManager::madeCount(std::string_view name) const {
  const Pool* pool = FindPool(name);
  return pool ? pool->made : 0;
}

int CubeManager::restingCount(std::string_view name) const {
  const Pool* pool = FindPool(name);
  if (!pool) return 0;
  return static_cast<int>(std::count_if(pool->resting.begin(), pool->resting.end(),
                                        [](const auto& h) { return static_cast<bool>(h); }));
}

int CubeManager::restingCount() const {
  int n = 0;
  for (const auto& pool : _pools) n += restingCount(pool.path);
  return n;
}

void CubeManager::DestroyPools() {
  for (auto& pool : _pools)
    for (auto& h : pool.resting)
      if (CubeObject* c = h.get()) c->object().scene().Destroy(c->object());
  _pools.clear();
  _madeAfterWarm = 0;
}

engine::Object* CubeManager::ParentObject() const {
  return _parent ? &_parent->object() : nullptr;
}

void CubeManager::ResetLocal(engine::Object& obj) {
  auto& t = obj.transform();
  t.localPosition = glm::vec3(0.0f);
  t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  t.localScale = glm::vec3(1.0f);
}

void CubeManager::WarnMissing(std::string_view name, const std::string& error) {
  if (_warned.contains(name)) return;
  _warned.emplace(name);
  engine::log::Warn("cube template {} cannot be made, its cells stay empty: {}", name, error);
}

void CubeManager::AddCube(CubeObject& cube) {
  _list.push_back(std::static_pointer_cast<CubeObject>(cube.shared_from_this()));
}

void CubeManager::AddCubes(const std::vector<CubeObject*>& cubes) {
  for (CubeObject* c : cubes)
    if (c) AddCube(*c);
}

void CubeManager::Remove(CubeObject* cube) {
  _removeList.push_back(cube);
  _isRemove = true;
}

void CubeManager::OnUpdate(float time) {
  if (_isPause) return;
  if (_levelHelp) _levelHelp->OnUpdate(time);
  if (_isRemove) FlushRemovals();
  // By index, re-reading the count: a cube may add cubes while it is ticked.
  for (std::size_t i = 0; i < _list.size(); ++i) {
    CubeObject& c = *_list[i];
    // A cube whose object went with its layer is treated as cleared.
    if (c.IsDestroyed()) continue;
    c.OnUpdate(time);
  }
}

void CubeManager::FlushRemovals() {
  for (CubeObject* gone : _removeList) {
    auto it = std::find_if(_list.begin(), _list.end(), [gone](const auto& c) { return c.get() == gone; });
    if (it == _list.end()) continue;
    Park(*it);
    _list.erase(it);
  }
  _removeList.clear();
  _isRemove = false;
}

void CubeManager::OnPlay() {
  auto& timers = engine::Runtime::Current().timers();
  if (_timer && !timers.IsDone(_timer)) timers.Cancel(_timer);
  _timer = {};
  if (_levelHelp) _levelHelp->OnInit();
  if (_levelHelp) {
    std::vector<CubeNeed> needs;
    _levelHelp->CubeNeeds(needs);
    WarmPools(needs);
  }
  _isPause = false;
  _isPlaying = true;
}

void CubeManager::Pause() {
  _isPause = true;
  if (_levelHelp) _levelHelp->OnPause();
}

void CubeManager::OnResume() {
  _isPause = false;
  if (_levelHelp) _levelHelp->OnResume();
}

void CubeManager::OnStop() {
  // A copy (kept between stops): a dying cube may ask for removals or spawn while the list is walked.
  _stopScratch.assign(_list.begin(), _list.end());
  for (auto& c : _stopScratch)
    if (!Gone(*c)) c->Hit(c->hp() + 100);
  // The cubes no hit can kill (the structural ones) go with the list rather than stay behind as
  // objects nobody ticks.
  for (auto& c : _stopScratch)
    if (!Gone(*c)) c->OnClear();
  _stopScratch.clear();
  FlushRemovals();
  _list.clear();
  _isPlaying = false;
  if (_levelHelp) _levelHelp->OnStop();
}

void CubeManager::Cancel() {
  Pause();
  _removeList.clear();
  _isRemove = false;
  // The cleared cubes still listed are hidden, not destroyed, while they wait for their pools.
  for (auto& c : _list) {
    if (c->IsDestroyed()) continue;
    c->isDirty = true;
    c->object().scene().Destroy(c->object());
  }
  _list.clear();
  DestroyPools();
  _isPlaying = false;
  if (_levelHelp) _levelHelp->ResleaseLevel();
}
