#pragma once
// The cubes of the running battle and the battle's spawner. One manager lives for the app; every
// battle installs a fresh spawner, then starts it. Each running frame ticks the spawner, then drops
// the cubes that cleared themselves since the last frame, then ticks every cube in the order they
// were added. Cubes clear themselves from inside that loop and from contacts, so a removal waits
// for the next running frame; meanwhile the cube is only marked dirty and does nothing.
//
// The cubes made from templates are pooled per template for the battle: a cleared cube is hidden at
// once and joins its template's pool when it leaves the list, and a spawn takes a resting cube
// before it makes a new one, setting it up as fresh. At the start the spawner names the templates it
// will use and how many of each can be in play at once; the pools are filled to that before the first
// frame, so a steady battle makes no cube. The pools end with the battle (Cancel destroys them).
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "battle/common/LayerOrder.h"
#include "battle/cubes/CubeObject.h"
#include "battle/cubes/ILevelHelp.h"
#include "engine/res/Templates.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerService.h"

namespace engine {
class Transform;
}

class CubeManager;

// Ticks its manager once a frame with the scaled frame time.
class CubeManagerComponent : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "CubeManagerComponent";
  std::string TypeName() const override { return kTypeName; }
  void Init(CubeManager* mgr) { _cubeMgr = mgr; }
  CubeManager* cubeMgr() const { return _cubeMgr; }
  void Update() override;

 private:
  CubeManager* _cubeMgr = nullptr;
};

class CubeManager {
 public:
  // The collision layer of every cube; cubes never meet each other.
  static constexpr int kCubeLayer = 10;

  // Keeps the spawner and the parent of new cubes, and makes the scene object that ticks it.
  CubeManager(std::unique_ptr<ILevelHelp> levelHelp, engine::Transform& parent);
  ~CubeManager();
  CubeManager(const CubeManager&) = delete;
  CubeManager& operator=(const CubeManager&) = delete;
  // The newest manager alive (the app's one), which the spawners fill.
  static CubeManager* Current() { return _current; }

  // Replaces the spawner; the old one is dropped without any call.
  void SetCubeHelp(std::unique_ptr<ILevelHelp> help) { _levelHelp = std::move(help); }
  template <class T>
  void SetCubeHelp() {
    _levelHelp = std::make_unique<T>();
  }
  ILevelHelp* GetLevelHelp() const { return _levelHelp.get(); }
  // The spawner as the kind a caller installed: null when there is none; a spawner of another kind
  // throws std::logic_error naming both kinds, so a wrong guess never reads the wrong object.
  template <class T>
  T* GetLevelHelp() const {
    if (!_levelHelp) return nullptr;
    if (auto* t = dynamic_cast<T*>(_levelHelp.get())) return t;
    throw std::logic_error("CubeManager::GetLevelHelp: the spawner is " + _levelHelp->Name() +
                           ", not the kind asked for (" + typeid(T).name() + ")");
  }

  // A cube of the object template at `name` under the battle layer, local transform reset: a resting
  // one of the template's pool (set up as fresh by OnReuse) or else a new copy; not yet ticked (add
  // it with AddCube). A template that is missing or carries no T gives null, and its path is warned
  // about once per manager.
  template <class T>
  T* SpawnNewCube(std::string_view name) {
    if (Pool* pool = FindPool(name))
      if (CubeObject* resting = pool->Peek())
        if (T* t = dynamic_cast<T*>(resting)) {
          Reuse(*pool);
          return t;
        }
    return MakeCube<T>(name);
  }
  // Fills the pool of each template the spawner names (see ILevelHelp::CubeNeeds), making what is
  // missing now; called by OnPlay after the spawner's OnInit.
  void WarmPools(const std::vector<CubeNeed>& needs);
  // Cubes of `name` made in this battle and still alive (in play or resting), and those resting.
  int madeCount(std::string_view name) const;
  int restingCount(std::string_view name) const;
  // Every pool's resting cubes, and the cubes made after the warm-up because a pool ran dry.
  int restingCount() const;
  int madeAfterWarm() const { return _madeAfterWarm; }
  void AddCube(CubeObject& cube);
  void AddCubes(const std::vector<CubeObject*>& cubes);
  // Asks for `cube` to leave the list on the next running frame.
  void Remove(CubeObject* cube);

  void OnUpdate(float time);
  void OnPlay();
  void Pause();
  void OnResume();
  // Kills every cube that can die (a hit of its hp + 100) and destroys the others, empties the list
  // and stops the spawner.
  void OnStop();
  // Tears the battle down: paused, pending removals dropped, every cube's object destroyed, the
  // spawner released.
  void Cancel();

  bool isPlaying() const { return _isPlaying; }
  bool isPause() const { return _isPause; }
  // The cubes being ticked, dirty ones included until their removal runs.
  const std::vector<std::shared_ptr<CubeObject>>& cubes() const { return _list; }
  int pendingRemovals() const { return static_cast<int>(_removeList.size()); }
  CubeManagerComponent* component() const { return _component.get(); }

 private:
  engine::Object* ParentObject() const;
  static void ResetLocal(engine::Object& obj);
  void WarnMissing(std::string_view name, const std::string& error);
  static bool Gone(const CubeObject& c) { return c.isDirty || c.IsDestroyed(); }

  // A new copy of the template, in its pool when its kind can be reused.
  template <class T>
  T* MakeCube(std::string_view name) {
    engine::res::Templates::Result r =
        engine::res::CurrentTemplates().TryInstantiateAs<T>(name, ParentObject());
    if (!r.object) {
      WarnMissing(name, r.error);
      return nullptr;
    }
    ResetLocal(*r.object);
    TakeLayerOrder(*r.object);
    T* cube = r.object->GetComponent<T>();
    cube->SetManager(this);
    if (cube->Reusable()) Adopt(*cube, name);
    return cube;
  }

  struct Pool {
    std::string path;
    std::vector<engine::Handle<CubeObject>> resting;
    int made = 0;
    // The last resting cube still alive, dropping those destroyed meanwhile; null when none rests.
    CubeObject* Peek();
  };
  Pool* FindPool(std::string_view name);
  const Pool* FindPool(std::string_view name) const;
  // Takes the pool's last resting cube (see Peek) for a new life.
  void Reuse(Pool& pool);
  // Makes `cube` a member of the pool of `name`.
  void Adopt(CubeObject& cube, std::string_view name);
  // Drops the removals asked for, sending the pooled cubes to their pools.
  void FlushRemovals();
  void Park(const std::shared_ptr<CubeObject>& cube);
  void DestroyPools();

  std::vector<std::shared_ptr<CubeObject>> _list;
  // Each entry removes one cube from _list.
  std::vector<CubeObject*> _removeList;
  engine::TimerHandle _timer;
  std::unique_ptr<ILevelHelp> _levelHelp;
  engine::Transform* _parent;
  bool _isRemove = false;
  bool _isPause = false;
  // Between OnPlay and Cancel or OnStop (for the runner's dump).
  bool _isPlaying = false;
  engine::Handle<CubeManagerComponent> _component;
  std::set<std::string, std::less<>> _warned;
  std::vector<Pool> _pools;
  std::vector<std::shared_ptr<CubeObject>> _stopScratch;
  bool _warming = false;
  int _madeAfterWarm = 0;
  inline static CubeManager* _current = nullptr;
};
