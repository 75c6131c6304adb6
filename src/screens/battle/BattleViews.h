#pragma once
// The battle screens that start-up registers: the built ones, the seams, and the drag hint shown at a
// battle's start.
#include "core/ui/SeamView.h"
#include "screens/battle/BackgroundView.h"
#include "screens/battle/BattleReadyView.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/ContinueView.h"
#include "screens/battle/GetWeaponView.h"
#include "screens/battle/PauseView.h"
#include "screens/battle/ResultView.h"
#include "screens/battle/VenomBattleView.h"
#include "screens/battle/VenomWeaponView.h"
#include "screens/idle/GuidelineView.h"

VELMORA_SEAM_VIEW(BattleEndlessView, "ui_battleendlessview", 90)
VELMORA_SEAM_VIEW(VenomTryOutView, "ui_venomtryoutview")
VELMORA_SEAM_VIEW(VirusMapView, "ui_virusmapview")
VELMORA_SEAM_VIEW(MapRewardView, "ui_maprewardview")

// The gold level's display; its init notification carries the display's state.
class BattleGoldView : public SeamView {
 public:
  enum class Type { Gaming = 1 };
  BattleGoldView() : SeamView("ui_battlegoldview") {}
};
