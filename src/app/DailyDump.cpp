/*
 * Takes a snapshot of the day-based economy as one JSON object, which GameDump places under its
 * "daily" key. Each block reads one manager, proxy or set of static game fields and writes its
 * values under a key of its own. Nothing is kept between calls, so the result shows the values at
 * the moment of the call.
 */
#include "app/DailyDump.h"

#include <algorithm>

#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "economy/GradeManager.h"
#include "economy/LuckDrawManager.h"
#include "economy/LuckDrawProxy.h"
#include "economy/NoticeManager.h"
#include "economy/SignInManager.h"
#include "economy/TimeRefreshTask.h"
#include "economy/VideoPackCounter.h"
#include "economy/VipManager.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"

namespace app {

using G = GameGlobalData;
using json = nlohmann::json;

json DailyDump() {
  json d;
  d["dayRefreshTime"] = Tindrel::TimeRefreshTask::refreshTime;
  auto& sign = Tindrel::SignInManager::Instance();
  // A braced list of name and value pairs becomes a JSON object.
  d["signIn"] = {{"days", sign.signinDays}, {"time", sign.signinTime}, {"claimedToday", sign.IsSignIn()}};
  json tasks = json::array();
  auto& handle = DailyTaskHandle::Instance();
  // With no tasks the key still holds an empty array, not null. A task counts as rewarded only
  // when its state is exactly 1.
  if (handle.HasTasks())
    for (const DailyTaskVO& t : handle.GetList())
      tasks.push_back({{"type", static_cast<int>(t.type)},
                       {"progress", t.progress},
                       {"max", t.progressMax},
                       {"rate", t.rate},
                       {"rewarded", t.rewardState == 1}});
  d["tasks"] = tasks;
  d["taskTime"] = G::GetTaskTime();
  auto* luck = ApplicationFacade::Instance().RetrieveProxy<LuckDrawProxy>("LuckDrawProxy");
  // A lastIndex of 0 also covers the case where no proxy was found.
  d["luck"] = {{"free", G::luckDrawFreeCount},
               {"curTime", G::luckDrawCurTime},
               {"isFree", LuckDrawManager::Instance().isFree},
               {"lastIndex", luck ? luck->lastIndex() : 0}};
  auto& vip = VipManager::Instance();
  OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
  // The cap comes from the board's offline manager when there is one, else from the VIP buff
  // alone.
  d["vip"] = {{"lv", vip.lv},
              {"progress", vip.progress},
              {"offlineCap", offline ? offline->GetMaxOfflineTime() : vip.GetOfflineBuff()}};
  auto& notices = NoticeManager::Instance();
  using T = NoticeManager::NoticeType;
  d["notices"] = {{"signIn", notices.IsShow(T::SignIn)},
                  {"luckDraw", notices.IsShow(T::LuckDraw)},
                  {"newWeapon", notices.IsShow(T::NewWeapon)},
                  {"dailyTask", notices.IsShow(T::DailyTask)},
                  {"map", notices.IsShow(T::Map)}};
  auto& packs = VideoPackCounter::Instance();
  // Plain numbers make an array, so pack 2 is found at index 1.
  d["videoPacks"] = {packs.Times(1), packs.Times(2), packs.Times(3)};
  auto& grade = Tindrel::GradeManager::Instance();
  d["grade"] = {{"gold", grade.isFirstFinishGoldLv}, {"endless", grade.isFirstFinishEndlessLv}};
  return d;
}

}  // namespace app
