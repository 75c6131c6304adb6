#include "screens/idle/RewardTipView.h"

#include <charconv>

#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/idle/Sounds.h"

namespace {

// The kind's whole number, 0 (the plain icon) for a text that is not one.
int ParseKind(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return 0;
  const char* first = text.data() + b;
  if (*first == '+') ++first;
  int value = 0;
  auto [end, ec] = std::from_chars(first, text.data() + e + 1, value);
  return ec == std::errc() && end == text.data() + e + 1 ? value : 0;
}

}  // namespace

const char* RewardTipMediator::IconOf(int kind) {
  switch (kind) {
    case 1:
      return "luckdraw_zuanshi_icon";
    case 2:
      return "airdrop_3";
    case 3:
      return "luckdraw_jingbi6_icon";
    case 4:
      return "luckdraw_shouyi_icon";
    default:
      return "luckdraw_jingbi1_icon";
  }
}

void RewardTipMediator::OnRegister() {
  GameExtensions::AddListenerWithSound(
      view()->component->btnClose, [this] { Close(); }, idle::kSoundButton);
}

void RewardTipMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["REWARD_TIP_VIEW_INIT"] = [this](const engine::mvc::Notification& n) {
    if (const auto* body = n.As<std::vector<std::string>>()) Open(*body);
  };
}

void RewardTipMediator::Open(const std::vector<std::string>& body) {
  UIViewManager::Instance().SetSpriteMarkActive(true, &_popup);  // the popup's own hold
  if (_popup.isInit()) return;
  // The one sender always gives three entries with a whole-number kind; anything else is a fault
  // of the sender, shown as the plain icon rather than read past the end.
  if (body.size() < 3)
    engine::log::Error("REWARD_TIP_VIEW_INIT needs kind, amount and title, got {}", body.size());
  auto entry = [&](std::size_t i) { return i < body.size() ? body[i] : std::string(); };
  _popup.Open();
  RewardTipComponent* c = view()->component;
  c->txtReward->SetText(entry(1));
  int kind = ParseKind(entry(0));
  c->imgReward->SetSprite(SpriteResHelper::Instance().GetSpriteRes(kAtlas).GetSprite(IconOf(kind)));
  c->imgReward->SetNativeSize();
  c->txtTitle->SetText(entry(2));
}

void RewardTipMediator::Close() {
  _popup.Close(*view());
  idle::Send("REWARD_TIP_VIEW_CLOSE");
}

std::unique_ptr<engine::mvc::Mediator> RewardTipView::CreateMediator() {
  return std::make_unique<RewardTipMediator>(this);
}
