#pragma once
// A small world for the board tests: one run of the engine on a temporary store, with a movable
// clock and seeded dice, the game state reset, and the board built as start-up builds it (sprite
// layer 70 as its root, UI layer 80 for the earning tips, sprite layer 120 for the flying icons).
// The tables and templates are the shipped ones unless a test writes its own plane table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/base/ApplicationFacade.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/pool/EffectHelper.h"
#include "core/res/SpriteResComponent.h"
#include "core/res/SpriteResHelper.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/WidgetTypes.h"
#include "data/GameDataHelper.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/AirdropManager.h"
#include "economy/EarningBuffManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/PlaneUpManager.h"
#include "economy/float/FloatItemMgr.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "economy/merge/OfflineMgr.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "economy/merge/PlaneMPlace.h"
#include "economy/merge/PlaneMTarget.h"
#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/json/Record.h"
#include "engine/mvc/Mediator.h"
#include "engine/res/Resources.h"
#include "engine/settings/DataDir.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiTypes.h"
#include "screens/idle/IdleScreenTypes.h"
#include "screens/idle/IdleViews.h"
#include "support/TempDir.h"

namespace board {

using G = GameGlobalData;

// Counts the notifications of the names it is given.
class Recorder : public engine::mvc::Mediator {
 public:
  explicit Recorder(std::vector<std::string> names, std::string name = "BoardTestRecorder")
      : Mediator(std::move(name)), names_(std::move(names)) {}
  std::vector<std::string> ListNotificationInterests() const override { return names_; }
  void HandleNotification(const engine::mvc::Notification& n) override { seen.push_back(n.name()); }
  int Count(const std::string& name) const {
    int c = 0;
    for (auto& s : seen) c += s == name;
    return c;
  }
  std::vector<std::string> seen;

 private:
  std::vector<std::string> names_;
};

class BoardTest : public ::testing::Test {
 protected:
  static constexpr double kStart = 1'700'000'000;

  void SetUp() override {
    engine::SetDataDir(data_.path());
    previousRoot_ = engine::res::AssetsRoot();
    ResetState();
    StartRun();
  }
  void TearDown() override {
    runtime_.reset();
    ResetState();
    engine::res::SetAssetsRoot(previousRoot_);
    engine::SetDataDir({});
  }

  static void ResetState() {
    MergeSystem::ResetForTests();
    FloatItemMgr::ResetForTests();
    BehviourObjectPoolMgr::ResetForTests();
    SpriteResHelper::ResetForTests();
    PlaneUpManager::ResetForTests();
    EarningBuffManager::ResetForTests();
    MergeAutoManager::ResetForTests();
    Tindrel::AirdropManager::ResetForTests();
    G::ResetForTests();
    GamePrefsHelper::ResetForTests();
    GameDataHelper::ResetForTests();
    GameDataManager::ResetForTests();
    ApplicationFacade::ResetForTests();
    LanguageConfig::ResetForTests();
    UIViewManager::ResetForTests();
  }

  // Plane tables of the test's own: the shipped assets are copied to a temporary folder with this
  // plane table instead. Call before Build.
  void UsePlaneTable(const std::vector<MergeTargetStruct>& rows) {
    auto shipped = previousRoot_;
    std::filesystem::copy(shipped, assets_.path(), std::filesystem::copy_options::recursive);
    std::ofstream(assets_.path() / "Json" / "MergeTarget.json") << engine::json::WriteTable(rows);
    engine::res::SetAssetsRoot(assets_.path());
    G::ResetForTests();
  }

  void StartRun() {
    runtime_ = std::make_unique<engine::Runtime>();
    auto clock = std::make_unique<engine::ManualClock>(clockAt_, 0, true);
    clock_ = clock.get();
    runtime_->SetClock(std::move(clock));
    runtime_->SetRandom(std::make_unique<engine::Random>(77));
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    SpriteResComponent::Register();
    // The popups the board opens are built screens with their own widgets.
    RegisterWidgetTypes();
    RegisterIdleScreenTypes();
    EffectHelper::RegisterTypes();  // the merge flash and the slot-opening effect
    auto rec = std::make_unique<Recorder>(std::vector<std::string>{
        "SET_GOLD", "SET_DIAMOND", "TIP_VIEW_SHOW", "TOP_BANNER_UPDATE_SECOND_GOLD", "NEW_PLANE_VIEW_INIT",
        "PLANE_UP_VIEW_INIT", "MAIN_VIEW_SALE", "MAIN_VIEW_BUY", "SET_TEMP_GOLD", "SET_TEMP_DIAMOND",
        "SET_TEMP_PLANE_GIFT", "MAIN_VIEW_SET_CUR_PLANE"});
    recorder = rec.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  }

