/*
 * Keeps a star choice and acts on it when submitted. Clicking a star stores its zero-based index
 * in _tempIndex and redraws the row; OnSubmit() reads that index after closing the popup. The
 * choice is not reset on opening, so a later opening starts from the last one.
 */
#include "screens/idle/GradeView.h"

#include "core/LanguageConfig.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

GradeComponent& GradeViewMediator::c() {
  return *view()->component;
}

void GradeViewMediator::OnRegister() {
  GradeComponent& w = c();
  w.submit->onClick.AddListener([this] { OnSubmit(); });
  w.notnow->onClick.AddListener([this] { OnNotNow(); });
  for (std::size_t i = 0; i < w.btnStars.size(); ++i)
    if (w.btnStars[i]) w.btnStars[i]->onClick.AddListener([this, i] { OnClickStar(static_cast<int>(i)); });
  w.txtTitle->SetText(LanguageConfig::grade_title);
  w.txtContent->SetText(LanguageConfig::grade_content);
  w.txtNotNow->SetText(LanguageConfig::grade_notnow);
  w.txtSubmit->SetText(LanguageConfig::grade_submit);
}

void GradeViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["GRADE_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    // Already open: only the sprite mark is shown again, without a second _popup.Open().
    if (isInit()) {
      UIViewManager::Instance().SetSpriteMarkActive(true);
      return;
    }
    _popup.Open();
    ShowStar();
  };
}

void GradeViewMediator::OnClickStar(int index) {
  _tempIndex = index;
  ShowStar();
}

void GradeViewMediator::ShowStar() {
  auto& stars = c().imgStars;
  // Lights every star up to the chosen one: index 2 shows stars 0, 1 and 2, a rating of three.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->object().SetActive(static_cast<int>(i) <= _tempIndex);
}

void GradeViewMediator::OnSubmit() {
  OnClose();
  const std::string& url = GameGlobalData::GARDE_URL;
  // Index 3 is the fourth star. An empty address skips the store page, but the rating still counts
  // as given below.
  if (_tempIndex >= 3 && !url.empty()) {
    // Calling an empty std::function would throw, so without a handler the address is only logged.
    if (openUrl)
      openUrl(url);
    else
      engine::log::Info("store page: {}", url);
  }
  GameGlobalData::gradeGP = true;
}

void GradeViewMediator::OnNotNow() {
  OnClose();
}

void GradeViewMediator::OnClose() {
  _popup.Close(*view());
}

std::unique_ptr<engine::mvc::Mediator> GradeView::CreateMediator() {
  return std::make_unique<GradeViewMediator>(this);
}
