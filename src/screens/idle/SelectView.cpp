/*
 * Shows the planes as a carousel with one centred cell, and lets the player pick an unlocked one.
 * The view copies the plane rows and builds and lays out the cells; the mediator then keeps
 * _curChooseIndex as the chosen row, which is also the page number of CenterOnChild. Opening the
 * popup or ending a drag runs the same refresh of centre cell, bars, texts and buttons. A pick is
 * sent out as a notification and closes the popup.
 */
#include "screens/idle/SelectView.h"

#include "battle/common/PlayerManager.h"
#include "core/LanguageConfig.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameEnums.h"
#include "data/GameGlobalData.h"
#include "data/PlaneConfig.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/PlaneBars.h"
#include "screens/idle/Sounds.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

constexpr const char* kPlaneAtlas = "Sprite/sprites_plane";

template <class Widget>
void SetActive(Widget* w, bool on) {
  // Lets callers pass optional widgets without checking each one.
  if (w) w->object().SetActive(on);
}

}  // namespace

// --- a cell -------------------------------------------------------------------------------------

void SelectItemComponent::Init() {
  object().SetActive(true);
}

void SelectItemComponent::SetOneItem(const MergeTargetStruct& json, bool isLock) {
  if (!imgPlane) return;
  imgPlane->SetSprite(SpriteResHelper::Instance()
                          .GetSpriteRes(kPlaneAtlas)
                          .GetSprite("plane_" + GameDataHelper::Instance().GetPlaneResID(json.ID)));
  imgPlane->object().SetActive(true);
  // A locked plane keeps its own sprite and is only tinted; white restores the normal colours once
  // it is unlocked.
  imgPlane->SetColor(isLock ? kLockColor : glm::vec4(1.0f));
  SetActive(imgLock, isLock);
}

// --- the view: the carousel, built once -----------------------------------------------------------

bool SelectView::IsLock(const MergeTargetStruct& json) {
  // The newest unlocked plane is itself open: with unlockID 5, plane 5 can be used and plane 6 is
  // locked.
  return json.ID > G::unlockID;
}

void SelectView::InitJson() {
  jsons = G::mergeTargetJson();
}

void SelectView::InitItems() {
  SelectViewComonent& w = *component;
  if (!w.item || !w.none1 || !w.none2) return;
  for (const MergeTargetStruct& row : jsons) {
    auto built = engine::res::CurrentTemplates().TryInstantiate(kItemTemplate, w.item);
    auto* cell = built.object ? built.object->GetComponent<SelectItemComponent>() : nullptr;
    if (!cell) {
      // Without its cell template the carousel has nothing to show; every cell would fail alike.
      engine::log::Error("the plane selection's cell {} cannot be built: {}", kItemTemplate,
                         built.error.empty() ? "no SelectItemComponent on it" : built.error);
      break;
    }
    cell->object().transform().localScale = glm::vec3(kSideScale);
    // Switches the cell on, which matters below: the layout passes over inactive children.
    cell->Init();
    cell->SetOneItem(row, IsLock(row));
    itemComponents.push_back(cell);
  }
  // The layout walks the children in sibling order, so the spacers must stand at the two ends
  // before it starts.
  w.none1->transform().SetAsFirstSibling();
  w.none2->transform().SetAsLastSibling();
  // The row of cells between two spacers of half the rest of the view each, so page k (at k / (n - 1)
  // of the scroll) stands in the middle.
  auto& grid = engine::RectTransform::Of(*w.item);
  float view =
      w.CenterOnChild ? engine::RectTransform::Of(w.CenterOnChild->object()).rect().width : kCellWidth;
  // With a view of 900 and cells of 300 each spacer is 300. Three cells then give a row of 1500
  // and a scroll range of 600, so page 1 of 0 to 2 sits at 300, half of it. A view narrower than a
  // cell gets no spacers.
  float spacer = std::max(0.0f, (view - kCellWidth) / 2);
  float x = 0, height = grid.rect().height;
  for (std::size_t i = 0; i < w.item->transform().childCount(); ++i) {
    engine::Object* child = w.item->transform().GetChild(i);
    if (!child->activeSelf()) continue;
    float width = child == w.none1 || child == w.none2 ? spacer : kCellWidth;
    auto& r = engine::RectTransform::Of(*child);
    r.SetAnchors({0, 0.5f}, {0, 0.5f});
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta({width, height});
    // The pivot is in the middle of the child, so half its width is added to the left edge: with a
    // spacer of 300 and cells of 300 the first cell's centre is at 450.
    r.SetAnchoredPosition({x + width / 2, 0});
    x += width;
  }
  grid.SetAnchors({0, 0.5f}, {0, 0.5f});
  grid.SetPivot({0, 0.5f});
  grid.SetSizeDelta({x, height});
  grid.SetAnchoredPosition({0, 0});
  // Comes last, when the cells have their final sizes and positions.
  if (w.CenterOnChild) w.CenterOnChild->InitPageArray();
}

