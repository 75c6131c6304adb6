/*
 * Gives the game's resource names as compile-time constants, so callers share one spelling of
 * each. Some are whole paths, some are bare names without a folder, and a few contain a
 * placeholder that has to be filled in first. VENOM_PATHS and ITEM_LIST gather the virus templates
 * and pickups from the single constants, and VenomPath is the range-checked way into the first.
 * Several constants hold the same text, so compare them by content and not by pointer.
 */
#pragma once
// Resource paths used across the game: sounds, virus and boss templates, bullets, pickups, floating
// coins, effects and interface parts.
#include <array>

// Everything inside is static constexpr, so nothing needs an instance, and since C++17 such
// members need no definition in a source file.
struct ResourcePath {
  // Sounds.
  static constexpr const char* BGM1 = "Sound/bgm1";
  static constexpr const char* BGM2_1 = "Sound/bgm2-1";
  static constexpr const char* BGM2_2 = "Sound/bgm2-2";
  static constexpr const char* BGM3 = "Sound/bgm3";
  static constexpr const char* BGM5 = "Sound/bgm5";
  static constexpr const char* BREAK1 = "Sound/break1";
  static constexpr const char* BREAK2 = "Sound/break2";
  static constexpr const char* BUTTON = "Sound/button";
  static constexpr const char* CHANGE = "Sound/change";
  static constexpr const char* DROP = "Sound/drop";
  static constexpr const char* FALLBOX = "Sound/fallbox";
  static constexpr const char* FIT = "Sound/fit";
  static constexpr const char* GETCOIN = "Sound/getcoin";
  static constexpr const char* GETCOINS = "Sound/getcoins";
  static constexpr const char* GETDIAMOND = "Sound/getdiamond";
  static constexpr const char* GETITEM = "Sound/getitem";
  static constexpr const char* HITBRICK = "Sound/hitbrick";
  static constexpr const char* HIT = "Sound/hit";
  static constexpr const char* MISSILE = "Sound/missile";
  static constexpr const char* NEWPLANE = "Sound/newplane";
  static constexpr const char* NOTENOUGH = "Sound/notenough";
  static constexpr const char* OPENBOX = "Sound/openbox";
  static constexpr const char* PAYMENT = "Sound/payment";
  static constexpr const char* POPUP = "Sound/popup";
  static constexpr const char* SPRINT = "Sound/sprint";
  static constexpr const char* WARNING1 = "Sound/warning1";
  static constexpr const char* WARNING2 = "Sound/warning2";
  static constexpr const char* WARNING3 = "Sound/warning3";
  static constexpr const char* RUSH = "Sound/rush";
  static constexpr const char* BOSSDEATH = "Sound/bossdeath";
  static constexpr const char* SHINE = "Sound/shine";
  static constexpr const char* TNT = "Sound/tnt";
  static constexpr const char* VICTORY = "Sound/victory";
  static constexpr const char* COIN = "Sound/coin";
  static constexpr const char* WHEEl = "Sound/wheel";
  static constexpr const char* CLOCK = "Sound/clock";
  // Differs from BGM1 by the underscore: this is bgm_1, that one is bgm1, two different names.
  // SOUND_VENOM_BGM repeats this text, so a change of the track has to be made in both.
  static constexpr const char* BGM_MIAN = "Sound/bgm_1";
  static constexpr const char* SOUND_LEVELGRADE = "Sound/levelGrade";
  static constexpr const char* SOUND_WIN = "Sound/win";
  // The same sound as HIT; changing one constant leaves the other on the old name.
  static constexpr const char* SOUND_MAIN_HIT = "Sound/hit";
  static constexpr const char* SOUND_WEAPON_1 = "Sound/fu1";
  static constexpr const char* SOUND_WEAPON_2 = "Sound/fu2";
  static constexpr const char* SOUND_WEAPON_3 = "Sound/fu3";
  static constexpr const char* SOUND_WEAPON_4 = "Sound/fu4";
  static constexpr const char* SOUND_WEAPON_5 = "Sound/fu5";
  static constexpr const char* SOUND_VENOM_DIE_1 = "Sound/bd1";
  static constexpr const char* SOUND_VENOM_DIE_2 = "Sound/bd2";
  static constexpr const char* SOUND_VENOM_DIE_3 = "Sound/bd3";
  static constexpr const char* SOUND_VENOM_DIE_4 = "Sound/bd4";
  static constexpr const char* SOUND_VENOM_DIE_5 = "Sound/bd5";
  static constexpr const char* SOUND_BOSS_TIPS = "Sound/boss";
  // The same text as SOUND_LEVELGRADE, so both constants play one sound.
  static constexpr const char* SOUND_LEVEL_UP = "Sound/levelGrade";
  static constexpr const char* SOUND_VENOM_BGM = "Sound/bgm_1";
  static constexpr const char* SOUND_END_PLANE = "Sound/sfx_start_01";

