#include "app/GameDump.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/DailyDump.h"
#include "app/NotificationLog.h"
#include "app/Script.h"
#include "battle/common/BulletManager.h"
#include "battle/common/EffectManager.h"
#include "battle/common/Player.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/Weapon.h"
#include "battle/common/WeaponBear.h"
#include "battle/common/Wingman.h"
#include "battle/cubes/BossCube.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/EndLessLevelHelp.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "battle/cubes/GoldLevelHelp.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/ItemBase.h"
#include "battle/virus/VenomBoss.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VenomFloatGold.h"
#include "core/FsmManager.h"
#include "core/GameTimerHelper.h"
#include "core/GameTimers.h"
#include "core/audio/AudioManager.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "data/WeaponCostManager.h"
#include "economy/AirdropManager.h"
#include "economy/EarningBuffManager.h"
#include "economy/MergeAutoManager.h"
#include "economy/PlaneUpManager.h"
#include "economy/WaitGuideManager.h"
#include "economy/merge/MergeGift.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "economy/merge/MergeTargetMgr.h"
#include "economy/merge/OfflineMgr.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneLoader.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/Popup.h"
#include "services/ads/AdManager.h"
#include "startup/GameManager.h"

namespace app {

namespace {

using G = GameGlobalData;
using json = nlohmann::json;

template <class T>
json FieldJson(const T& v) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<int>(v);
  else
    return v;
}

// Every field of the game state under its own name. Keys and ids of accounts are settings that must
// not leave the process, so the dump only says whether one is set.
json State() {
  json d = json::object();
#define VELMORA_DUMP_FIELD(type, name, init) d[#name] = FieldJson(G::name);
  VELMORA_GAME_GLOBAL_FIELDS(VELMORA_DUMP_FIELD)
#undef VELMORA_DUMP_FIELD
  for (const char* secret : {"AD_APPKEY", "AD_SECRET", "AD_INTER", "AD_INTER_BACKUPS", "AD_VEDIO",
                             "AD_VEDIO2", "AD_VEDIO3", "AD_UMENKEY"})
    d[secret] = d[secret].get<std::string>().empty() ? "" : "set";
  d["battleTime"] = TestData::battleTime;
  d["gamingBgmIndex"] = TestData::gamingBgmIndex;
  return d;
}

json Screens() {
  json out = json::array();
  if (!UIViewManager::HasInstance()) return out;
  auto& ui = UIViewManager::Instance();
  for (const auto& name : GameManager::registeredViews()) {
    UIView* v = ui.GetView(name);
    out.push_back({{"name", name}, {"shown", v && v->IsShow()}});
  }
  return out;
}

// The board: its timer, every slot with its lock and what stands on it (plane id, or the plane in a
// gift box), the gold per second, the last offline amount, the plane the buy button offers and
// its price, the gift queue, the earning boosts, the speed-up, auto-merge, the airdrop, the
// plane-up counters and the gold per second the top banner shows.
json Board() {
  if (!MergeSystem::HasInstance()) return json::object();
  auto& board = MergeSystem::Instance();
  json gifts = json::array();
  if (auto* mgr = board.giftMgr())
    if (auto* helper = mgr->giftHelper())
      for (const auto& e : helper->cacheList()) gifts.push_back({{"kind", e.weight}, {"plane", e.plane}});
  json out = {{"running", board.isRunning()},
              {"paused", board.isPaused()},
              {"earningSpeedRate", board.earningSpeedRate()},
              {"planeRows", board.datas().size()},
              {"giftQueue", gifts}};
  if (!board.placeMgr() || !board.mergeRule() || !board.mergePrefs()) return out;
  json slots = json::array();
  for (MergePlace* p : board.GetAllPlaces()) {
    auto* plane = p->GetTarget<MergeTarget>();
    auto* gift = p->GetTarget<MergeGift>();
    slots.push_back({{"index", p->index},
                     {"locked", p->IsLock},
                     {"plane", plane ? plane->id : 0},
                     {"gift", gift ? gift->targetID() : 0}});
  }
  out["slots"] = slots;
  out["unlockID"] = G::unlockID;
  out["full"] = board.IsFull();
  out["earning"] = board.GetEarningDuration();
  if (board.offlineMgr()) out["offline"] = board.offlineMgr()->curOfflineEarning();
  int buy = board.GetMostFavorableCostId();
  out["buy"] = {{"id", buy}, {"price", buy > 0 ? board.GetTargetCost(buy) : 0.0f}};
  auto& buffs = EarningBuffManager::Instance();
  double buff = buffs.GetBuff();
  out["buff"] = buff;
  out["buffTimeLeft"] = buffs.GetNormalBuffTime();
  out["speedUp"] = {{"time", G::speedupTime}, {"rate", G::speedUpRate}};
  auto& autoMerge = MergeAutoManager::Instance();
  out["autoMerge"] = {{"secondsLeft", std::max(0, autoMerge.SecondsLeft())},
                      {"times", autoMerge.autoMergeTimes},
                      {"auto", autoMerge.isAuto()},
                      {"running", autoMerge.running()}};
  auto& airdrop = Tindrel::AirdropManager::Instance();
  out["airdrop"] = {
      {"armed", airdrop.armed()}, {"flying", airdrop.flying()}, {"kind", airdrop.GetAirDropIndex()}};
  auto& planeUp = PlaneUpManager::Instance();
  out["planeUp"] = {{"times", planeUp.times}, {"curMergeTimes", planeUp.curMergeTimes}};
  // As the top banner shows it: the buff taken as a float.
  out["banner"] = board.GetEarningDuration() * G::speedUpRate * static_cast<float>(buff);
  return out;
}

// The player's side: the plane (null before the first battle), its side weapon and wingman.
json PlayerDump(const PlayerManager& m) {
  const Player* p = m.GetLeaderObj();
  if (!p) return nullptr;
  glm::vec3 at = p->transform().localPosition;
  const Wingman* w = m.wingman();
  bool armed = p->weapon(0) || p->weapon(1);
  return {{"planeId", G::planeID},
          {"x", at.x},
          {"y", at.y},
          {"alive", !p->PlayerDead()},
          {"shield", p->shieldShown()},
          {"sideWeapon", armed ? G::PreWeaponID : -1},
          {"wingman", w && w->object().activeInHierarchy()},
          {"volleys", p->volleys},
          {"bullets", p->bulletsFired},
          {"firing", p->CurIsFire()},
          {"touch", p->isTouch()},
          {"weaponShots", armed ? json::array({p->weapon(0) ? p->weapon(0)->shots : 0,
                                               p->weapon(1) ? p->weapon(1)->shots : 0})
                                : json::array()},
          {"mount", m.weaponSlip() ? json{{"x", m.weaponSlip()->transform().localPosition.x},
                                          {"y", m.weaponSlip()->transform().localPosition.y},
                                          {"inUse", m.weaponSlip()->isUse()}}
                                   : json(nullptr)}};
}

// The upgrade counters and the next power price of every weapon of the table.
json WeaponCosts() {
  json out = json::array();
  if (!G::TablesLoaded()) return out;
  auto& costs = WeaponCostManager::Instance();
  for (const auto& row : G::WeaponConfig()) {
    int id = 0;
    try {
      id = std::stoi(row.ID);
    } catch (const std::exception&) {
      continue;
    }
    out.push_back({{"id", id},
                   {"rate", costs.GetWeaponCostTimes(row.ID, 0)},
                   {"fire", costs.GetWeaponCostTimes(row.ID, 1)},
                   {"fireCost", costs.GetFireCost(id)}});
  }
  return out;
}

// The virus battle's pickups: "pickups" (in the virus battle) the drifting ones by kind and place,
// "itemsInEffect" the kinds working with their seconds left, "coinsFlying" the coins on their way,
// and the two counts.
void VirusItems(json& b) {
  if (!GameItemManager::HasInstance()) return;
  json drifting = json::array();
  int coins = 0;
  for (const auto& [key, list] : GameItemManager::Instance().pools())
    for (const auto& h : list) {
      if (auto* item = dynamic_cast<ItemBase*>(h.get()); item && item->isDrifting()) {
        glm::vec3 p = item->transform().localPosition;
        drifting.push_back({{"kind", static_cast<int>(item->type())}, {"x", p.x}, {"y", p.y}});
      } else if (auto* coin = dynamic_cast<VenomFloatGold*>(h.get()); coin && coin->isFlying()) {
        ++coins;
      }
    }
  b["virusPickupCount"] = drifting.size();
  if (G::gameType == LevelType::Virus) b["pickups"] = drifting;
  json working = json::array();
  if (PlayerManager::HasInstance())
    for (ItemBase* item : PlayerManager::Instance().ItemsInEffect)
      working.push_back({{"kind", static_cast<int>(item->type())},
                         {"class", item->TypeName()},
                         {"left", engine::Runtime::Current().timers().GetTimeRemaining(item->closeTimer())},
                         {"paused", item->isPaused()}});
  b["itemsInEffectCount"] = working.size();
  b["itemsInEffect"] = working;
  b["coinsFlying"] = coins;
}

// The virus field: the round (0-2) and every virus in play.
void VirusBattle(json& b) {
  if (G::gameType != LevelType::Virus) return;
  if (!b.contains("levelType")) b["levelType"] = "Virus";
  BallLevelHelp* help = BallLevelHelp::Current();
  json enemies = json::array();
  if (help && help->curLevel()) {
    if (auto* level = dynamic_cast<const LevelCommon*>(help->curLevel())) b["wave"] = level->roundsIndex();
    // As the virus display shows it: whole per cent, rounded down.
    b["progress"] = std::floor(help->GetCurProgress() * 100.0f) / 100.0f;
    b["spawned"] = help->GetProgress();  // listed viruses released so far
    help->curLevel()->ForEachPooled([&](BarrierBase& v) {
      if (!v.object().activeSelf()) return;
      if (auto* boss = dynamic_cast<VenomBoss*>(&v)) {
        b["boss"] = {{"kind", static_cast<int>(boss->kind())},
                     {"hp", boss->hitCount()},
                     {"maxHp", boss->maxHp()},
                     {"state", boss->StateName()},
                     {"y", boss->transform().localPosition.y}};
        return;
      }
      glm::vec3 p = v.transform().localPosition;
      // The kind it plays as: a record's kind outside the twelve plays as a common virus.
      auto* venom = dynamic_cast<VenomCommon*>(&v);
      enemies.push_back({{"kind", venom ? venom->KindId() : v.ballVO().Type},
                         {"hp", v.hitCount()},
                         {"maxHp", v.ballVO().HitCount},
                         {"x", p.x},
                         {"y", p.y}});
    });
  }
  b["enemies"] = enemies;
}

// The pickups on the field, in the order they joined: kind is the pickup's Item id (1 coin, 2 coin
// heap, 3 diamond, 4 plane gift, 5 to 9 the power-ups, 10 extra time), x and y its battle position.
json Pickups() {
  json out = json::array();
  if (auto* items = GameItemMgr::Current())
    items->ForEachShown([&](const GameItem& item) {
      const glm::vec3& p = item.transform().localPosition;
      json entry = {{"kind", item.id}, {"x", p.x}, {"y", p.y}};
      // A coin's worth, so a run can check what each one pays.
      if (const auto* coin = dynamic_cast<const GoldItem*>(&item)) entry["value"] = coin->_gold;
      out.push_back(std::move(entry));
    });
  return out;
}

// A cube's kind: the name of the template it was made from.
std::string CubeKind(CubeObject& cube) {
  std::string kind = cube.object().name();
  if (auto cut = kind.find("(Clone)"); cut != std::string::npos) kind.erase(cut);
  return kind;
}

// The special wall cells by their kind, and whether nothing the plane shoots breaks them.
struct SpecialCell {
  const char* type;
  const char* kind;
  bool unbreakable;
};
constexpr SpecialCell kSpecialCells[] = {
    {"FixedCube", "fixed", true},
    {"MoveCube", "move", true},
    {"MissileCube", "missile", true},
    {"BombAllCube", "bomb_all", false},
    {"BombColumnCube", "bomb_column", false},
    {"BombRowCube", "bomb_row", false},
    {"ItemCube", "gift", false},
    {"ItemGoldCube", "cell_gold", true},
    {"ItemDiamondCube", "cell_diamond", true},
    {"ItemDoubleAtkCube", "cell_double_atk", true},
    {"ItemMagnetCube", "cell_magnet", true},
    {"ItemShieldCube", "cell_shield", true},
    {"ItemSuperCube", "cell_super", true},
};

const SpecialCell* SpecialCellOf(const CubeObject& cube) {
  const std::string type = cube.TypeName();
  for (const SpecialCell& s : kSpecialCells)
    if (type == s.type) return &s;
  return nullptr;
}

// The cubes the plane can shoot and the special cells, in the order they are ticked: the kind is
// the template's name, or the special cell's kind (an unbreakable one shows hp 1).
json Enemies(const CubeManager& c) {
  json out = json::array();
  for (const auto& cube : c.cubes()) {
    if (cube->isDirty || cube->IsDestroyed()) continue;
    const SpecialCell* special = SpecialCellOf(*cube);
    if (!special && !cube->IsTarget()) continue;
    std::string kind = special ? special->kind : CubeKind(*cube);
    bool fixedHp = special && special->unbreakable;
    glm::vec3 at = cube->transform().localPosition;
    out.push_back({{"kind", kind},
                   {"hp", fixedHp ? 1.0f : cube->hp()},
                   {"maxHp", fixedHp ? 1.0f : cube->maxHp()},
                   {"x", at.x},
                   {"y", at.y},
                   {"row", cube->rowIndex},
                   {"module", cube->moduleIndex}});
  }
  return out;
}

// The keys every battle kind shares: which battle, how far, what it has won so far, how it ended.
void BattleCommon(json& b) {
  b["levelType"] = LevelTypeName(G::gameType);
  b["levelId"] = G::gameType == LevelType::Virus ? G::venomLevelID : G::levelID;
  const CubeManager* c = GameManager::cubeMgr();
  bool running = c && c->isPlaying() && G::GameState != GameState::Result;
  b["running"] = running;
  // Paused means everything a pause stops stands: the cubes with their spawner, the power-ups'
  // timers and the shield's blink.
  bool effectsStand = !PlayerManager::HasInstance() || PlayerManager::Instance().ItemEffectsStand();
  b["paused"] = running && c->isPause() && effectsStand;
  float progress =
      G::levelTotalProgress > 0 ? G::curlevelProgress / static_cast<float>(G::levelTotalProgress) : 0;
  b["progress"] = std::clamp(progress, 0.0f, 1.0f);
  b["stage"] = G::levelProgress;
  b["enemies"] = c ? Enemies(*c) : json::array();
  b["pickups"] = json::array();
  b["loot"] = {{"gold", G::tempGold}, {"diamonds", G::tempDiamond}, {"items", G::tempPlaneGift.size()}};
  const char* result = "";
  if (G::GameState == GameState::Pass) result = "win";
  if (G::GameState == GameState::Result) result = G::isPass ? "win" : "fail";
  b["result"] = result;
  b["continues"] = G::battleContinues;
  b["boss"] = nullptr;
}

// The gold level's clock ("timeLeft", whole seconds) and sub-level; the endless run's row ("stage")
// and distance ("progress").
void GoldAndEndless(json& b) {
  auto* c = GameManager::cubeMgr();
  ILevelHelp* help = c ? c->GetLevelHelp() : nullptr;
  if (auto* gold = dynamic_cast<const GoldLevelHelp*>(help)) {
    b["timeLeft"] = gold->levelTime();
    b["stage"] = gold->subLevelIndex();
    b["spawner"] = {{"duration", gold->duration()},
                    {"curTime", gold->curTime()},
                    {"modules", gold->modulesSpawned()},
                    {"reverse", gold->reverse()},
                    {"subLevel", gold->subLevelID()}};
  } else if (auto* endless = dynamic_cast<const EndLessLevelHelp*>(help)) {
    b["stage"] = endless->jsonIndex();
    b["progress"] = G::curlevelProgress;
    b["spawner"] = {{"duration", endless->duration()},
                    {"curTime", endless->curTime()},
                    {"modules", endless->modulesSpawned()},
                    {"reverse", endless->reverse()},
                    {"subLevel", endless->subLevelID()},
                    {"bossProgress", endless->bossProgress()},
                    {"isBoss", endless->isBoss()},
                    {"distance", endless->distance()},
                    {"distanceOffset", endless->distanceOffset()}};
  }
}

json Battle() {
  json b = json::object();
  BattleCommon(b);
  if (auto* c = GameManager::cubeMgr()) {
    b["cubeHelp"] = c->GetLevelHelp() ? c->GetLevelHelp()->Name() : "";
    b["cubesPlaying"] = c->isPlaying();
    b["cubesPaused"] = c->isPause();
    b["cubes"] = c->cubes().size();
    // The boss on the field, whichever spawner made it (the endless run keeps its own boss spawner).
    for (const auto& cube : c->cubes())
      if (auto* boss = dynamic_cast<BossCube*>(cube.get()); boss && !boss->isDirty && !boss->IsDestroyed()) {
        b["boss"] = {{"kind", CubeKind(*boss)},
                     {"hp", boss->hp()},
                     {"maxHp", boss->maxHp()},
                     {"state", boss->StateName()},
                     {"skillIndex", boss->CurSkillIndex},
                     {"x", boss->transform().localPosition.x},
                     {"y", boss->transform().localPosition.y}};
        break;
      }
    if (auto* spawner = dynamic_cast<const CommonLevelHelp*>(c->GetLevelHelp())) {
      b["spawner"] = {{"duration", spawner->duration()},
                      {"curTime", spawner->curTime()},
                      {"modules", spawner->modulesSpawned()},
                      {"reverse", spawner->reverse()}};
    }
  }
  if (auto* i = GameManager::itemMgr()) {
    b["itemHelp"] = i->itemHelp() ? i->itemHelp()->Name() : "";
    b["itemsPlaying"] = i->isPlaying();
  }
  if (auto* bullets = GameManager::bulletMgr()) {
    b["blastsPlaying"] = bullets->isPlaying();
    b["blasts"] = bullets->LiveBlasts();
  }
  if (auto* f = GameManager::FsmMgr()) {
    b["fsmPaused"] = f->isPause();
    b["fsmCount"] = f->count();
  }
  if (GameItemManager::HasInstance()) b["virusItemsPaused"] = GameItemManager::Instance().isPause();
  if (PlayerManager::HasInstance()) {
    json dropped = json::array();
    for (auto t : PlayerManager::Instance().droppedItems) dropped.push_back(static_cast<int>(t));
    b["droppedItems"] = dropped;
    b["player"] = PlayerDump(PlayerManager::Instance());
  }
  b["bullets"] = BulletManager::HasInstance() ? BulletManager::Instance().LiveCount() : 0;
  b["pickups"] = Pickups();
  b["pickupCount"] = b["pickups"].size();
  GoldAndEndless(b);
  // In the virus battle its own drifting pickups take the key.
  VirusItems(b);
  if (EffectManager::HasInstance()) b["effectActions"] = EffectManager::Instance().actions().size();
  VirusBattle(b);
  return b;
}

json Audio() {
  if (!AudioManager::HasInstance()) return json::object();
  auto& a = AudioManager::Instance();
  json out = json::object();
  auto music = a.bgmSources();
  if (!music.empty() && music[0]) {
    out["bgm"] = music[0]->clip().name();
    out["volumeBgm"] = music[0]->volume();
  }
  auto sounds = a.soundSources();
  if (!sounds.empty() && sounds[0]) out["volumeSound"] = sounds[0]->volume();
  return out;
}

// The new-player guide: its index, the step shown (or -1), the hole in mask units and whether the
// dimmer is on.
json Guide() {
  json out = {{"index", G::NewPlayerGuideIndex}, {"step", -1}};
  out["hole"] = {{"x", 0}, {"y", 0}, {"w", 0}, {"h", 0}};
  out["dimmerHolds"] = UIViewManager::HasInstance() ? UIViewManager::Instance().spriteMarkHolds() : 0;
  if (!UIViewManager::HasInstance()) return out;
  auto* view = dynamic_cast<NewPlayerGuideView*>(UIViewManager::Instance().GetView("NewPlayerGuideView"));
  if (!view || !view->IsShow() || !view->component) return out;
  if (NewPlayerGuideViewMediator* m = view->mediator()) out["step"] = m->shownStep();
  if (GuideMask* mask = view->component->GuideMaskComponent) {
    engine::Rect r = mask->hole();
    out["hole"] = {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}};
  }
  return out;
}