  // The board as start-up builds it, on the saved game.
  void Build() {
    G::LoadTables();
    GameDataManager::Instance().InitData();
    auto& scene = runtime_->scene();
    layer70 = &engine::Object::Create(scene, "SpriteLayer70");
    layer70->transform().localPosition = {0, 0, 70};
    layer80 = &engine::Object::Create(scene, "UILayer80");
    layer120 = &engine::Object::Create(scene, "SpriteLayer120");
    auto& board = MergeSystem::Instance();
    board.SetMergeRule();
    board.SetMergeEvent();
    board.InitEarningTip(layer80->transform());
    board.Init(layer70->transform(), MergeTargetData::FromTable(G::mergeTargetJson()));
    board.InitPlaceAndTarget(MergePlaceSetting::ForScreenHeightHalf(9.6f));
    board.InitGift(MergeGiftData::FromTable(G::mergeGiftJson()), std::make_unique<PlaneMGiftHelper>());
    board.InitOffline(OfflineSetting{});
    board.Start();
    FloatItemMgr::Instance().Init(layer120->transform());
    // The popups the board opens by their registered names, as start-up registers them (their
    // layers plain objects here: the board only needs them to be there).
    auto& ui = UIViewManager::Instance();
    for (int layer : {110, 130}) ui.SpawnLayer(layer, layer, UIViewManager::Type::Sprite);
    ui.RegisterView(std::make_shared<NewPlaneView>());
    ui.RegisterView(std::make_shared<PlaneUpView>());
    ui.RegisterView(std::make_shared<GoldExchangeView>());
  }

  // Quits as the platform would (after a save) and starts again on the same store.
  void Restart() {
    GameDataManager::Instance().SaveData();
    clockAt_ = clock_->Now();
    runtime_.reset();
    ResetState();
    StartRun();
    Build();
  }

  MergeSystem& board() { return MergeSystem::Instance(); }
  MergePlace& Slot(int i) { return *board().GetAllPlaces().at(static_cast<std::size_t>(i)); }
  PlaneMTarget* PlaneOn(int i) { return Slot(i).GetTarget<PlaneMTarget>(); }
  int IdOn(int i) {
    PlaneMTarget* p = PlaneOn(i);
    return p ? p->id : 0;
  }
  void Seconds(double s) { runtime_->StepSeconds(s); }
  void Frames(int n) { runtime_->StepFrames(n); }

  // A drag of the plane on slot `from` to the world point, as the pointer does it.
  void Drag(int from, glm::vec2 to) {
    PlaneMTarget* p = PlaneOn(from);
    ASSERT_NE(p, nullptr) << "no plane on slot " << from;
    engine::PointerEventData e;
    glm::vec3 at = Slot(from).transform().position();
    e.worldPosition = {at.x, at.y, 0};
    p->OnPointerDown(e);
    e.worldPosition = {to.x, to.y, 0};
    p->OnDrag(e);
    p->OnPointerUp(e);
  }
  glm::vec2 SlotPoint(int i) {
    glm::vec3 w = Slot(i).transform().position();
    return {w.x, w.y};
  }

  TempDir data_;
  TempDir assets_;
  std::filesystem::path previousRoot_;
  double clockAt_ = kStart;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::ManualClock* clock_ = nullptr;
  Recorder* recorder = nullptr;
  engine::Object* layer70 = nullptr;
  engine::Object* layer80 = nullptr;
  engine::Object* layer120 = nullptr;
};

// A plane row with the fields the buy rule reads.
inline MergeTargetStruct Plane(int id, const std::string& cost, double growth) {
  MergeTargetStruct p{};
  p.ID = id;
  p.Level = id;
  p.MergeID = id + 1;
  p.PrefabeName = "Plane/plane_" + std::to_string(id);
  p.Earning = "2";
  p.EarningDistance = 5;
  p.GoldCost = cost;
  p.GoldDistance = growth;
  p.DiamondCost = 10;
  p.DiamondDistance = 1.1;
  p.GoldMaxLevel = 1;
  p.AutoBagMinLevel = 1;
  p.AirDropLevel = 1;
  p.BattleMinLevel = 1;
  p.UnLockBuyLevel = id + 1;
  return p;
}

}  // namespace board
