/*
 * Holds the UI texts as two macro lists and a class generated from them. Each list takes a macro X
 * and applies it to every entry, so one row supplies the field's name, its text number and its
 * default. The class expands the lists into static fields, ResetForTests expands them again into
 * assignments, and both ignore the numbers. Adding a text therefore means adding one row. Numbers
 * need not be unique: topbanner_second and shop_earning share 54, and offline_title_tips and
 * automerge_introduce share 282, so a change to such a table row concerns both fields.
 */
#pragma once
// The UI texts that screens and managers read by name. Each holds a built-in text until start-up,
// when LanguageManager::Init overwrites the numbered ones from the Language table in the chosen
// language (a number past the table's end leaves the entry empty). Entries numbered 0 keep their
// built-in text for the whole run.
#include <array>
#include <string>

// name, text number (0: never overwritten), built-in text
#define VELMORA_LANGUAGE_TEXTS(X)                                                              \
  X(common_got, 173, "知道了")                                                                 \
  X(common_getReward, 3, "领取奖励")                                                           \
  X(common_getReward2, 174, "2倍领取")                                                         \
  X(common_getReward3, 8, "3倍领取")                                                           \
  X(common_getReward6, 210, "6倍领取")                                                         \
  X(common_getRewardFree, 12, "免费领取")                                                      \
  X(common_loading, 4, "加载中")                                                               \
  X(common_noVedio, 13, "暂时没有广告观看哦!")                                                 \
  X(common_vedioFree, 19, "免费观看")                                                          \
  X(common_notEnoughDiamond, 23, "钻石不足")                                                   \
  X(common_notEnoughPlace, 35, "停机位已满！")                                                 \
  X(common_cannotsell_plane, 61, "不能出售最高级的飞机")                                       \
  X(common_maxlevel_plane, 62, "飞机已是最高级")                                               \
  X(common_level_unluck, 0, "{0}关解锁")                                                       \
  X(common_enter, 70, "进入")                                                                  \
  X(common_notEnoughgold, 288, "金币不足")                                                     \
  X(topbanner_second, 54, "{0}/秒")                                                            \
  X(title_tips, 274, "提示")                                                                   \
  X(result_title, 1, "第{0}关")                                                                \
  X(result_title_gold, 7, "金币关卡")                                                          \
  X(result_reward, 2, "奖励")                                                                  \
  X(result_detail, 5, "闯关成功！")                                                            \
  X(result_detail_gold, 6, "金币关卡完成！")                                                   \
  X(result_detail_gold6, 211, "获得金币")                                                      \
  X(result_best_distance, 218, "最佳纪录:{0}KM")                                               \
  X(result_best_distance_tip, 219, "最佳纪录超越全国{0}%的机长")                               \
  X(result_new_distance, 217, "新纪录！")                                                      \
  X(result_share_gold3, 243, "3倍领取")                                                        \
  X(result_weapon_unlock, 340, "解锁新武器！")                                                 \
  X(airdrop_title, 9, "空投")                                                                  \
  X(airdrop_earning, 10, "收益空投")                                                           \
  X(airdrop_plane, 11, "飞机空投")                                                             \
  X(airdrop_title_sec, 286, "天降飞机")                                                        \
  X(revive_no, 14, "不了，谢谢")                                                               \
  X(revive_detail, 15, "是否继续战斗？")                                                       \
  X(revive_vedio, 16, "复活")                                                                  \
  X(revive_detail_gold, 17, "继续收集金币？")                                                  \
  X(revive_endless_more_100KM, 212, "再飞{0}KM就能打破纪录！")                                 \
  X(revive_endless_less_100KM, 213, "离最佳纪录只差{0}KM！")                                   \
  X(revive_endless_best, 214, "你打破了最佳纪录！")                                            \
  X(revive_share, 245, "分享复活")                                                             \
  X(goldEx_title, 18, "金币兑换")                                                              \
  X(goldEx_detail1, 20, "金币不足！用钻石兑换金币？")                                          \
  X(goldEx_detail3, 21, "获得大量金币")                                                        \
  X(goldEx_detail4, 22, "获得海量金币")                                                        \
  X(goldEx_introduce, 305, "钻石兑换金币")                                                     \
  X(goldEx_noEarning, 0, "No plane is earning yet: nothing to exchange")                       \
  X(guide_detail1, 24, "点击购买飞机")                                                         \
  X(guide_detail2, 25, "拖动两架相同的飞机进行合成")                                           \
  X(guide_detail3, 26, "点击开始战斗")                                                         \
  X(main_earing, 27, "收益{0}%")                                                               \
  X(main_speedup, 28, "加速")                                                                  \
  X(main_select, 29, "选择")                                                                   \
  X(main_goldLock, 30, "{0}关解锁")                                                            \
  X(main_goldName, 31, "金币关卡")                                                             \
  X(main_startGame, 32, "开始游戏")                                                            \
  X(main_speed2, 33, "速度x2")                                                                 \
  X(main_shop, 34, "商店")                                                                     \
  X(main_luckdraw, 184, "幸运转盘")                                                            \
  X(main_signin, 183, "签到")                                                                  \
  X(main_freeopen, 193, "免费")                                                                \
  X(main_scene, 215, "场景")                                                                   \
  X(main_automerge, 242, "自动")                                                               \
  X(main_goldlevel_freeAdd, 216, "{0}后免费进入")                                              \
  X(main_weapon_back, 285, "返回")                                                             \
  X(main_weapon_get, 276, "获取武器")                                                          \
  X(main_purchase, 0, "商城")                                                                  \
  X(newPlane_title, 36, "新飞机！")                                                            \
  X(newPlane_place, 37, "解锁新停机位")                                                        \
  X(newPlane_close, 38, "点击关闭")                                                            \
  X(newPlane_share, 244, "分享")                                                               \
  X(weapons_title, 270, "武器")                                                                \
  X(weapons_title_sec, 269, "本场战斗试用满级武器")                                            \
  X(weapons_start, 271, "出战")                                                                \
  X(patner_title, 272, "僚机")                                                                 \
  X(patner_title_sec, 273, "僚机将陪你战斗一场")                                               \
  X(weapons_rate, 266, "射速")                                                                 \
  X(weapons_attack, 268, "攻击")                                                               \
  X(offline_title, 39, "离线收益")                                                             \
  X(offline_EarningTxt0, 40, "离开期间你的飞机赚取了")                                         \
  X(offline_EarningTxt1, 41, "观看视频获得3倍")                                                \
  X(offline_hour, 42, "{0}小时")                                                               \
  X(offline_mid, 43, "{0}分钟")                                                                \
  X(offline_title_tips, 282, "恭喜恭喜")                                                       \
  X(offline_getbutton_txt, 283, "领取")                                                        \
  X(planeUp_title, 44, "飞机升级")                                                             \
  X(planeUp_introduce, 304, "合成的飞机再升一级")                                              \
  X(select_title, 45, "选择飞机")                                                              \
  X(select_PropertyFire, 46, "火力")                                                           \
  X(select_PropertySpeed, 47, "射速")                                                          \
  X(select_PropertyGold, 48, "收益")                                                           \
  X(select_used, 49, "使用中")                                                                 \
  X(select_select, 50, "使用")                                                                 \
  X(select_tip, 192, "拖动飞机到这里出战")                                                     \
  X(setting_title, 51, "设置")                                                                 \
  X(setting_sound, 52, "声音")                                                                 \
  X(setting_shock, 53, "震动")                                                                 \
  X(shop_earning, 54, "{0}/秒")                                                                \
  X(shop_placeFull, 55, "停机位已满，请先合成飞机")                                            \
  X(shop_sale, 235, "出售")                                                                    \
  X(shop_introduce, 302, "使用金币、钻石或视频购买飞机")                                       \
  X(speedup_title, 56, "加速")                                                                 \
  X(speedup_Content1, 57, "150秒内收益翻倍")                                                   \
  X(speedup_Content2, 58, "加速时间可叠加")                                                    \
  X(speedup_Content3, 59, "观看视频加速")                                                      \
  X(speedup_full, 60, "加速时间已满")                                                          \
  X(stop_title, 63, "暂停")                                                                    \
  X(stop_Back, 64, "返回主页")                                                                 \
  X(stop_Continues, 65, "继续")                                                                \
  X(supplyCrate_title, 66, "补给箱")                                                           \
  X(supplyCrate_detial, 67, "打开可获得4个飞机礼盒")                                           \
  X(supplyCrate_Introduce, 303, "内含四个飞机礼盒")                                            \
  X(goldLevel_MainTitle, 68, "金币关卡")                                                       \
  X(goldLevel_MainContext1, 69, "60秒内尽可能多地收集金币！\n击碎金色方块，　金币如雨而下。")  \
  X(endlessLevel_Title, 208, "无尽模式")                                                       \
  X(endlessLevel_Context, 207, "尽可能飞得更远！\n方块会越落越快，　每隔几段还有首领等着你。") \
  X(endlessLevel_notice, 206, "今日剩余免费次数：{0}")                                         \
  X(endlessLevel_unlock, 209, "{0}关解锁")                                                     \
  X(virus_Title, 284, "病毒模式")                                                              \
  X(signin_title, 171, "每日签到")                                                             \
  X(signin_days, 172, "第{0}天")                                                               \
  X(vip_VedioDetail, 175, "再观看{0}个视频升级VIP")                                            \
  X(vip_VipEarning, 176, "VIP收益")                                                            \
  X(vip_EarningGold, 177, "收益加成")                                                          \
  X(vip_EarningOffline, 178, "离线上限")                                                       \
  X(vip_EarningPlace, 179, "停机位加成")                                                       \
  X(vip_Bottom, 180, "观看视频提升VIP等级")                                                    \
  X(vip_Max, 181, "VIP已满级")                                                                 \
  X(vip_MaxDetail, 182, "你已达到最高VIP等级")                                                 \
  X(vip_upgrade, 199, "VIP升至{0}级！")                                                        \
  X(vip_Titletips, 275, "VIP特权")                                                             \
  X(luckdraw_freetip, 185, "免费次数")                                                         \
  X(luckdraw_freeAdd, 186, "{0}后获得免费次数")                                                \
  X(luckdraw_start, 187, "开始")                                                               \
  X(luckdraw_plane, 188, "{0}个飞机礼盒")                                                      \
  X(luckdraw_offline, 189, "{0}小时收益")                                                      \
  X(luckdraw_diamond, 190, "{0}钻石")                                                          \
  X(luckdraw_earningspeed, 191, "收益x5")                                                      \
  X(luckdraw_planeNew, 200, "飞机礼盒")                                                        \
  X(luckdraw_offline1New, 201, "1小时收益")                                                    \
  X(luckdraw_diamond10, 202, "10钻石")                                                         \
  X(luckdraw_earningspeedNew, 203, "5分钟收益x5")                                              \
  X(luckdraw_diamond60, 204, "60钻石")                                                         \
  X(luckdraw_offline6New, 205, "6小时收益")                                                    \
  X(item_doubleatk, 194, "双倍攻击")                                                           \
  X(item_doublegold, 195, "双倍金币")                                                          \
  X(item_magnet, 196, "磁铁")                                                                  \
  X(item_rush, 197, "超级冲刺")                                                                \
  X(item_shield, 198, "护盾")                                                                  \
  X(item_WeakenVenom, 333, "病毒减速")                                                         \
  X(item_FastFireRate, 334, "射速提升")                                                        \
  X(item_EnhanceBulletDamage, 335, "子弹强化")                                                 \
  X(item_CoinBullet, 336, "金币子弹")                                                          \
  X(item_SlowPlayer, 337, "飞机减速")                                                          \
  X(item_EnhanceVenom, 338, "病毒加速")                                                        \
  X(item_ExpandVenom, 339, "病毒变大")                                                         \
  X(scene_page_place, 220, "停机坪")                                                           \
  X(scene_page_battle, 221, "战斗")                                                            \
  X(scene_bg_default, 222, "默认场景")                                                         \
  X(scene_bg_star, 223, "星空")                                                                \
  X(scene_bg_Ocean, 224, "海洋")                                                               \
  X(scene_bg_Island, 225, "海岛")                                                              \
  X(scene_bg_Plain, 226, "平原")                                                               \
  X(scene_bg_default1, 227, "默认战斗场景")                                                    \
  X(scene_buff_plane, 228, "收益+{0}%")                                                        \
  X(scene_buff_plane_price, 229, "飞机价格降低{0}%")                                           \
  X(scene_buff_gold, 230, "战斗金币+{0}%")                                                     \
  X(scene_buff_item, 231, "道具时间延长{0}%")                                                  \
  X(scene_bought, 234, "已购买")                                                               \
  X(scene_buff_Activated, 232, "已激活")                                                       \
  X(grade_title, 236, "喜欢这个游戏吗？")                                                      \
  X(grade_content, 237, "给我们五星好评吧！")                                                  \
  X(grade_notnow, 238, "以后再说")                                                             \
  X(grade_submit, 239, "去评价")                                                               \
  X(automerge_title, 240, "自动合成")                                                          \
  X(automerge_content, 241, "获得<color=#ff8b02>30分钟</color>自动合成状态")                   \
  X(automerge_introduce, 282, "恭喜恭喜")                                                      \
  X(purchase_TitleShop, 350, "商城")                                                           \
  X(purchase_TitleRwcommend, 351, "推荐")                                                      \
  X(purchase_TitleDiamond, 352, "钻石")                                                        \
  X(purchase_allDiamondCountAdd, 359, "全部钻石礼包+{0}")                                      \
  X(TASK_COMPLETE, 0, "<color=#FFDB00>Complete!</color>")                                      \
  X(DIALY_TASK_TITLE, 299, "每日任务")                                                         \
  X(DIALY_TASK_TIME_TITLE, 301, "刷新倒计时")                                                  \
  X(Daily_RichReward, 300, "丰厚奖励")                                                         \
  X(COLLECT, 0, "Collect")                                                                     \
  X(TaskRewardTitle, 297, "任务奖励")                                                          \
  X(TaskTxt, 298, "完成任务赢取奖励")                                                          \
  X(GUIDELINE_TIPS, 287, "拖动飞机移动吧！")                                                   \
  X(MapTitle, 331, "图鉴")                                                                     \
  X(MapIntroduce, 332, "快来挑战吧")                                                           \
  X(MapFeatures, 317, "特性")                                                                  \
  X(MapLittleTips, 319, "小知识")                                                              \
  X(MapKillCount, 318, "消灭数量({0}/{1})")                                                    \
  X(battleready_home, 0, "home")                                                               \
  X(battleready_changeplane, 0, "Aircraft Change")                                             \
  X(plane_1, 0, "飞机描述1")                                                                   \
  X(plane_2, 0, "飞机描述1")                                                                   \
  X(plane_3, 0, "飞机描述1")                                                                   \
  X(plane_4, 0, "飞机描述1")                                                                   \
  X(plane_5, 0, "飞机描述1")                                                                   \
  X(plane_6, 0, "飞机描述1")                                                                   \
  X(plane_7, 0, "飞机描述1")                                                                   \
  X(plane_8, 0, "飞机描述1")                                                                   \
  X(plane_9, 0, "飞机描述1")                                                                   \
  X(plane_10, 0, "飞机描述1")                                                                  \
  X(plane_11, 0, "飞机描述1")                                                                  \
  X(plane_12, 0, "飞机描述1")                                                                  \
  X(plane_13, 0, "飞机描述1")                                                                  \
  X(plane_14, 0, "飞机描述1")                                                                  \
  X(plane_15, 0, "飞机描述1")                                                                  \
  X(plane_16, 0, "飞机描述1")                                                                  \
  X(plane_17, 0, "飞机描述1")                                                                  \
  X(plane_18, 0, "飞机描述1")                                                                  \
  X(plane_19, 0, "飞机描述1")                                                                  \
  X(plane_20, 0, "飞机描述1")                                                                  \
  X(plane_21, 0, "飞机描述1")                                                                  \
  X(plane_22, 0, "飞机描述1")                                                                  \
  X(plane_23, 0, "飞机描述1")                                                                  \
  X(plane_24, 0, "飞机描述1")                                                                  \
  X(plane_25, 0, "飞机描述1")                                                                  \
  X(plane_26, 0, "飞机描述1")                                                                  \
  X(plane_27, 0, "飞机描述1")                                                                  \
  X(plane_28, 0, "飞机描述1")                                                                  \
  X(plane_29, 0, "飞机描述1")                                                                  \
  X(plane_30, 0, "飞机描述1")                                                                  \
  X(plane_31, 0, "飞机描述1")                                                                  \
  X(plane_32, 0, "飞机描述1")                                                                  \
  X(plane_33, 0, "飞机描述1")                                                                  \
  X(plane_34, 0, "飞机描述1")                                                                  \
  X(plane_35, 0, "飞机描述1")                                                                  \
  X(plane_36, 0, "飞机描述1")                                                                  \
  X(plane_37, 0, "飞机描述1")                                                                  \
  X(plane_38, 0, "飞机描述1")                                                                  \
  X(plane_39, 0, "飞机描述1")                                                                  \
  X(plane_40, 0, "飞机描述1")                                                                  \
  X(plane_41, 0, "飞机描述1")                                                                  \
  X(plane_42, 0, "飞机描述1")                                                                  \
  X(plane_43, 0, "飞机描述1")                                                                  \
  X(plane_44, 0, "飞机描述1")                                                                  \
  X(plane_45, 0, "飞机描述1")                                                                  \
  X(plane_46, 0, "飞机描述1")                                                                  \
  X(plane_47, 0, "飞机描述1")                                                                  \
  X(plane_48, 0, "飞机描述1")                                                                  \
  X(plane_49, 0, "飞机描述1")                                                                  \
  X(plane_50, 0, "飞机描述1")                                                                  \
  X(plane_name_1, 0, "飞机名字1")                                                              \
  X(plane_name_2, 0, "飞机名字1")                                                              \
  X(plane_name_3, 0, "飞机名字1")                                                              \
  X(plane_name_4, 0, "飞机名字1")                                                              \
  X(plane_name_5, 0, "飞机名字1")                                                              \
  X(plane_name_6, 0, "飞机名字1")                                                              \
  X(plane_name_7, 0, "飞机名字1")                                                              \
  X(plane_name_8, 0, "飞机名字1")                                                              \
  X(plane_name_9, 0, "飞机名字1")                                                              \
  X(plane_name_10, 0, "飞机名字1")                                                             \
  X(plane_name_11, 0, "飞机名字1")                                                             \
  X(plane_name_12, 0, "飞机名字1")                                                             \
  X(plane_name_13, 0, "飞机名字1")                                                             \
  X(plane_name_14, 0, "飞机名字1")                                                             \
  X(plane_name_15, 0, "飞机名字1")                                                             \
  X(plane_name_16, 0, "飞机名字1")                                                             \
  X(plane_name_17, 0, "飞机名字1")                                                             \
  X(plane_name_18, 0, "飞机名字1")                                                             \
  X(plane_name_19, 0, "飞机名字1")                                                             \
  X(plane_name_20, 0, "飞机名字1")                                                             \
  X(plane_name_21, 0, "飞机名字1")                                                             \
  X(plane_name_22, 0, "飞机名字1")                                                             \
  X(plane_name_23, 0, "飞机名字1")                                                             \
  X(plane_name_24, 0, "飞机名字1")                                                             \
  X(plane_name_25, 0, "飞机名字1")                                                             \
  X(plane_name_26, 0, "飞机名字1")                                                             \
  X(plane_name_27, 0, "飞机名字1")                                                             \
  X(plane_name_28, 0, "飞机名字1")                                                             \
  X(plane_name_29, 0, "飞机名字1")                                                             \
  X(plane_name_30, 0, "飞机名字1")                                                             \
  X(plane_name_31, 0, "飞机名字1")                                                             \
  X(plane_name_32, 0, "飞机名字1")                                                             \
  X(plane_name_33, 0, "飞机名字1")                                                             \
  X(plane_name_34, 0, "飞机名字1")                                                             \
  X(plane_name_35, 0, "飞机名字1")                                                             \
  X(plane_name_36, 0, "飞机名字1")                                                             \
  X(plane_name_37, 0, "飞机名字1")                                                             \
  X(plane_name_38, 0, "飞机名字1")                                                             \
  X(plane_name_39, 0, "飞机名字1")                                                             \
  X(plane_name_40, 0, "飞机名字1")                                                             \
  X(plane_name_41, 0, "飞机名字1")                                                             \
  X(plane_name_42, 0, "飞机名字1")                                                             \
  X(plane_name_43, 0, "飞机名字1")                                                             \
  X(plane_name_44, 0, "飞机名字1")                                                             \
  X(plane_name_45, 0, "飞机名字1")                                                             \
  X(plane_name_46, 0, "飞机名字1")                                                             \
  X(plane_name_47, 0, "飞机名字1")                                                             \
  X(plane_name_48, 0, "飞机名字1")                                                             \
  X(plane_name_49, 0, "飞机名字1")                                                             \
  X(plane_name_50, 0, "飞机名字1")

