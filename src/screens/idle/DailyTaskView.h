/*
 * Splits the popup into rows that only display a task and report clicks, a holder for the bound
 * widgets, and a mediator that owns the timer and the choice between plain and video payout. Rows
 * and mediator are linked by a notification carrying the row's index, so a row needs no pointer to
 * the mediator.
 */
#pragma once
// The daily-task popup: the six tasks of the day with their progress and reward, the count-down to
// the next 05:00 refresh, and the panel that offers three times a row's reward for a video (the last
// row pays only through the video). DailyTaskHandle decides what is paid; the popup only asks.
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerService.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

struct DailyTaskVO;

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

// One row: its number, title, progress, reward and collect button.
class UITaskItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UITaskItem"; }
  VELMORA_BINDABLE(UITaskItem)
  VELMORA_BIND(engine::Button*, btnReward);
  VELMORA_BIND(engine::Label*, txtCollect);
  VELMORA_BIND(engine::Label*, txtNum);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtProgress);
  VELMORA_BIND(engine::Label*, txtReward);
  VELMORA_BIND(engine::Label*, txtAdPoint);
  VELMORA_BIND(engine::Object*, objGet);

  // Call once per row: each call adds another click listener, and a doubled listener would send
  // every click twice.
  void Init();
  void SetTask(const DailyTaskVO& task);
  // For the row at kSpecial; isAdLoad tells whether a video can be shown now, and the button is
  // enabled only if the task is finished as well.
  void SetSpecialTask(const DailyTaskVO& task, bool isAdLoad);
  void SetBtnState(bool on);
  void OnClickReward();
  int index() const { return _index; }

 private:
  // Index of the task last shown, and the payload of the row's click. It stays 0 until SetTask()
  // runs.
  int _index = 0;
};

class DailyTaskViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "DailyTaskViewComponent"; }
  VELMORA_BINDABLE(DailyTaskViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Label*, txtTime);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtTimeTitle);
  VELMORA_BIND(engine::Label*, txt_tips);
  // Position matters: entry i shows task i of the handle's list. Null entries are skipped.
  VELMORA_BIND(std::vector<UITaskItem*>, taskList);
  VELMORA_BIND(engine::Object*, objAdGetRewardPanel);
  VELMORA_BIND(engine::Button*, btn_closeAdPanel);
  VELMORA_BIND(engine::Button*, btn_adGetReward);
  VELMORA_BIND(engine::Label*, txtRewardTitle);
  VELMORA_BIND(engine::Label*, txtRewardCount);
  VELMORA_BIND(engine::Label*, txtAdGetReward);
  VELMORA_BIND(engine::Object*, objGoldIcon);
  VELMORA_BIND(engine::Object*, objDiamonIcon);
};

class DailyTaskView;

class DailyTaskViewMediator : public ScreenMediator<DailyTaskView> {
 public:
  static constexpr const char* NAME = "DailyTaskViewMediator";
  static constexpr const char* kTag = "taskreward";
  // Zero-based, so this is the sixth row. It is compared both with a list position and with a
  // clicked task's index, so the two must agree for that row.
  static constexpr int kSpecial = 5;

  explicit DailyTaskViewMediator(DailyTaskView* view) : ScreenMediator(NAME, view) {}
  ~DailyTaskViewMediator() override;
  void OnRegister() override;
  bool isInit() const { return _popup.isInit(); }
  int curTime() const { return _curTime; }

  void OnClickItem(int index);
  void OnClickCloseTwoPanel();
  void ShowAd();
  void AdGetRewardCallback(bool isReward);
  void OnClickClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  DailyTaskViewComponent& c();
  void SetTaskItems();
  void SetTimer();
  void Tick();
  void StopTimer();
  void GetReward();
  static bool VideoReady();

  idle::PopupState _popup;
  // Empty while no count-down runs; SetTimer() and StopTimer() test it to avoid registering or
  // cancelling twice.
  engine::TimerHandle _timer;
  // Seconds left in the task day, counted down locally and set from DailyTaskHandle on opening and
  // at rollover.
  int _curTime = 0;
  // Row of the last click. The payout for the panel or the video goes to this row, so it must be
  // set before either is shown.
  int curIndex = 0;
};

class DailyTaskView : public ScreenView<DailyTaskViewComponent> {
 public:
  DailyTaskView() : ScreenView({"UI/DailyTask/ui_dailytaskview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
