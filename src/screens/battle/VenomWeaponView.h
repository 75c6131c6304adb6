#pragma once
// The weapon screen of the virus mode: one tile per Weapon row (locked until its level is passed),
// the chosen weapon's two upgrade tracks with their prices, and a free upgrade by video at every
// fifteenth range and twentieth power upgrade. Range is paid in diamonds at the WeaponLevel row's
// cost, power in gold at WeaponCostManager's price, read once per purchase so the price shown, tinted
// and charged is one number. No upgrade, bought or free, takes a track past its LevelMax, and a free
// upgrade is counted only once its video was watched.
//
// Opened from the virus battle-ready screen it lifts the waiting plane above the panel and puts it
// back on close; opened from the board it resumes the idle economy on close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
class RectTransform;
struct Sprite;
}  // namespace engine
class UpGradeEffect;
struct WeaponStruct;

// The rules of the screen, apart from its widgets.
namespace weapon_view {

enum Track { Range = 0, Power = 1 };

// A weapon is locked while the virus levels passed are below its unlock level.
bool IsLocked(int unlockLevel, int venomLevelID);
// The track's cap: its LevelMax entry (1, a track that cannot rise, when the row has none).
int Cap(const WeaponStruct& row, Track track);
// A 0-based level can rise while the level above it is within the cap.
bool CanRaise(int level, int cap);
// The free button: the track's count is a positive multiple of `every` and the track can rise.
bool FreeOffered(int count, int every, int level, int cap);
// The level row the panel reads for a level: held inside a table of `rows` rows.
int PanelRow(int level, int rows);

}  // namespace weapon_view

class WeaponViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "WeaponViewComponent"; }
  VELMORA_BINDABLE(WeaponViewComponent)
  VELMORA_BIND(engine::Label*, txt_range);
  VELMORA_BIND(engine::Label*, txt_firePower);
  VELMORA_BIND(engine::Label*, txt_rangeCoin);
  VELMORA_BIND(engine::Label*, txt_powerCoin);
  VELMORA_BIND(engine::Label*, txt_b_rangeUp);
  VELMORA_BIND(engine::Label*, txt_b_powerUp);
  VELMORA_BIND(engine::Button*, btn_start);
  VELMORA_BIND(engine::Label*, txt_start);
  VELMORA_BIND(engine::Button*, btn_rangeUp);
  VELMORA_BIND(engine::Button*, btn_powerUp);
  VELMORA_BIND(engine::Button*, btn_rangeFreeUp);
  VELMORA_BIND(engine::Button*, btn_powerFreeUp);
  VELMORA_BIND(engine::Button*, btn_Close_3);
  VELMORA_BIND(engine::Object*, img_selectWeapon);
  VELMORA_BIND(engine::Object*, list_parent);
  VELMORA_BIND(engine::Label*, txt_rangeAnim);
  VELMORA_BIND(engine::Label*, txt_powerAnim);
  VELMORA_BIND(engine::Object*, rangeADObj);
  VELMORA_BIND(engine::Object*, powerADObj);
  VELMORA_BIND(engine::Object*, gold_rangeIcon);
  VELMORA_BIND(engine::Object*, gold_powerIcon);
  VELMORA_BIND(engine::Object*, bg_rectTran);
  VELMORA_BIND(engine::Object*, weaponList_rect);
  VELMORA_BIND(engine::Object*, weaponAttribute_rect);
};

// One weapon's tile.
class UIWeaponItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIWeaponItem"; }
  VELMORA_BINDABLE(UIWeaponItem)
  VELMORA_BIND(engine::Image*, bg_Img);
  VELMORA_BIND(engine::Button*, btnClick);
  VELMORA_BIND(engine::Label*, TxtContent);
  VELMORA_BIND(engine::Image*, imgWeapons);
  VELMORA_BIND(engine::Object*, LockImg);

  static constexpr glm::vec4 kSelectColor{156 / 255.0f, 196 / 255.0f, 245 / 255.0f, 1.0f};
  static constexpr glm::vec4 kNoSelectColor{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1.0f};

  int ID = 0;
  void SetOnClick(std::function<void(int)> callback);
  void SetParent(engine::Object& parent);
  void SetLock(const engine::Sprite& sprite, int lockLevel);
  void SetUnLock(const engine::Sprite& sprite);
  void SetIcon(const engine::Sprite& sprite);
  void SetBGColor(bool selected);
  bool locked() const { return _locked; }

 private:
  std::function<void(int)> _callback;
  bool _locked = false;
};

class VenomWeaponView;

class VenomWeaponViewMediator : public ScreenMediator<VenomWeaponView> {
 public:
  static constexpr const char* NAME = "VenomWeaponViewMediator";
  static constexpr const char* kItemTemplate = "VenomUI/ui_weaponview_item_weapon";
  static constexpr const char* kWeaponAtlas = "Sprite/sprite_weapon";
  static constexpr const char* kTagRange = "weaponuprate";
  static constexpr const char* kTagPower = "weaponuppower";
  static constexpr const char* kSoundLevelUp = "Sound/levelGrade";
  static constexpr float kLiftY = 2.0f;
  static constexpr float kTileStep = 190.0f;

  explicit VenomWeaponViewMediator(VenomWeaponView* view);
  ~VenomWeaponViewMediator() override;
  void OnRegister() override;

  void Select(int id);
  void RangeLevelUp();
  void PowerLevelUp();
  void RangeFreeUp();
  void PowerFreeUp();
  void RangeUpCallback(bool rewarded);
  void PowerUpCallback(bool rewarded);
  void Close();

  bool isOpen() const { return _open; }
  // The screen went out of sight, by its close or hidden from outside (a battle starting): the
  // dimmer and the loading dots go with it.
  void OnHidden();
  const std::vector<UIWeaponItem*>& weaponItems() const { return _weaponItems; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  WeaponViewComponent& c();
  void FitTallScreen();
  void BuildTiles();
  void Open();
  void Refresh();
  void SetAttribute(int id);
  void SetPriceColours(int id);
  void SetFreeButtons();
  void SetVideoState();
  void UnlockTiles();
  void SetSelectFrame(int id);
  void FreeUpCallback(bool rewarded, weapon_view::Track track);
  void ShowFreeVideo(const char* tag, std::function<void(bool)> onDone);
  // The level-up sound and the effect on the weapon's tile.
  void PlayLevelUp(int id);
  // The track's level, cap and count for weapon `id`; false when `id` is not a Weapon row.
  bool TrackOf(int id, weapon_view::Track track, int& level, int& cap, int& count) const;
  float RangePrice(int id) const;
  void SetLabel(engine::Label* label, const std::string& text);

  std::vector<UIWeaponItem*> _weaponItems;
  // The track names of each weapon, in the language chosen at start.
  std::vector<std::string> _rangeTitles, _powerTitles;
  std::unique_ptr<UpGradeEffect> _upgradeEff;
  bool _open = false;
  engine::Tween _rangeDots, _powerDots;
  std::string _text;  // kept, so a refresh that changes nothing builds its texts without allocating
};

class VenomWeaponView : public ScreenView<WeaponViewComponent> {
 public:
  VenomWeaponView() : ScreenView({"VenomUI/ui_weaponview", 90, true, screen::DepthMove::World15}) {}
  VenomWeaponViewMediator* mediator() const;
  void OnHide(Callback callback) override;

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