// name, number of the first element (0: never overwritten), size, built-in elements
#define VELMORA_LANGUAGE_ARRAYS(X)                                                                          \
  X(system_tips, 246, 8,                                                                                    \
    ({"合成两架相同的飞机可以得到更好的飞机。", "更高级的飞机每秒赚取更多金币。",                           \
      "最高级的飞机决定战斗中的火力。", "礼盒会落在空的停机位上。", "通关病毒关卡可以解锁副武器。",         \
      "大病毒会分裂成小病毒。", "炸弹方块会炸掉周围的方块。", "离线时飞机也会继续赚钱。"}))                 \
  X(TASK_TITLE, 289, 8,                                                                                     \
    ({"Login game", "Revive 3 times", "Claim coin bonus 3 times", "Upgrade 5 times", "Collect 20 items",    \
      "Pass 5 levels", "Destroy 1000 viruses", "Complete all 5 missions"}))                                 \
  X(MapNams, 306, 11,                                                                                       \
    ({"普通病毒", "治疗病毒", "减速病毒", "孵化病毒", "追踪病毒", "再生病毒", "飞溅病毒", "冲刺病毒",       \
      "爆破病毒", "障碍病毒", "组队病毒"}))                                                                 \
  X(MapVirusTip1, 320, 11,                                                                                  \
    ({"四处弹跳，受到重击会分裂。", "会治疗周围的病毒。", "靠近时会让你的飞机减速。", "会不断孵化小病毒。", \
      "会追着你的飞机跑。", "会慢慢恢复生命。", "分裂时会多溅出一个病毒。", "不时高速冲刺。",               \
      "会爆炸并波及周围。", "挡住道路，弹开其他病毒。", "会捕获其他病毒一起行动。"}))                       \
  X(MapTip2, 0, 2, ({"不要触碰病毒", "射速道具可以增加子弹数量"}))