// The merge hint: the count, whether it is open, and the slots of the pair it shows.
json Hint() {
  json out = {{"count", 0}, {"open", false}, {"pair", json::array()}};
  if (!WaitGuideManager::HasInstance()) return out;
  if (WaitGuide* w = WaitGuideManager::Instance().waitGuide()) {
    out["count"] = w->curTime();
    out["open"] = w->isOpen();
  }
  if (!MergeSystem::HasInstance() || !MergeSystem::Instance().targetMgr() ||
      !MergeSystem::Instance().placeMgr())
    return out;
  for (engine::Transform* t : MergeSystem::Instance().targetMgr()->GetSameList())
    for (MergePlace* p : MergeSystem::Instance().GetAllPlaces())
      if (auto* plane = p->GetTarget<MergeTarget>(); plane && &plane->transform() == t)
        out["pair"].push_back(p->index);
  return out;
}

// Whether the advert network is up and has each rewarded placement ready to show.
json Ads() {
  json out = json::object();
  if (!AdManager::HasInstance()) return out;
  // In test mode every advert counts as watched, without a network.
  bool test = AdManager::Instance().isTest;
  AdBase* sdk = AdManager::Instance().advertisement();
  bool up = sdk && G::InitAd;
  out["test"] = test;
  out["sdk"] = up;
  out["videoReady"] = test || (up && sdk->IsLoad(idle::PlacementId(idle::Placement::Common)));
  out["video2Ready"] = test || (up && sdk->IsLoad(idle::PlacementId(idle::Placement::Second)));
  return out;
}

}  // namespace

json GameDump(engine::Runtime& rt) {
  json d;
  if (auto* loader = rt.Find<engine::SceneLoader>()) d["scene"] = loader->activeScene();
  d["state"] = State();
  d["screens"] = Screens();
  d["board"] = Board();
  d["battle"] = Battle();
  d["weaponCosts"] = WeaponCosts();
  d["audio"] = Audio();
  d["ads"] = Ads();
  d["daily"] = DailyDump();
  d["guide"] = Guide();
  d["hint"] = Hint();
  d["speedUpTimer"] =
      GameTimerHelper::HasInstance() && GameTimerHelper::Instance().HasTimer(GameTimers::GAMETIMER_SPEED_UP);
  if (auto* gmObj = rt.scene().Find("GameManager"))
    if (auto* gm = gmObj->GetComponent<GameManager>()) {
      d["lastAbsence"] = gm->lastAbsence();
      d["offlineChecks"] = gm->offlineChecks();
    }
  json names = json::array();
  if (auto* log = rt.Find<NotificationLog>())
    for (const auto& n : log->names()) names.push_back(n);
  d["notifications"] = names;
  return d;
}

}  // namespace app
