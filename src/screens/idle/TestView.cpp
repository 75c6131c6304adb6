/*
 * Switches two panels by setting their objects active and runs the level form. ClickLevelEnter
 * fills a cheat::State from the globals, has cheat::Apply change it by the texts from ReadFields,
 * and writes it back only if no field was refused. Parsing and limits belong to cheat::Apply; the
 * code here handles widgets, global state and notifications.
 */
#include "screens/idle/TestView.h"

#include "battle/common/ItemDropManager.h"
#include "battle/common/TryOutProp.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

using G = GameGlobalData;

namespace {

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// A missing field reads as empty text, which cheat::Apply refuses as a number, so one unbound
// field that it reads stops the whole form.
std::string Text(const engine::InputField* f) {
  return f ? f->text() : std::string();
}

void Fill(engine::InputField* f, const std::string& text) {
  if (f) f->SetText(text);
}

}  // namespace

TestViewComponent& TestViewMediator::c() {
  return *view()->component;
}

void TestViewMediator::OnRegister() {
  TestViewComponent& w = c();
  auto wire = [](engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
  };
  wire(w.btnEnter, [this] { ClickEnter(); });
  wire(w.btnLevel, [this] { ClickMainLevel(); });
  wire(w.btnMainEnter, [this] { ClickMainEnter(); });
  wire(w.btnMainClose, [this] { ClickMainClose(); });
  wire(w.btnLevelEnter, [this] { ClickLevelEnter(); });
  wire(w.btnLevelClose, [this] { ClickLevelClose(); });

  // Filled once; a panel keeps what was typed between openings.
  const std::string venom = std::to_string(G::actualVenomLevelID());
  Fill(w.inputFieldLevel, venom);
  // Zero changes nothing in these fields: gold and diamonds are amounts to add, and for the plane,
  // the pickups and the weapon levels 0 means keep.
  Fill(w.inputFieldGold, "0");
  Fill(w.inputFieldDiamond, "0");
  Fill(w.inputFieldVenom, venom);
  Fill(w.inputFieldUnlockPlaneId, "0");
  Fill(w.inputFieldItem, "0");
  for (engine::InputField* f : w.inputFieldWeaponRate) Fill(f, "0");
  for (engine::InputField* f : w.inputFieldWeaponFire) Fill(f, "0");
  // Unlike the zeros, 30 is a positive value, so applying the form with these two untouched still
  // sets both try-out weights, within their cap.
  Fill(w.inputFieldWeaponTry, "30");
  Fill(w.inputFieldPartnerTry, "30");
}

void TestViewMediator::ClickEnter() {
  SetActive(c().objMain, true);
}

void TestViewMediator::ClickMainClose() {
  SetActive(c().objMain, false);
}

void TestViewMediator::ClickMainLevel() {
  SetActive(c().objMain, false);
  SetActive(c().objLevel, true);
}

// Leads back to the main panel rather than closing everything; a successful ClickLevelEnter ends
// the same way.
void TestViewMediator::ClickLevelClose() {
  SetActive(c().objMain, true);
  SetActive(c().objLevel, false);
}

void TestViewMediator::ClickMainEnter() {
  SetActive(c().objMain, false);
  idle::Send("GAME_MAIN");
}

cheat::Fields TestViewMediator::ReadFields() {
  TestViewComponent& w = c();
  // The values are matched by position, so their order must follow the members of cheat::Fields.
  // The two empty lists at the end are the weapon fields, filled below.
  cheat::Fields f{Text(w.inputFieldLevel),
                  Text(w.inputFieldGold),
                  Text(w.inputFieldDiamond),
                  Text(w.inputFieldVenom),
                  Text(w.inputFieldUnlockPlaneId),
                  Text(w.inputFieldItem),
                  Text(w.inputFieldWeaponTry),
                  Text(w.inputFieldPartnerTry),
                  {},
                  {}};
  // Null entries are added as empty texts too, which keeps entry k with side weapon k.
  for (engine::InputField* x : w.inputFieldWeaponRate) f.weaponRate.push_back(Text(x));
  for (engine::InputField* x : w.inputFieldWeaponFire) f.weaponFire.push_back(Text(x));
  return f;
}

void TestViewMediator::ClickLevelEnter() {
  TryOutProp& tryOut = TryOutProp::Instance();
  // Also matched by position: a member added to or moved in cheat::State needs the same change
  // here.
  cheat::State s{G::levelID,           G::maxLevel,
                 G::venomLevelID,      G::WeaponID,
                 G::unlockID,          G::gold,
                 G::diamond,           G::WeaponRangeLevels,
                 G::WeaponPowerLevels, ItemDropManager::TestNum,
                 tryOut.WeaponTryTest, tryOut.PartnerTest};
  // Kept because Apply overwrites the balances and the notifications carry differences. With 100
  // gold and -250 typed, the balance ends at 0 and -100 is sent.
  const double gold = s.gold;
  const float diamond = s.diamond;
  const std::string bad = cheat::Apply(ReadFields(), static_cast<int>(G::levelJson().size()), s);
  if (!bad.empty()) {
    engine::log::Error("cheat panel: {} is not a number; nothing was applied", bad);
    return;
  }
  G::levelID = s.levelID;
  G::maxLevel = s.maxLevel;
  // Currencies change through their usual updates, so their displays follow.
  idle::Send("GOLD_UPDATE", s.gold - gold);
  idle::Send("DIAMOND_UPDATE", s.diamond - diamond);
  G::venomLevelID = s.venomLevelID;
  G::WeaponID = s.WeaponID;
  ItemDropManager::TestNum = s.pickupTestNum;
  G::WeaponRangeLevels = s.WeaponRangeLevels;
  G::WeaponPowerLevels = s.WeaponPowerLevels;
  G::unlockID = s.unlockID;
  tryOut.WeaponTryTest = s.weaponTryTest;
  tryOut.PartnerTest = s.partnerTest;
  ClickLevelClose();
}

std::unique_ptr<engine::mvc::Mediator> TestView::CreateMediator() {
  return std::make_unique<TestViewMediator>(this);
}
