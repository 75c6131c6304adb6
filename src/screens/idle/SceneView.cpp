/*
 * Fills a list with scene cells, tracks which one is selected and sells it for diamonds. The init
 * notification first fills the cells from SceneProxy, then sets the buy button and the badges,
 * both of which read the ids stored in the cells. A click on a cell comes back through its
 * callback as a list index, while ownership is looked up by scene id in G::sceneBoughtIDs. Cells
 * are kept and refilled at later openings, and the selection is kept with them.
 */
#include "screens/idle/SceneView.h"

#include <algorithm>
#include <stdexcept>

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/base/ApplicationFacade.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "core/widgets/UIButtonWithMultiple.h"
#include "core/widgets/UIImageWithText.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/SceneProxy.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "screens/idle/Sounds.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

constexpr glm::vec4 kAffordable{1, 1, 1, 1};
constexpr glm::vec4 kTooDear{1, 0, 0, 1};

bool Bought(int id) {
  const auto& ids = G::sceneBoughtIDs;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Can be null, so each caller checks the result before using it.
const SceneProxy* Proxy() {
  return ApplicationFacade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
}

// The scene's picture from the scene textures: its PicName, else its RecName (the set holds the
// shop's pictures under the latter); none, with a warning, when the set has neither.
std::string ScenePicture(const SceneStruct& s) {
  std::string error;
  // GetTexture reports a missing name by throwing, which here just moves on to the second name.
  // The error kept for the warning is the one from the last attempt.
  for (const std::string* name : {&s.PicName, &s.RecName}) {
    try {
      return SpriteResHelper::Instance().GetTextureRes(SceneViewMediator::kTextures).GetTexture(*name).name;
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  }
  engine::log::Warn("scene {} has no picture: {}", s.ID, error);
  return {};
}

}  // namespace

// ---- a cell ----

void SceneViewItem::SetCallback(std::function<void(int)> callback) {
  selectCallback = std::move(callback);
  if (!btnClick) return;
  // Old listeners go first, so setting a callback again does not make one press fire twice.
  btnClick->onClick.RemoveAllListeners();
  GameExtensions::AddListenerWithSound(
      btnClick, [this] { ClickSelect(); }, idle::kSoundButton);
}

void SceneViewItem::SetSprite(const std::string& texture) {
  if (imgMap) imgMap->SetTexture(texture);
}

void SceneViewItem::SetActive(bool on) {
  object().SetActive(on);
}

void SceneViewItem::ClickSelect() {
  // Passes the position in the list, not the scene id; the mediator looks the cell up by it.
  if (selectCallback) selectCallback(index);
}

// ---- the shop ----

SceneViewComponent& SceneViewMediator::c() {
  return *view()->component;
}

void SceneViewMediator::OnRegister() {
  _selectIndex = 0;
  SceneViewComponent& w = c();
  GameExtensions::AddListenerWithSound(
      w.btnClose, [this] { ClickClose(); }, idle::kSoundButton);
  if (w.btnBuy && w.btnBuy->btnClick)
    GameExtensions::AddListenerWithSound(
        w.btnBuy->btnClick, [this] { ClickBuy(); }, idle::kSoundButton);
  w.txtTitle->SetText(LanguageConfig::main_scene);
  w.txtSelect->SetText(LanguageConfig::select_select);
  w.txtUsed->SetText(LanguageConfig::scene_bought);
}

void SceneViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  // SetMap has to run first: it writes the ids by which the other two steps decide what is bought.
  cases["SCENE_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    SetMap();
    SetBuyState();
    SetItemUsingState();
  };
}

std::string SceneViewMediator::GetItemName(const SceneStruct& s) {
  switch (s.ID) {
    case 1:
    case 4:
      return LanguageConfig::scene_bg_default;
    case 2:
      return LanguageConfig::scene_bg_star;
    case 3:
      return LanguageConfig::scene_bg_Ocean;
    case 5:
      return LanguageConfig::scene_bg_Island;
    case 6:
      return LanguageConfig::scene_bg_Plain;
    // An unknown scene gets an empty name rather than an error, so its cell still shows.
    default:
      return {};
  }
}

// The text is a format pattern: SetItemState puts the scene's EffectValue into it.
std::string SceneViewMediator::GetEffectStr(const SceneStruct& s) {
  switch (s.ID) {
    case 1:
    case 4:
      return LanguageConfig::scene_bg_default1;
    case 2:
      return LanguageConfig::scene_buff_plane;
    case 3:
      return LanguageConfig::scene_buff_plane_price;
    case 5:
      return LanguageConfig::scene_buff_gold;
    case 6:
      return LanguageConfig::scene_buff_item;
    default:
      return {};
  }
}