// Purely static storage: the fields are public, writable and shared by the whole program, with no
// lock around them. Code that reads a field when it needs it sees the current language, while a
// copy taken earlier keeps the old text. Field names come from both lists and share one scope, so
// a name used twice, in one list or across the two, does not compile. Placeholders such as {0} are
// stored as plain characters; nothing in this class fills them in, so a reader has to substitute
// the value itself.
class LanguageConfig {
 public:
// Turns a row into a field: X(title_tips, 274, "提示") becomes static inline std::string title_tips
// = "提示". The inline keyword lets the definition stand in a header that several source files
// include, with one shared object for them all. The helper macro is undefined right after use,
// while the two lists stay defined, because LanguageConfig.cpp expands them again with macros of
// its own.
#define VELMORA_LANGUAGE_TEXT(name, number, text) static inline std::string name = text;
  // Expands to one field per row, in list order. The array list below works the same way, except
  // that its element texts are wrapped in parentheses: the preprocessor splits arguments at commas
  // inside braces but not inside parentheses, so without them the row would break into too many
  // arguments. The size must be kept in step with the texts: too many do not compile, too few
  // leave the last elements as empty strings. It also sets the span of numbers: MapNams starts at
  // 306 with 11 elements, so it covers 306 to 316, and MapFeatures follows at 317.
  VELMORA_LANGUAGE_TEXTS(VELMORA_LANGUAGE_TEXT)
#undef VELMORA_LANGUAGE_TEXT
#define VELMORA_LANGUAGE_ARRAY(name, first, size, texts) \
  static inline std::array<std::string, size> name = std::array<std::string, size> texts;
  VELMORA_LANGUAGE_ARRAYS(VELMORA_LANGUAGE_ARRAY)
#undef VELMORA_LANGUAGE_ARRAY

  // Every entry back to its built-in text.
  static void ResetForTests();
};
