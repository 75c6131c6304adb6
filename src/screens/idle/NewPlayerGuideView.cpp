/*
 * Runs the guide from two notifications: one shows the step named by the saved index, the other
 * closes that step and moves the index on. Showing a step sets its panel, finger bob, dimming and
 * mask hole together; finishing it stops these and hides the view, so the next step waits for
 * another show notification. A tap only switches off its zone and sends a request, and progress
 * moves when the finish report comes back. The functions in the guide namespace hold the step
 * rules and touch no screen object.
 */
#include "screens/idle/NewPlayerGuideView.h"

#include "core/LanguageConfig.h"
#include "core/widgets/CustomEventHandler.h"
#include "core/widgets/MutiRect.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using G = GameGlobalData;

namespace guide {

// With three steps, 2 gives 2, while 3 and -1 both give -1. Callers test for -1 before using the
// result as an index.
int StepToShow(int index, int steps) {
  return index >= 0 && index < steps ? index : -1;
}

bool StepDims(int step) {
  return step == 0 || step == 2;
}

// Unlike the dimming, this names no upper step: any index from 2 upwards bobs.
bool StepBobs(int step) {
  return step >= 0 && step != 1;
}

// With three steps, finishing 0 at index 0 gives 1 and finishing 2 at index 2 gives -1. Finishing
// 0 again at index 1 leaves 1.
int AfterFinish(int index, int finished, int steps) {
  if (finished != index || StepToShow(index, steps) == -1) return index;
  return finished + 1 >= steps ? -1 : finished + 1;
}

}  // namespace guide

// --- the mask -----------------------------------------------------------------------------------

engine::RectTransform& GuideConfig::MaskRect() {
  return engine::RectTransform::Of(object());
}

// The mask's size is measured once here and divides every later hole. The hole shape stays
// inactive until Update has a step to follow.
void GuideMask::Awake() {
  if (MMutiRect) MMutiRect->object().SetActive(false);
  engine::Rect own = engine::RectTransform::Of(object()).rect();
  _totalwidth = own.width;
  _totalheight = own.height;
}

void GuideMask::StartGuide(int guideIndex) {
  _isGuiding = true;
  _mGuideIndex = guideIndex;
}

void GuideMask::Update() {
  if (!_isGuiding || !MMutiRect || _mGuideIndex < 0 || _mGuideIndex >= static_cast<int>(Guides.size()))
    return;
  GuideConfig* config = Guides[static_cast<std::size_t>(_mGuideIndex)];
  // A zero size would make the divisions below meaningless, so no hole is cut until the mask has
  // an extent.
  if (!config || _totalwidth <= 0 || _totalheight <= 0) return;
  MMutiRect->object().SetActive(true);
  // The shape is disabled while its list is rebuilt and enabled again once the new rectangle is
  // in, so it is never enabled here with an empty list.
  MMutiRect->SetEnabled(false);
  // Clearing keeps the hole list's storage, so following the rectangle allocates nothing.
  MMutiRect->Clear();
  engine::RectTransform& r = config->MaskRect();
  glm::vec2 size = r.size();
  // The anchor is already a fraction; only the pixel offset needs dividing. In a mask 1000 wide,
  // an anchor at 0.5 with a left offset of -100 gives x = 0.4, and a rectangle 200 wide gives a
  // width of 0.2.
  _rc.x = r.anchorMin().x + r.offsetMin().x / _totalwidth;
  _rc.y = r.anchorMin().y + r.offsetMin().y / _totalheight;
  _rc.width = size.x / _totalwidth;
  _rc.height = size.y / _totalheight;
  MMutiRect->AddRect(_rc);
  MMutiRect->SetEnabled(true);
}

// --- the mediator -------------------------------------------------------------------------------

NewPlayerGuideViewComponent& NewPlayerGuideViewMediator::c() {
  return *view()->component;
}

// The bound tap zones set the step count, not kSteps. The panel and finger lists may differ in
// length, so they are checked separately before indexing.
int NewPlayerGuideViewMediator::Steps() {
  return static_cast<int>(c().GuideDownCustomEventHandler.size());
}

void NewPlayerGuideViewMediator::OnRegister() {
  NewPlayerGuideViewComponent& w = c();
  for (int i = 0; i < Steps(); ++i)
    if (CustomEventHandler* zone = w.GuideDownCustomEventHandler[static_cast<std::size_t>(i)])
      zone->ActionPointerDown = [this, i](engine::PointerEventData&) { GuidePointerDown(i); };
  if (w.txt_tip1) w.txt_tip1->SetText(LanguageConfig::guide_detail1);
  if (w.txt_tip2) w.txt_tip2->SetText(LanguageConfig::guide_detail2);
  if (w.txt_tip3) w.txt_tip3->SetText(LanguageConfig::guide_detail3);
  // One tween slot per finger, so an index that passes the finger list's bounds check also fits
  // here.
  _bobs.resize(w.FingerIconTransforms.size());
}

void NewPlayerGuideViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["NEWPLAYERGUIDE_VIEW_SHOW"] = [this](const engine::mvc::Notification&) { ShowGuideIndexPanel(); };
  // The enum is tried first, then a plain int; a body of another type finishes nothing.
  cases["NEWPLAYERGUIDE_FINISH"] = [this](const engine::mvc::Notification& n) {
    if (n.body().Is<GuideIndexType>())
      GuideFinish(static_cast<int>(*n.As<GuideIndexType>()));
    else if (const int* step = n.As<int>())
      GuideFinish(*step);
  };
}

void NewPlayerGuideViewMediator::KillFingers() {
  for (engine::Tween& t : _bobs) t.Kill();
}

void NewPlayerGuideViewMediator::ShowGuideIndexPanel() {
  NewPlayerGuideViewComponent& w = c();
  for (engine::Object* panel : w.GuideObjects)
    if (panel) panel->SetActive(false);
  const int s = guide::StepToShow(G::NewPlayerGuideIndex, Steps());
  if (s == -1) {
    // A saved index outside the steps ends the guide rather than indexing past them.
    G::NewPlayerGuideIndex = -1;
    _shown = -1;
    UIViewManager::Instance().HideView<NewPlayerGuideView>();
    return;
  }
  const auto at = static_cast<std::size_t>(s);
  // The bobs loop without end, so the previous one has to be killed before another finger starts.
  KillFingers();
  if (guide::StepBobs(s) && at < w.FingerIconTransforms.size() && w.FingerIconTransforms[at]) {
    engine::Object& finger = *w.FingerIconTransforms[at];
    // The bob starts from where the finger stands in the template, whatever a killed bob left.
    glm::vec3 rest = finger.transform().localPosition;
    _bobs[at] = engine::Tween::MoveLocalY(finger, rest.y + kBobHeight, kBobSeconds)
                    .SetLoops(-1, engine::LoopType::Yoyo);
  }
  UIViewManager::Instance().SetSpriteMarkActive(guide::StepDims(s), this);
  if (at < w.GuideObjects.size() && w.GuideObjects[at]) w.GuideObjects[at]->SetActive(true);
  // A step shown again (its buy failed) gets its tap zone back, so the guide cannot hang.
  if (at < w.GuideDownCustomEventHandler.size() && w.GuideDownCustomEventHandler[at])
    w.GuideDownCustomEventHandler[at]->object().SetActive(true);
  if (w.GuideMaskComponent) w.GuideMaskComponent->StartGuide(s);
  _shown = s;
}

// Step 1 sends nothing from here: its tap only removes the zone. For steps 0 and 2 the zone goes
// off before the send, so a second tap sends no second request and a handler that shows the step
// again can still switch the zone back on.
void NewPlayerGuideViewMediator::GuidePointerDown(int index) {
  NewPlayerGuideViewComponent& w = c();
  if (index < 0 || index >= Steps()) return;
  if (CustomEventHandler* zone = w.GuideDownCustomEventHandler[static_cast<std::size_t>(index)])
    zone->object().SetActive(false);
  if (index == 0) idle::Send("NEWPLAYERGUIDE_INDEXBUY");
  if (index == 2) idle::Send("NEWPLAYERGUIDE_INDEXSTARTGAME");
}

void NewPlayerGuideViewMediator::GuideFinish(int finished) {
  // Only the step being guided closes: the battle-ready screen reports a start on every battle.
  if (finished != G::NewPlayerGuideIndex || guide::StepToShow(finished, Steps()) == -1) return;
  NewPlayerGuideViewComponent& w = c();
  KillFingers();
  const auto at = static_cast<std::size_t>(finished);
  if (at < w.GuideObjects.size() && w.GuideObjects[at]) w.GuideObjects[at]->SetActive(false);
  UIViewManager::Instance().SetSpriteMarkActive(false, this);
  // This only stops the following; the mask keeps the last hole it cut.
  if (w.GuideMaskComponent) w.GuideMaskComponent->StopGuide();
  // The check at the top has made the finished step equal to the index, so this call always moves
  // it on.
  G::NewPlayerGuideIndex = guide::AfterFinish(G::NewPlayerGuideIndex, finished, Steps());
  _shown = -1;
  UIViewManager::Instance().HideView<NewPlayerGuideView>();
}

// --- the view -----------------------------------------------------------------------------------

void NewPlayerGuideView::BeforeMediator() {
  // Each lookup is tested, so a template without this node simply skips the background adjustment.
  if (engine::Object* root = Root())
    if (engine::Object* bg = root->Find("GuideMask/Mask/bg"))
      if (auto* rect = bg->GetComponent<engine::RectTransform>()) SetiPhoneXBg(*rect);
}

NewPlayerGuideViewMediator* NewPlayerGuideView::mediator() {
  return ApplicationFacade::Instance().RetrieveMediator<NewPlayerGuideViewMediator>(
      NewPlayerGuideViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> NewPlayerGuideView::CreateMediator() {
  return std::make_unique<NewPlayerGuideViewMediator>(this);
}