  // Virus templates, in the order of the Venom kinds; also the keys of the level's pools.
  static constexpr const char* VENOM_0 = "Venom/Venom0";
  // From here the position in the list is the kind number: VENOM_0 is 0, this one is 1, and so on
  // to VENOM_COPY at 11.
  static constexpr const char* VENOM_HEALER = "Venom/VenomHealer";
  static constexpr const char* VENOM_SLOWER = "Venom/VenomSlower";
  static constexpr const char* VENOM_SPAWNER = "Venom/VenomSpawner";
  static constexpr const char* VENOM_TRACKER = "Venom/VenomTracker";
  static constexpr const char* VENOM_REGENERATIONER = "Venom/VenomRegenerationer";
  static constexpr const char* VENOM_SPLASHER = "Venom/VenomSplasher";
  static constexpr const char* VENOM_SPRINTER = "Venom/VenomSprinter";
  // Kind 8, the number VenomBlaster::KindId returns. VenomBlaster::kPath spells the same path on
  // its own, so the two must be changed together.
  static constexpr const char* VENOM_BLASTER = "Venom/VenomBlaster";
  static constexpr const char* VENOM_OBSTACLE = "Venom/VenomObstacle";
  static constexpr const char* VENOM_TEAMER = "Venom/VenomTeamer";
  // A kind added after this one also needs an entry in VENOM_PATHS and a larger array size there.
  // Raising the size without adding the entry would leave a null pointer in the last slot, which
  // VenomPath would then hand out.
  static constexpr const char* VENOM_COPY = "Venom/VenomCopy";
  // The twelve virus templates indexed by Venom kind (0..11).
  static constexpr std::array<const char*, 12> VENOM_PATHS = {
      VENOM_0,        VENOM_HEALER,   VENOM_SLOWER,  VENOM_SPAWNER,  VENOM_TRACKER, VENOM_REGENERATIONER,
      VENOM_SPLASHER, VENOM_SPRINTER, VENOM_BLASTER, VENOM_OBSTACLE, VENOM_TEAMER,  VENOM_COPY};

  // Boss templates.
  static constexpr const char* VENOM_boss_selfSpeed = "VenomBoss/boss_selfSpeed";
  // VenomBoss::PathOf writes the boss paths out again instead of using these constants, so a
  // renamed template has to be changed in both places.
  static constexpr const char* VENOM_boss_speedUp = "VenomBoss/boss_speedUp";
  // The order of this list is not that of the cases in VenomBoss::PathOf, where AddBig comes
  // before Missile; do not derive a boss kind from the position here.
  static constexpr const char* VENOM_boss_missile = "VenomBoss/boss_missile";
  static constexpr const char* VENOM_boss_addBig = "VenomBoss/boss_addBig";
  static constexpr const char* VENOM_boss_shield = "VenomBoss/boss_shield";

  // Bullets.
  static constexpr const char* BULLET_SMALL = "VenomBullet/bullet_main1";
  static constexpr const char* BULLET_SMALL_ENHANCED = "VenomBullet/bullet_main2";
  static constexpr const char* BULLET_GREEN_BALL = "VenomBullet/bullet_weapon1";
  static constexpr const char* BULLET_FIRE_BULLET = "VenomBullet/bullet_weapon2";
  static constexpr const char* BULLET_LASER = "VenomBullet/bullet_weapon3";
  static constexpr const char* BULLET_ROCKET = "VenomBullet/bullet_weapon4";
  static constexpr const char* BULLET_THUNDER = "VenomBullet/bullet_weapon5";
  // The bomb shares the number of its bullet: bullet_weapon4 goes with bullet_weapon4_bomb, and
  // bullet_weapon5 with bullet_weapon5_bomb below.
  static constexpr const char* BULLET_ROCKET_BOMB = "VenomBullet/bullet_weapon4_bomb";
  static constexpr const char* BULLET_THUNDER_NET = "VenomBullet/bullet_weapon5_bomb";