void SceneViewMediator::SetMap() {
  const SceneProxy* proxy = Proxy();
  if (!proxy) {
    engine::log::Error("the scene shop has no scene list");
    return;
  }
  const auto& scenes = proxy->dataList();
  // Cells from an earlier opening are refilled in place; their index and callback stay valid
  // because a cell never moves within _list.
  for (std::size_t i = 0; i < _list.size() && i < scenes.size(); ++i)
    SetItemState(*_list[i], scenes[i], static_cast<int>(i));
  // Only the shortfall is built: with 4 cells and 6 scenes this makes cells 4 and 5.
  for (std::size_t i = _list.size(); i < scenes.size(); ++i) {
    auto built = engine::res::CurrentTemplates().TryInstantiate(kItemTemplate, c().tranList);
    SceneViewItem* item = built.object ? built.object->GetComponent<SceneViewItem>() : nullptr;
    // Covers both a template that cannot be instantiated and one without the SceneViewItem
    // component. The cells already in the list stay usable.
    if (!item) {
      engine::log::Error("the scene shop's cell {} cannot be built: {}", kItemTemplate,
                         built.error.empty() ? "no SceneViewItem on it" : built.error);
      return;
    }
    item->index = static_cast<int>(i);
    if (item->imgUsing && item->imgUsing->txtConten)
      item->imgUsing->txtConten->SetText(LanguageConfig::scene_buff_Activated);
    item->SetCallback([this](int index) { ClickSelect(index); });
    SetItemState(*item, scenes[i], static_cast<int>(i));
    _list.push_back(item);
  }
  // With fewer scenes than cells the surplus is hidden, not destroyed, and SetItemState switches
  // it on again when needed.
  for (std::size_t i = scenes.size(); i < _list.size(); ++i) _list[i]->SetActive(false);
}

void SceneViewMediator::SetItemState(SceneViewItem& item, const SceneStruct& s, int index) {
  item.SetActive(true);
  item.SetSprite(ScenePicture(s));
  item.id = s.ID;
  item.txtName->SetText(GetItemName(s));
  item.txtEffect->SetText(engine::Format(GetEffectStr(s), s.EffectValue));
  // Sets the highlight either way, so a refilled cell cannot keep a stale one.
  if (item.objSelect) item.objSelect->SetActive(index == _selectIndex);
}

// Null when the list is empty or the index lies outside it, for instance when no cell could be
// built.
SceneViewItem* SceneViewMediator::Selected() const {
  if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_list.size())) return nullptr;
  return _list[static_cast<std::size_t>(_selectIndex)];
}

void SceneViewMediator::SetBuyState() {
  SceneViewItem* item = Selected();
  const SceneProxy* proxy = Proxy();
  if (!item || !proxy || !c().btnBuy) return;
  UIButtonWithMultiple& buy = *c().btnBuy;
  // A bought scene needs no price, so the label is left as it is and only the button's state
  // changes.
  if (Bought(item->id)) {
    buy.SetEnable(STATE_USING);
    return;
  }
  const SceneStruct& s = proxy->GetData(item->id);
  buy.SetEnable(STATE_BUY);
  if (buy.txtContents.empty() || !buy.txtContents.front()) return;
  engine::Label& price = *buy.txtContents.front();
  price.SetText(engine::Format("{0}", s.Cost));
  // Having exactly the cost is enough: at a cost of 200, 200 diamonds show white and 199 show red.
  // ClickBuy draws the same line.
  price.SetColor(s.Cost > G::diamond ? kTooDear : kAffordable);
}

void SceneViewMediator::SetItemUsingState() {
  // Hidden cells are skipped, as their ids are left over from an earlier, longer list.
  for (SceneViewItem* item : _list)
    if (item->object().activeSelf() && item->imgUsing) item->imgUsing->object().SetActive(Bought(item->id));
}

void SceneViewMediator::ClickSelect(int index) {
  if (index == _selectIndex || index < 0 || index >= static_cast<int>(_list.size())) return;
  // Selected() still returns the previous cell here, so its highlight must go off before
  // _selectIndex changes.
  if (SceneViewItem* old = Selected(); old && old->objSelect) old->objSelect->SetActive(false);
  SceneViewItem* now = _list[static_cast<std::size_t>(index)];
  if (now->objSelect) now->objSelect->SetActive(true);
  _selectIndex = index;
  SetBuyState();
}

void SceneViewMediator::ClickBuy() {
  SceneViewItem* item = Selected();
  const SceneProxy* proxy = Proxy();
  // Stops a scene from being paid for twice, whatever state the button shows.
  if (!item || !proxy || Bought(item->id)) return;
  const SceneStruct& s = proxy->GetData(item->id);
  if (s.Cost > G::diamond) {
    AudioManager::Instance().PlaySound(idle::kSoundNotEnough);
    idle::Toast(LanguageConfig::common_notEnoughDiamond);
    return;
  }
  int id = item->id;
  // Recorded before the redraw below, which looks the id up to show the button and badge as
  // bought.
  G::sceneBoughtIDs.push_back(id);
  GameDataHelper::Instance().SetSceneBuff(id);
  SetBuyState();
  SetItemUsingState();
  // The amount is a change, not a new balance: a cost of 200 is sent as -200.
  idle::Send("DIAMOND_UPDATE", static_cast<float>(-s.Cost));
  AnalyzeManager::Instance().SceneBuy(id);
}

void SceneViewMediator::ClickClose() {
  view()->OnHide(nullptr);
  // Pairs with the call in SceneView::OnShow; both leave out the holder that PopupState passes.
  UIViewManager::Instance().SetSpriteMarkActive(false);
}

void SceneView::OnShow(Callback callback) {
  UIViewManager::Instance().SetSpriteMarkActive(true);
  ScreenView::OnShow(std::move(callback));
}

std::unique_ptr<engine::mvc::Mediator> SceneView::CreateMediator() {
  return std::make_unique<SceneViewMediator>(this);
}
