#pragma once
// What both virus level kinds share: the level's spawn list and the pools in which every virus and
// boss object of the level lives, grouped by the path of its object template. An inactive pooled
// object is free for reuse; the pools are destroyed when the level ends.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "battle/virus/BarrierBase.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

struct VenomModuleLevelStruct;
namespace engine {
class Transform;
}

// The virus kinds; each selects an object template (and pool key) by GetVenomPath.
enum class Venom {
  Common = 0,
  Healer = 1,
  Slower = 2,
  Spawner = 3,
  Tracker = 4,
  Rengenerationer = 5,
  Splasher = 6,
  Sprinter = 7,
  Blaster = 8,
  Obstacle = 9,
  Teamer = 10,
  Copy = 11,
};

// The virus layer every released virus goes under (sprite layer 85).
engine::Transform& VenomLayer();

class LevelBase {
 public:
  virtual ~LevelBase() = default;

  // The level start: the base empties the spawn list.
  virtual void SetLevelData(int curLevel, const VenomModuleLevelStruct& level) { _dataList.clear(); }
  // One tick of `time` seconds.
  virtual void SetTimer(float time) {}
  // The level kinds start no timer of their own; these stay for the kinds that will.
  virtual void StopTimer() {}
  virtual void PauseTimer() {}
  virtual void ResumeTimer() {}
  virtual float GetCurProgress() { return 0; }
  virtual void Divide(glm::vec3 pos, const BallVO& parent) {}
  virtual BarrierBase* CreateOneBall(glm::vec3 pos, int id, float hitCount, int childFlag) { return nullptr; }
  // Every pooled object, active or not, is paused.
  virtual void Pause();
  void Pause(const std::string& key);
  // Destroys every pooled object; the pool keys stay.
  virtual void Destroy();
  // Destroys the pools of every kind not listed (a pool keyed by the empty text is never touched).
  virtual void DestroyWithOutType(const std::vector<int>& kinds);
  // Resumes the active objects (a stop leaves the viruses it finds running).
  virtual void Stop();
  virtual void Continue();
  virtual void OnIce(bool isIce) {}
  virtual void AllChangeColor(bool isSkill) {}

  // The first inactive object of the pool `key`, activated, or none when it is not a T; with none
  // inactive, a new copy of the template at `key` appended to the pool.
  template <class T>
  T* GetBall(const std::string& key) {
    auto& list = _objPool[key];
    for (auto& h : list) {
      BarrierBase* b = h.get();
      if (!b || b->object().activeSelf()) continue;
      b->object().SetActive(true);
      return dynamic_cast<T*>(b);
    }
    T* made = Instantiate<T>(key);
    if (made) list.push_back(HandleOf(*made));
    return made;
  }
  // Fills the pool `key` with copies of its template until it holds `count`, each parked inactive
  // under the virus layer and made ready (OnWarm), so that the stage's busiest moment takes its
  // objects from the pool instead of building them while it runs.
  template <class T>
  void WarmBall(const std::string& key, int count) {
    auto& list = _objPool[key];
    if (static_cast<int>(list.size()) >= count) return;
    list.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(list.size()) < count) {
      T* made = Instantiate<T>(key);
      if (!made) return;
      list.push_back(HandleOf(*made));
      made->SetParent(VenomLayer());
      made->OnWarm();
      made->object().SetActive(false);
    }
  }
  // Ends the life of every active object.
  void CleanAllBallList();

  // The template path of a kind; the empty text for a kind outside 0..11.
  static const std::string& GetVenomPath(int kind);
  // The first active object's transform, pools in key order, or none.
  engine::Transform* GetBarrierTran() const;
  std::vector<engine::Transform*> GetBarrierTrans() const;
  // Every live pooled object, active or not, in pool order.
  template <class F>
  void ForEachPooled(F&& f) const {
    for (const auto& [key, list] : _objPool)
      for (const auto& h : list)
        if (BarrierBase* b = h.get()) f(*b);
  }
  int LevelProgress() const { return _levelProgress; }
  const std::vector<BallVO>& dataList() const { return _dataList; }
  const std::map<std::string, std::vector<engine::Handle<BarrierBase>>>& pools() const { return _objPool; }

 protected:
  template <class T>
  static T* Instantiate(const std::string& key);
  static engine::Handle<BarrierBase> HandleOf(BarrierBase& b);
  static void DestroyObject(BarrierBase& b);

  std::vector<BallVO> _dataList;
  std::map<std::string, std::vector<engine::Handle<BarrierBase>>> _objPool;
  int _levelProgress = 0;
};

#include "engine/res/Templates.h"

template <class T>
T* LevelBase::Instantiate(const std::string& key) {
  return engine::res::InstantiateAs<T>(key);
}