  // Pickups.
  static constexpr const char* ITEM_WEAKEN_VENOM = "VenomItem/ItemWeakenVenom";
  static constexpr const char* ITEM_FAST_FIRERATE = "VenomItem/ItemFastFireRate";
  static constexpr const char* ITEM_ENHANCED_BULLET_DAMAGE = "VenomItem/ItemEnhancedBulletDamage";
  static constexpr const char* ITEM_COIN_BULLET = "VenomItem/ItemCoinBullet";
  static constexpr const char* ITEM_SLOW_PLAYER = "VenomItem/ItemSlowPlayer";
  // BossSpeedUp spawns this same path as its skill item, written out as text in VenomBoss.cpp.
  static constexpr const char* ITEM_ENHANCE_VENOM = "VenomItem/ItemEnhanceVenom";
  // BossAddBig spawns this same path as its skill item, also written out there.
  static constexpr const char* ITEM_EXPAND_VENOM = "VenomItem/ItemExpandVenom";
  static constexpr const char* ITEM_WINGMAN = "VenomItem/ItemWingman";
  static constexpr const char* ITEM_SHIELD = "VenomItem/ItemShield";
  // BossShield spawns this path as its skill item. Code that picks from ITEM_LIST cannot come upon
  // it.
  static constexpr const char* ITEM_SHIELD_VENOM = "VenomItem/ItemShieldVenom";
  // The pickups from ITEM_WEAKEN_VENOM to ITEM_SHIELD; the virus shield is not among them.
  static constexpr std::array<const char*, 9> ITEM_LIST = {
      ITEM_WEAKEN_VENOM, ITEM_FAST_FIRERATE, ITEM_ENHANCED_BULLET_DAMAGE,
      ITEM_COIN_BULLET,  ITEM_SLOW_PLAYER,   ITEM_ENHANCE_VENOM,
      ITEM_EXPAND_VENOM, ITEM_WINGMAN,       ITEM_SHIELD};

  // Floating pickups.
  static constexpr const char* FLOATCOIN = "VenomItem/FloatCoin";
  static constexpr const char* FLOATDIAMOND = "VenomItem/FloatDiamond";
  static constexpr const char* FLOATPROP = "VenomItem/FloatProp";
  static constexpr const char* NoAnimCoin = "VenomItem/NoAnimCoin";

