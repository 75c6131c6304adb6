#pragma once
// The battle screens that start-up registers: the built ones, the seams, and the drag hint shown at a
// battle's start.
#include "core/ui/SeamView.h"
#include "screens/battle/BackgroundView.h"
#include "screens/battle/BattleEndlessView.h"
#include "screens/battle/BattleGoldView.h"
#include "screens/battle/BattleReadyView.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/ContinueView.h"
#include "screens/battle/MapRewardView.h"
#include "screens/battle/PauseView.h"
#include "screens/battle/ResultView.h"
#include "screens/battle/VenomBattleView.h"
#include "screens/battle/VenomTryOutView.h"
#include "screens/battle/VirusMapView.h"
#include "screens/idle/GuidelineView.h"

VELMORA_SEAM_VIEW(GetWeaponView, "ui_getweaponview")
VELMORA_SEAM_VIEW(VenomWeaponView, "ui_venomweaponview")
