/*
 * Shows the day's task list and routes each collect press to DailyTaskHandle. TASK_INIT opens the
 * popup, refreshes the day, fills the rows and starts a one-second timer. A row sends its index
 * back as TASK_ITEM_BTNCLICK, and OnClickItem() remembers it in curIndex, which both the plain and
 * the video payout read later. After a payout the rows are filled again from the handle, so they
 * hold no reward state of their own.
 */
#include "screens/idle/DailyTaskView.h"

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "data/GameGlobalData.h"
#include "economy/DailyTaskHandle.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"

namespace {

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Task types count from 1 while the title list counts from 0, so type 1 takes titles[0]. Type 0 or
// one past the end gives an empty title instead of an out-of-range read.
std::string TitleOf(const DailyTaskVO& t) {
  const auto& titles = LanguageConfig::TASK_TITLE;
  auto kind = static_cast<std::size_t>(t.type);
  if (kind < 1 || kind > titles.size()) return {};
  return engine::Format(titles[kind - 1], t.progressMax);
}

}  // namespace

void UITaskItem::Init() {
  btnReward->onClick.AddListener([this] { OnClickReward(); });
  txtCollect->SetText(LanguageConfig::common_getReward);
}

void UITaskItem::SetTask(const DailyTaskVO& task) {
  txtNum->SetText(std::to_string(task.index + 1));
  txtTitle->SetText(TitleOf(task));
  txtProgress->SetText(engine::Format("{0}/{1}", task.progress, task.progressMax));
  txtReward->SetText(GameUtils::FloatToUnit(task.rate));
  bool collected = task.rewardState != 0;
  SetActive(objGet, collected);
  // A FinishTask_5 row is left alone here because its button also depends on a loaded video, which
  // SetSpecialTask() decides after this call.
  if (!collected && task.type != DailyTaskType::FinishTask_5) SetBtnState(task.isFinish());
  SetActive(&btnReward->object(), !collected);
  _index = task.index;
}

void UITaskItem::SetSpecialTask(const DailyTaskVO& task, bool isAdLoad) {
  // Has to come first: it writes the ordinary row number and button visibility, and the lines
  // below then override the parts that differ for this row.
  SetTask(task);
  txtNum->SetText("");
  txtAdPoint->SetText("");
  if (!task.isFinish()) {
    SetBtnState(false);
    return;
  }
  // Finished but without a video, the row stays locked and says "Loading"; the next
  // AD_VIDEO_ONLOAD_NOTICE refills the rows and can unlock it.
  SetBtnState(isAdLoad);
  txtCollect->SetText(isAdLoad ? LanguageConfig::COLLECT : std::string("Loading"));
}

void UITaskItem::SetBtnState(bool on) {
  btnReward->SetInteractable(on);
}

void UITaskItem::OnClickReward() {
  idle::Send("TASK_ITEM_BTNCLICK", _index);
}

DailyTaskViewComponent& DailyTaskViewMediator::c() {
  return *view()->component;
}

DailyTaskViewMediator::~DailyTaskViewMediator() {
  StopTimer();
}

bool DailyTaskViewMediator::VideoReady() {
  return AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Common), kTag);
}

void DailyTaskViewMediator::OnRegister() {
  DailyTaskViewComponent& w = c();
  w.btnClose->onClick.AddListener([this] { OnClickClose(); });
  for (UITaskItem* item : w.taskList)
    if (item) item->Init();
  w.txtTitle->SetText(LanguageConfig::DIALY_TASK_TITLE);
  w.txtTimeTitle->SetText(LanguageConfig::DIALY_TASK_TIME_TITLE);
  w.txt_tips->SetText(LanguageConfig::Daily_RichReward);
  w.btn_closeAdPanel->onClick.AddListener([this] { OnClickCloseTwoPanel(); });
  w.btn_adGetReward->onClick.AddListener([this] { ShowAd(); });
  w.txtAdGetReward->SetText(LanguageConfig::common_getReward);
  w.txtRewardTitle->SetText(LanguageConfig::TaskRewardTitle);
}

void DailyTaskViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["TASK_INIT"] = [this](const engine::mvc::Notification&) {
    _popup.Open();
    SetActive(c().objAdGetRewardPanel, false);
    // Must precede SetTaskItems() and SetTimer(), or a popup opened after the day ended would show
    // the old tasks and count-down.
    DailyTaskHandle::Instance().RefreshIfDayOver();
    SetTaskItems();
    SetTimer();
    GameGlobalData::FinishTaskTips = false;
  };
  cases["TASK_ITEM_BTNCLICK"] = [this](const engine::mvc::Notification& n) {
    // A notification whose payload is not an int is ignored.
    if (const int* index = n.As<int>()) OnClickItem(*index);
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) {
    if (isInit()) SetTaskItems();
  };
}