  // Effects.
  static constexpr const char* VENOM_BOMB_EFFECT_ROOT = "GameEffect/Venom/Bomb/";
  // A bare name. The root above ends in a slash, so plain joining is enough: the two give
  // GameEffect/Venom/Bomb/eff_venom_bomb.
  static constexpr const char* VENOM_BOMB_EFFECT = "eff_venom_bomb";
  static constexpr const char* VENOM_BOSS_EFFECT = "BossDieEff";
  static constexpr const char* BOMB_EFFECT_CHIP = "eff_venom_bomb_chip";
  static constexpr const char* BOMB_EFFECT_LIGHT = "eff_venom_bomb_light";
  // Ends in a slash like the other roots; a name put after it must not start with one.
  static constexpr const char* PLAYER_EFFECT_UPGRADE_ROOT = "GameEffect/Venom/UpGrade/";
  static constexpr const char* PLAYER_EFFECT_UPGRADE = "eff_player_upgarde";
  static constexpr const char* PLAYER_EFFECT_DIE_ROOT = "GameEffect/Player/Die/";
  static constexpr const char* PLAYER_EFFECT_DIE_SMOKE = "eff_player_die_smoke";
  // A whole path, unlike the bare effect names around it, so no root goes in front.
  static constexpr const char* ImpactWave = "GameEffect/Revive";
  static constexpr const char* HIT_EFFECT_ROOT = "GameEffect/HitEffect/";
  static constexpr const char* HIT_EFFECT_0 = "eff_player_main1_hit";
  // From here the constant's number is one below the weapon number in its text: HIT_EFFECT_1 is
  // weapon2 and HIT_EFFECT_4 is weapon5. HIT_EFFECT_0 belongs to main1, and no constant in this
  // list names weapon1.
  static constexpr const char* HIT_EFFECT_1 = "eff_player_weapon2_hit";
  static constexpr const char* HIT_EFFECT_2 = "eff_player_weapon3_hit";
  static constexpr const char* HIT_EFFECT_3 = "eff_player_weapon4_hit";
  static constexpr const char* HIT_EFFECT_4 = "eff_player_weapon5_hit";
  static constexpr const char* HIT_MAIN_LIGHT = "eff_player_main1_hit_light";
  // Must stay equal to VenomBlasterExplo::kPath, which the blaster uses to create its burst when
  // no effect is there for reuse.
  static constexpr const char* BLASTER_EXPLO = "GameEffect/BlasterExplo";
  static constexpr const char* HealParticle = "GameEffect/HealParticle";
  static constexpr const char* HIT_MAIN_THREE = "three_hit_light";

  // Interface and player parts.
  static constexpr const char* WEAPON_ITEM = "VenomUI/ui_weaponview_item_weapon";
  static constexpr const char* UI_TASK_ITEM = "UI/DailyTask/ui_dailytaskview_item_task";
  static constexpr const char* MAINATLAS = "GameAtlas/MainAtlas";
  static constexpr const char* UI_ITEM_ICON = "VenomUI/ui_battleview_itemicon";
  static constexpr const char* WINGMAN = "VenomPlayer/player_wingman";
  // A pattern, not a path: {0} has to be replaced before loading. With 2 it becomes
  // VenomPlayer/player_weapon_2.
  static constexpr const char* WEAPON = "VenomPlayer/player_weapon_{0}";
  static constexpr const char* WEAPONBEAR = "VenomPlayer/Weapon";
  // Takes its number in the same way as WEAPON; loaded as it stands, the text would still contain
  // the braces.
  static constexpr const char* WEAPONPARTICLE = "VenomPlayer/LayserWeaponParticle_{0}";
  static constexpr const char* virusItem = "UI/VirusMapView/ui_virusmap_item";

  // Virus portraits, each its own name, in the order of the Venom kinds.
  static constexpr const char* ui_Venom0 = "ui_Venom0";
  // Each portrait name is ui_ followed by the last part of the template path, so Venom/VenomHealer
  // goes with ui_VenomHealer. No folder is included.
  static constexpr const char* ui_VenomHealer = "ui_VenomHealer";
  static constexpr const char* ui_VenomSlower = "ui_VenomSlower";
  static constexpr const char* ui_VenomSpawner = "ui_VenomSpawner";
  static constexpr const char* ui_VenomTracker = "ui_VenomTracker";
  static constexpr const char* ui_VenomRegenerationer = "ui_VenomRegenerationer";
  static constexpr const char* ui_VenomSplasher = "ui_VenomSplasher";
  static constexpr const char* ui_VenomSprinter = "ui_VenomSprinter";
  static constexpr const char* ui_VenomBlaster = "ui_VenomBlaster";
  static constexpr const char* ui_VenomObstacle = "ui_VenomObstacle";
  static constexpr const char* ui_VenomTeamer = "ui_VenomTeamer";
  // The portraits have no array like VENOM_PATHS; a new kind needs its own constant here as well.
  static constexpr const char* ui_VenomCopy = "ui_VenomCopy";

  // The path of a virus kind; the empty text for a value outside 0..11.
  static constexpr const char* VenomPath(int kind) {
    // Both bounds are tested before the array is read, so -1 and 12 give the empty text while 8
    // gives Venom/VenomBlaster. The size is cast to int to keep the comparison signed.
    return kind >= 0 && kind < static_cast<int>(VENOM_PATHS.size()) ? VENOM_PATHS[kind] : "";
  }
};
