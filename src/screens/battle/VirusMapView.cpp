/*
 * Builds the map's entries once, when the mediator is registered, and afterwards only repaints
 * them from the game state. MAP_VIEW_INIT opens the popup and refreshes every entry, while
 * MAP_VIEW_REFRESH carries a kind and refreshes that entry alone. The entries keep no progress
 * themselves: each asks virusmap for its current step and colour whenever it is refreshed. A click
 * on an entry hands its ID to the reward popup.
 */
#include "screens/battle/VirusMapView.h"

#include "core/LanguageConfig.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/MapRewardView.h"
#include "screens/battle/VirusMapRules.h"
#include "services/ads/InterstitialAdSManager.h"

namespace {

// The entries stand in rows of three from the top, centred in their parent.
glm::vec2 CellPosition(int i) {
  constexpr int kColumns = 3;
  constexpr glm::vec2 kCell{300, 320};
  // Rounds up: 11 kinds in 3 columns make (11 + 2) / 3 = 4 rows.
  constexpr int kRows = (virusmap::kKinds + kColumns - 1) / kColumns;
  int col = i % kColumns, row = i / kColumns;
  // Both axes are centred on zero, with y falling row by row. Entry 0 lands at (-300, 480), and
  // entry 10, in column 1 of row 3, at (0, -480).
  return {(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kCell.x,
          ((kRows - 1) / 2.0f - static_cast<float>(row)) * kCell.y};
}

}  // namespace

// --- an entry ----------------------------------------------------------------------------------------

void VirusMapItem::Init() {
  if (btn_showdetails) btn_showdetails->onClick.AddListener([this] { ShowDetailView(); });
  if (img_barBg) _weight.x = engine::RectTransform::Of(img_barBg->object()).size().x;
  // The images are collected once, so the portrait must already hang under `parent` when Init
  // runs; one added later would not be tinted by SetColor.
  Renderers = parent ? parent->GetComponentsInChildren<engine::Image>(true) : std::vector<engine::Image*>{};
}

void VirusMapItem::ShowDetailView() {
  UIViewManager::Instance().ShowView<MapRewardView>("MAPREWARD_VIEW_INIT", ID);
}

// The hint is switched before the check for a missing bar image, so an entry without a bar still
// shows it.
void VirusMapItem::SetProgressBar(float fraction) {
  if (fraction >= 1) {
    fraction = 1;
    SetAnimEnable(true);
  } else {
    SetAnimEnable(false);
  }
  if (!img_progressBar) return;
  auto& bar = engine::RectTransform::Of(img_progressBar->object());
  // Only the width changes. With the default width of 254, a fraction of 0.5 gives a bar 127 wide.
  bar.SetSizeDelta({fraction * _weight.x, bar.sizeDelta().y});
}

void VirusMapItem::SetAnimEnable(bool on) {
  if (obj_diamondAnim) obj_diamondAnim->SetActive(on);
}

void VirusMapItem::SetColor() {
  glm::vec4 colour = virusmap::KindColour(ID);
  for (engine::Image* image : Renderers) image->SetColor(colour);
}

void VirusMapItem::Refresh() {
  virusmap::Step s = virusmap::CurrentStep(ID);
  // Has to come before the check for done: a finished kind may have a full bar, which turns the
  // hint on, and the check then turns it off again.
  SetProgressBar(s.bar());
  // A kind whose steps are all taken has nothing more to claim.
  if (s.done) SetAnimEnable(false);
  SetColor();
}

// --- the mediator ------------------------------------------------------------------------------------

VirusMapViewComponent& VirusMapViewMediator::c() {
  return *view()->component;
}

void VirusMapViewMediator::OnRegister() {
  VirusMapViewComponent& w = c();
  if (w.txt_title) w.txt_title->SetText(LanguageConfig::MapTitle);
  if (w.txt_introduce) w.txt_introduce->SetText(LanguageConfig::MapIntroduce);
  if (w.btn_close) w.btn_close->onClick.AddListener([this] { Close(); });
  if (!w.virus_parent) return;
  for (int i = 0; i < virusmap::kKinds; ++i) {
    auto built = engine::res::CurrentTemplates().TryInstantiate(VirusMapItem::kTemplate, w.virus_parent);
    auto* item = built.object ? built.object->GetComponent<VirusMapItem>() : nullptr;
    if (!item) {
      // Every entry comes from the one template; the others would fail alike.
      engine::log::Error("the virus map's entry {} cannot be built: {}", VirusMapItem::kTemplate,
                         built.error.empty() ? "no VirusMapItem on it" : built.error);
      // Stopping here leaves `_items` shorter than kKinds, which is why Refresh checks the kind
      // against the list's size and not against the constant.
      break;
    }
    // Named by kind, so each entry has a path of its own.
    item->object().SetName("virus_" + std::to_string(i));
    item->object().transform().localScale = glm::vec3(1);
    engine::RectTransform::Of(item->object()).SetAnchoredPosition(CellPosition(i));
    item->ID = i;
    if (item->txt_venomName)
      item->txt_venomName->SetText(LanguageConfig::MapNams[static_cast<std::size_t>(i)]);
    std::string portraitPath = std::string(kPortraitFolder) + virusmap::PortraitName(i);
    if (item->parent) {
      auto portrait = engine::res::CurrentTemplates().TryInstantiate(portraitPath, item->parent);
      if (portrait.object) {
        portrait.object->transform().localScale = glm::vec3(kPortraitScale);
        portrait.object->transform().localPosition = glm::vec3(0);
      } else {
        // A missing portrait is only logged; the entry is still added and works with its name, bar
        // and click.
        engine::log::Error("the virus map's portrait {} cannot be built: {}", portraitPath, portrait.error);
      }
    }
    // Entries are added in kind order and the loop stops at the first failure, so the position in
    // `_items` equals the kind. Refresh depends on this when it uses the kind as an index.
    _items.push_back(item);
    // Comes last because Init collects the images of the portrait built above.
    item->Init();
  }
}

void VirusMapViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  using N = engine::mvc::Notification;
  cases["MAP_VIEW_INIT"] = [this](const N&) {
    _popup.Open();
    RefreshAll();
  };
  cases["MAP_VIEW_REFRESH"] = [this](const N& n) {
    // A notification that carries no int is ignored.
    if (const int* kind = n.As<int>()) Refresh(*kind);
  };
}

void VirusMapViewMediator::RefreshAll() {
  for (VirusMapItem* item : _items) item->Refresh();
}

void VirusMapViewMediator::Refresh(int kind) {
  if (kind < 0 || kind >= static_cast<int>(_items.size())) {
    engine::log::Warn("MAP_VIEW_REFRESH for kind {}, which the map does not have", kind);
    return;
  }
  _items[static_cast<std::size_t>(kind)]->Refresh();
}

void VirusMapViewMediator::Close() {
  _popup.Close(*view());
  InterstitialAdSManager::Instance().CanShowClickView();
}

VirusMapViewMediator* VirusMapView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<VirusMapViewMediator>(VirusMapViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> VirusMapView::CreateMediator() {
  return std::make_unique<VirusMapViewMediator>(this);
}