void SelectView::RefreshAllItems() {
  // Bounded by both lists, since a failed build can leave fewer cells than rows.
  for (std::size_t k = 0; k < itemComponents.size() && k < jsons.size(); ++k)
    itemComponents[k]->SetOneItem(jsons[k], IsLock(jsons[k]));
}

void SelectView::BeforeMediator() {
  // The rows come first, because InitItems makes one cell for each of them.
  InitJson();
  InitItems();
}

std::unique_ptr<engine::mvc::Mediator> SelectView::CreateMediator() {
  return std::make_unique<SelectViewMediator>(this);
}

// --- the mediator -------------------------------------------------------------------------------

SelectViewComonent& SelectViewMediator::c() {
  return *view()->component;
}

// Returns a width in the bar's units, not a fraction; SetBars uses it as it is.
float SelectViewMediator::GetFireValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& last,
                                            float width) {
  return idle::FireBarWidth(plane, last, width);
}

float SelectViewMediator::GetSpeedValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& last,
                                             float width) {
  return idle::SpeedBarWidth(plane, last, width);
}

float SelectViewMediator::GetGoldValueRatio(const MergeTargetStruct& plane, float width) {
  return idle::GoldBarWidth(plane, width);
}

void SelectViewMediator::OnRegister() {
  SelectViewComonent& w = c();
  GameExtensions::AddListenerWithSound(
      w.close, [this] { OnCloseBtnClick(); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnSelect, [this] { OnClickSelect(); }, idle::kSoundButton);
  if (w.CenterOnChild) w.CenterOnChild->dragEndCallback = [this] { DragEndCallBack(); };
  w.txtTitle->SetText(LanguageConfig::select_title);
  w.txtPropertyFire->SetText(LanguageConfig::select_PropertyFire);
  w.txtPropertySpeed->SetText(LanguageConfig::select_PropertySpeed);
  w.txtPropertyGold->SetText(LanguageConfig::select_PropertyGold);
  w.txtBtn->SetText(LanguageConfig::select_used);
  w.txtBtnSelect->SetText(LanguageConfig::select_select);
  w.txtBottomDetail->SetText(LanguageConfig::select_tip);
}

void SelectViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["Select_VIEW_INIT"] = [this](const engine::mvc::Notification&) { Open(); };
}

void SelectViewMediator::Open() {
  // Taken before the check below, so a repeated init notification still asks for the dimmer but
  // does not reset the page the player has scrolled to.
  UIViewManager::Instance().SetSpriteMarkActive(true, this);
  if (_isInit) return;
  _isInit = true;
  const auto& jsons = view()->jsons;
  // Finds the row of the plane in use; if no row matches, the index keeps its previous value.
  for (std::size_t k = 0; k < jsons.size(); ++k)
    if (jsons[k].ID == G::planeID) _curChooseIndex = static_cast<int>(k);
  // The page has to be set before SetDragEnd, which asks CenterOnChild for the cell in the middle.
  if (c().CenterOnChild) c().CenterOnChild->SetCurrentPageIndex(_curChooseIndex);
  // SetPropertyValue leaves the bars untouched when the index is out of range, so this keeps old
  // widths from showing then.
  SetBars(0, 0, 0);
  SetPropertyValue();
  SetDetail();
  SetBtn();
  SetDragEnd();
  // The cells were built once, and planes may have been unlocked since, so sprites, tints and
  // locks are set again at each opening.
  view()->RefreshAllItems();
}

SelectViewMediator::SelectStatus SelectViewMediator::Status() const {
  const auto& jsons = view()->jsons;
  // An index without a row counts as locked, which hides both buttons and lets OnClickSelect index
  // the rows without a check of its own.
  if (_curChooseIndex < 0 || _curChooseIndex >= static_cast<int>(jsons.size())) return SelectStatus::Locked;
  const MergeTargetStruct& r = jsons[static_cast<std::size_t>(_curChooseIndex)];
  if (r.ID > G::unlockID) return SelectStatus::Locked;
  if (G::planeID == _curChooseIndex + 1) return SelectStatus::Used;
  return SelectStatus::Selectable;
}

