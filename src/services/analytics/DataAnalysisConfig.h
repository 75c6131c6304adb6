/*
 * Fixes the spelling of the texts that tie an advert offer to its analytics path. They are plain
 * const char pointers, so a comparison with == between two of them compares addresses; compare
 * them as std::string or by content.
 */
#pragma once
// The path names: the scene tags of the advert offers, also the "path" of their analytics.
namespace DataAnalysisConfig {
inline constexpr const char* VEDIO_TYPE_SHOP = "shopbuy";
inline constexpr const char* VEDIO_TYPE_SPEED_UP = "speedup";
inline constexpr const char* VEDIO_TYPE_RESULT3 = "result3";
inline constexpr const char* VEDIO_TYPE_RESULT6 = "result6";
inline constexpr const char* VEDIO_TYPE_OFFLINE = "offline";
inline constexpr const char* VEDIO_TYPE_REVIVE = "revive";
inline constexpr const char* VEDIO_TYPE_GOLD_EXCHANGE = "goldexchange";
inline constexpr const char* VEDIO_TYPE_UNLOCKPLACE = "unlockPlace";
// Several texts differ from their constant's name, as "dirdrop" does here, so read the value, not
// the name, when matching analytics data.
inline constexpr const char* VEDIO_TYPE_AIRDROP = "dirdrop";
inline constexpr const char* VEDIO_TYPE_GOLDLEVEL = "goldLevel";
inline constexpr const char* VEDIO_TYPE_PLANEUP = "planeUp";
inline constexpr const char* VEDIO_TYPE_SUPPLY = "suppleGift";
inline constexpr const char* VEDIO_TYPE_SIGNIN = "signin";
inline constexpr const char* VEDIO_TYPE_LUCK_DRAW = "luckDraw";
inline constexpr const char* VEDIO_TYPE_ENDLESSLEVEL = "endlessLevel";
inline constexpr const char* VEDIO_TYPE_ADDDIAMOND = "addDiamond";
inline constexpr const char* VEDIO_TYPE_WEAPONUP = "weaponuprate";
inline constexpr const char* VEDIO_TYPE_WEAPONUP_Power = "weaponuppower";
// The text is "weaponmax", not a variant of "tryout" as in the next constant.
inline constexpr const char* VEDIO_TYPE_TRYOUTWEAPON = "weaponmax";
inline constexpr const char* VEDIO_TYPE_TRYOUTWINGMAN = "tryoutwingman";
inline constexpr const char* VEDIO_TYPE_MERGE = "mergeauto";
inline constexpr const char* VEDIO_TYPE_TASK = "taskreward";
inline constexpr const char* INIT_TYPE_BATTLE = "battlefail";
inline constexpr const char* VEDIO_TYPE_MAPREWARD = "mapreward";
// The value repeats the constant's own name, capitals included, unlike the short texts above.
inline constexpr const char* VEDIO_TYPE_PURCHASE = "VEDIO_TYPE_PURCHASE";
}  // namespace DataAnalysisConfig