void DailyTaskViewMediator::SetTaskItems() {
  auto& handle = DailyTaskHandle::Instance();
  if (!handle.HasTasks()) return;
  const auto& list = handle.GetList();
  auto& items = c().taskList;
  // Stops at the shorter of the two lists, so surplus widgets keep their earlier content and
  // surplus tasks are not shown.
  for (std::size_t i = 0; i < items.size() && i < list.size(); ++i) {
    if (!items[i]) continue;
    if (static_cast<int>(i) == kSpecial)
      items[i]->SetSpecialTask(list[i], VideoReady());
    else
      items[i]->SetTask(list[i]);
  }
}

void DailyTaskViewMediator::SetTimer() {
  _curTime = DailyTaskHandle::Instance().GetTime();
  c().txtTime->SetText(GameUtils::ParseSecondToHHMMSS(_curTime));
  // Opening again while the timer runs only resets _curTime; a second looped timer would make the
  // clock lose two seconds per second.
  if (_timer) return;
  engine::TimerOptions options;
  options.isLooped = true;
  _timer = engine::Runtime::Current().timers().Register(
      1.0f, [this] { Tick(); }, options);
}

void DailyTaskViewMediator::Tick() {
  _curTime -= 1;
  // With _curTime at 1, this tick brings it to 0, loads the new day and restarts from GetTime(),
  // so the label does not show zero unless GetTime() returns it.
  if (_curTime <= 0) {
    // The task day ended while the popup is open: the new day's tasks, and its count-down.
    DailyTaskHandle::Instance().Init();
    SetTaskItems();
    _curTime = DailyTaskHandle::Instance().GetTime();
  }
  c().txtTime->SetText(GameUtils::ParseSecondToHHMMSS(_curTime));
}

void DailyTaskViewMediator::StopTimer() {
  if (!_timer) return;
  // The destructor also comes through here, possibly when no runtime is current any more, so that
  // is checked first. Cancelling matters because the timer's callback holds a raw this.
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().timers().Cancel(_timer);
  _timer = {};
}

void DailyTaskViewMediator::OnClickItem(int index) {
  curIndex = index;
  // The special row has no plain payout, so it skips the offer panel and goes straight to the
  // video.
  if (index == kSpecial) {
    ShowAd();
    return;
  }
  auto& handle = DailyTaskHandle::Instance();
  if (!handle.IsReward(index)) return;
  // With no video to offer, the plain reward is paid at once. Otherwise nothing is paid yet: the
  // panel's close button pays the plain reward, and its video button the larger one.
  if (!VideoReady()) {
    GetReward();
    return;
  }
  DailyTaskViewComponent& w = c();
  SetActive(w.objAdGetRewardPanel, true);
  // Asks for the amount with the same true flag that the video's grant passes to Collect(), so the
  // panel quotes the video reward, not the plain one.
  w.txtRewardCount->SetText(LanguageConfig::TaskRewardTitle +
                            GameUtils::FloatToUnit(static_cast<float>(handle.RewardOf(index, true))));
  bool gold = handle.GetDailyTaskType(index) == static_cast<int>(DailyTaskType::DailyLogin);
  SetActive(w.objGoldIcon, gold);
  SetActive(w.objDiamonIcon, !gold);
}

// Closing the panel is a choice, not a cancel: it collects the plain reward for curIndex.
// OnClickClose() hides the same panel without collecting.
void DailyTaskViewMediator::OnClickCloseTwoPanel() {
  GetReward();
  SetActive(c().objAdGetRewardPanel, false);
}

void DailyTaskViewMediator::ShowAd() {
  AdManager::Instance().ShowVideo(idle::PlacementId(idle::Placement::Common), kTag,
                                  [this](bool isReward) { AdGetRewardCallback(isReward); });
}

void DailyTaskViewMediator::AdGetRewardCallback(bool isReward) {
  // Copied so that the report and the grant name the same row even if curIndex changes between
  // them.
  int index = curIndex;
  idle::OnVideoReward(isReward, kTag,
                      {.report =
                           [index] {
                             AnalyzeManager::Instance().MissionGetRewardVideo(
                                 DailyTaskHandle::Instance().GetDailyTaskType(index));
                           },
                       .grant = [index] { DailyTaskHandle::Instance().Collect(index, true); },
                       .close =
                           [this] {
                             SetActive(c().objAdGetRewardPanel, false);
                             SetTaskItems();
                           }});
}

void DailyTaskViewMediator::GetReward() {
  DailyTaskHandle::Instance().Collect(curIndex, false);
  SetTaskItems();
}

void DailyTaskViewMediator::OnClickClose() {
  StopTimer();
  SetActive(c().objAdGetRewardPanel, false);
  _popup.Close(*view());
  InterstitialAdSManager::Instance().CanShowClickView();
}

std::unique_ptr<engine::mvc::Mediator> DailyTaskView::CreateMediator() {
  return std::make_unique<DailyTaskViewMediator>(this);
}