void SelectViewMediator::SetBtn() {
  SelectStatus s = Status();
  SetActive(c().btnSelect, s == SelectStatus::Selectable);
  SetActive(c().btnUsed, s == SelectStatus::Used);
  if (s == SelectStatus::Used) c().txtBtn->SetText(LanguageConfig::select_used);
}

void SelectViewMediator::SetBars(float fire, float speed, float gold) {
  c().propertyFire->rectTransform().SetSizeDelta({fire, kBarHeight});
  c().propertySpeed->rectTransform().SetSizeDelta({speed, kBarHeight});
  c().propertyGold->rectTransform().SetSizeDelta({gold, kBarHeight});
}

void SelectViewMediator::SetPropertyValue() {
  const auto& jsons = view()->jsons;
  if (_curChooseIndex < 0 || _curChooseIndex >= static_cast<int>(jsons.size())) return;
  const MergeTargetStruct& r = jsons[static_cast<std::size_t>(_curChooseIndex)];
  // Fire and speed are measured against the last row, while gold is worked out from the plane
  // alone.
  const MergeTargetStruct& last = jsons.back();
  SetBars(GetFireValueRatio(r, last, kBarWidth), GetSpeedValueRatio(r, last, kBarWidth),
          GetGoldValueRatio(r, kBarWidth));
}

void SelectViewMediator::SetDetail() {
  const auto& jsons = view()->jsons;
  if (_curChooseIndex < 0 || _curChooseIndex >= static_cast<int>(jsons.size())) return;
  const MergeTargetStruct& r = jsons[static_cast<std::size_t>(_curChooseIndex)];
  auto& planes = Tindrel::PlaneConfig::Instance();
  c().txtPlane->SetText(planes.GetPlaneName(r.Level));
  c().txtLevel->SetText(engine::Format("Lv.{0}", r.Level));
  c().txtDetail->SetText(planes.GetPlaneDetail(r.Level));
}

void SelectViewMediator::SetCenter() {
  // The old cell shrinks before the new one grows. When both are the same cell it ends at full
  // size; the other order would leave it small. The handle gives null if the old cell no longer
  // exists.
  if (engine::Object* old = _centerGo.get()) old->transform().localScale = glm::vec3(SelectView::kSideScale);
  engine::Object* centre = c().CenterOnChild ? c().CenterOnChild->GetCenterChild() : nullptr;
  _centerGo = centre ? centre->handle() : engine::Handle<engine::Object>();
  if (centre) centre->transform().localScale = glm::vec3(1.0f);
}

void SelectViewMediator::SetDragEnd() {
  SetCenter();
  SetPropertyValue();
  SetDetail();
  SetBtn();
}

void SelectViewMediator::DragEndCallBack() {
  // The page number doubles as the row index, since cells were built in row order.
  if (c().CenterOnChild) _curChooseIndex = c().CenterOnChild->GetCurrentPageIndex();
  SetDragEnd();
}

void SelectViewMediator::OnClickSelect() {
  const auto& jsons = view()->jsons;
  // Also guards the indexing below, as only a valid row can be Selectable.
  if (Status() != SelectStatus::Selectable) return;
  int id = jsons[static_cast<std::size_t>(_curChooseIndex)].ID;
  idle::Send("SET_CUR_PLANE", id);
  AnalyzeManager::Instance().SelectPlane(id);
  SetBtn();
  OnCloseBtnClick();
}

void SelectViewMediator::OnCloseBtnClick() {
  view()->OnHide(nullptr);
  // Cleared so that the next init notification runs the full opening again.
  _isInit = false;
  UIViewManager::Instance().SetSpriteMarkActive(false, this);
  // Only when a Virus level is waiting in BattleReady does closing also switch layer 75 on and
  // call LeaderRest and then PauseLeader; elsewhere the popup just goes away.
  if (G::gameType == LevelType::Virus && G::GameState == ::GameState::BattleReady) {
    UIViewManager::Instance().GetLayerTran(75).object().SetActive(true);
    PlayerManager::Instance().LeaderRest();
    PlayerManager::Instance().PauseLeader(false, false);
  }
}
