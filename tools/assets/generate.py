#!/usr/bin/env python3
"""Writes the 25 configuration tables to assets/Json/ and the module grids to src/data/LevelModConfig.cpp.

    python3 tools/assets/generate.py

The JSON files are the source of truth that ships with the game; this script is how they were
authored, so a change of curve is made here and the files written again. The output is fixed: every
random choice comes from a seeded generator. tools/asset_check verifies the result.

The curve:
- planes: plane 1 costs 100 gold and earns 2 gold a second; each level earns 2.15 times and costs
  2.35 times the one below, so the time a plane needs to pay for itself grows from 50 s to about an
  hour at plane 50; every purchase raises a plane's price by 7 % (plane 1) to 14 % (plane 50);
- slots: 6 at the start (2 of them locked until a video), one more on reaching planes 4, 7, 10, 14,
  18 and 23, so 12 from plane 23 on;
- levels: the HP factors of the three sub-levels rise from 0.8, 0.88, 0.96 at level 1 to about 4.4,
  4.8, 5.3 at level 120, on top of the battle's HP scale, which follows the fire power of the best
  plane; every fifth level ends with a boss; walls get longer and stronger with the level;
- virus levels: the total HP of a level is 40 times the fire power (capped fire rate x attack) of the
  plane expected there (plane 1 + 0.45 x level), and grows by 1.5 % a level on top of it; every fifth
  virus level is a boss level.
"""

import json
import math
import os
import random
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cubes  # noqa: E402
import modules  # noqa: E402
import texts  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
JSON_DIR = os.path.join(ROOT, 'assets', 'Json')

PLANE_COUNT = 50
LEVEL_COUNT = 120
VIRUS_LEVEL_COUNT = 100
SLOT_PLANES = (4, 7, 10, 14, 18, 23)
UNITS = ['', 'K', 'M', 'B', 'T', 'P', 'E', 'Z', 'Y', 'S']


def sig3(v):
    """v rounded to three significant digits."""
    if v == 0:
        return 0.0
    digits = 3 - int(math.floor(math.log10(abs(v)))) - 1
    return round(v, digits)


def plain(v):
    """A plain decimal text without exponent or unit letter."""
    if v >= 100:
        return str(int(round(v)))
    text = f'{v:.2f}'.rstrip('0').rstrip('.')
    return text or '0'


def unit(v):
    """A unit number text: mantissa of at most three digits and one decimal, then the unit letter."""
    n = 0
    while v >= 1000 and n + 1 < len(UNITS):
        v /= 1000.0
        n += 1
    mantissa = f'{v:.1f}'.rstrip('0').rstrip('.')
    return mantissa + UNITS[n]


# ---------------------------------------------------------------------------------------------
# Planes


PLANE_SERIES = ['Sparrow', 'Swift', 'Falcon', 'Hawk', 'Eagle', 'Condor', 'Phoenix', 'Dragon', 'Titan', 'Nova']
MARKS = ['I', 'II', 'III', 'IV', 'V']


def plane_name(n):
    return f'{PLANE_SERIES[(n - 1) // 5]} {MARKS[(n - 1) % 5]}'


def plane_speed(n):
    return 8 + 2 * (n - 1)


def plane_atk(n):
    return round(1.13 ** (n - 1), 2)


def planner_speed(speed):
    """The virus battle's cap on the fire rate."""
    if 50 < speed <= 100:
        return 50 + (speed - 50) * 0.5
    return 75 if speed > 100 else speed


def virus_dps(n):
    return planner_speed(plane_speed(n)) * plane_atk(n)


def merge_target():
    rows = []
    for n in range(1, PLANE_COUNT + 1):
        earning = plain(sig3(2 * 2.15 ** (n - 1)))
        distance = round(5 + 0.1 * (n - 1), 1)
        u = n  # the limits of a row are read while this plane is the highest unlocked
        gold_max = max(1, u - 4)
        rows.append({
            'ID': n,
            'Name': plane_name(n),
            'Level': n,
            'MergeID': n + 1 if n < PLANE_COUNT else -1,
            'PrefabeName': f'Plane/plane_{n}',
            'Earning': earning,
            'EarningOld': earning,
            'EarningDistanceOld': distance,
            'EarningDistance': distance,
            'Atk': plane_atk(n),
            'Speed': float(plane_speed(n)),
            'GoldCost': plain(sig3(100 * 2.35 ** (n - 1))),
            'GoldDistance': round(1.07 + 0.0015 * (n - 1), 4),
            'DiamondCost': float(10 + n),
            'DiamondDistance': 1.1,
            'GoldMaxLevel': gold_max,
            'VideoMaxLevel': u - 3 if u - 3 > gold_max else 0,
            'DiamondMaxLevel': u - 2 if u - 2 > gold_max else 0,
            'AutoBagMinLevel': max(1, u - 5),
            'AirDropLevel': max(1, u - 3),
            'BattleMinLevel': max(1, u - 4),
            'UnLockPlace': 1 if n in SLOT_PLANES else 0,
            'UnLockBuyLevel': 1 if n == 1 else n + 4,
            'Desc': f'Level {n} plane of the {PLANE_SERIES[(n - 1) // 5]} line',
        })
    return rows


def merge_gift():
    kinds = [(0, 10.0, 'Gift/gift_common'), (1, 5.0, 'Gift/gift_rare'), (2, 3.0, 'Gift/gift_battle'),
             (3, 0.0, 'Gift/gift_video')]
    return [{'ID': i, 'WaitTime': t, 'PrefabeName': p, 'ChildID': 0} for i, t, p in kinds]


# ---------------------------------------------------------------------------------------------
# Cube battles

LEVEL_SUB_BASE = 0                      # sub-levels 1..360: three per level
GOLD_SUB = (3 * LEVEL_COUNT + 1, 3 * LEVEL_COUNT + 20)
ENDLESS_SUB = (GOLD_SUB[1] + 1, GOLD_SUB[1] + 40)
EARLY_MODULES = [1, 3, 4, 5, 6, 7, 8]   # single rows of the weakest cubes

COMMON_DROPS = ([1, 2, 3, 5, 6, 7, 8, 9], [45, 12, 6, 8, 8, 7, 4, 10])
GIFT_DROPS = ([2, 3, 4, 5, 6, 7, 8, 9], [20, 15, 8, 15, 10, 12, 6, 14])


def _pick_modules(rng, lo, hi, count):
    pool = [m for m in range(max(3, lo), min(132, hi) + 1)]
    return [rng.choice(pool) for _ in range(count)]


def sub_levels():
    rng = random.Random(7)
    rows = []
    for level in range(1, LEVEL_COUNT + 1):
        for s in range(3):
            count = 2 + level // 30 + (1 if s == 2 else 0)
            if level <= 3:
                mods = [rng.choice(EARLY_MODULES) for _ in range(count + 1)]
            else:
                centre = min(125, 3 + level + 4 * s)
                mods = _pick_modules(rng, centre - 12, centre + 8, count)
            rows.append(mods)
    for i in range(GOLD_SUB[1] - GOLD_SUB[0] + 1):
        mods = _pick_modules(rng, 20 + 4 * i, 50 + 4 * i, 3)
        if i % 4 == 3:
            mods.append(133)
        rows.append(mods)
    for i in range(ENDLESS_SUB[1] - ENDLESS_SUB[0] + 1):
        mods = _pick_modules(rng, 10 + 3 * i, 30 + 3 * i, 3 + i // 10)
        rows.append(mods)
    return [{'ID': i + 1, 'Levels': mods} for i, mods in enumerate(rows)]


def level_rows():
    rows = []
    for level in range(1, LEVEL_COUNT + 1):
        base = 0.8 + 0.03 * (level - 1)
        boss = ((level // 5) - 1) % 10 + 1 if level % 5 == 0 else 0
        rows.append({
            'ID': level,
            'Level1': 3 * level - 2,
            'Level2': 3 * level - 1,
            'Level3': 3 * level,
            'Level1Rate': round(base, 3),
            'Level2Rate': round(base * 1.1, 3),
            'Level3Rate': round(base * 1.2, 3),
            'BossID': boss,
            'BossAndCubeHpRate': round(1.0 + 0.01 * level, 2),
            'Item1Rate': round(0.06 + 0.0002 * level, 4),
            'Item1ID': COMMON_DROPS[0],
            'Item1Weight': COMMON_DROPS[1],
            'Item2Rate': 0.9,
            'Item2ID': GIFT_DROPS[0],
            'Item2Weight': GIFT_DROPS[1],
        })
    return rows


def item_rows():
    kinds = [('item_gold', 0), ('item_goldx5', 0), ('item_diamond', 0), ('item_plane', 0),
             ('item_double_atk', 8), ('item_double_magnet', 8), ('item_shield', 6), ('item_super_rush', 3),
             ('item_double_gold', 10), ('item_time', 0)]
    return [{'ID': i + 1, 'PrefabName': 'GameItem/' + p, 'Time': float(t)} for i, (p, t) in enumerate(kinds)]


def gold_level():
    return [{
        'ID': 1,
        'RandomLevel1': [GOLD_SUB[0], GOLD_SUB[0] + 4],
        'Level1Rate': 0.6,
        'RandomLevel2': [GOLD_SUB[0] + 5, GOLD_SUB[1]],
        'Level2Rate': 0.9,
        'RandomGold': [1, 2],
        'ItemRate': 0.9,
        'ItemID': [10, 2, 3, 5, 6, 8, 9],
        'ItemWeight': [30, 20, 8, 10, 10, 7, 15],
    }]


BOSS_BEHAVIOURS = [[1, 2], [1, 3], [1, 2, 1, 3], [4, 2, 4, 3], [4, 5, 1, 3], [4, 5, 4, 6], [1, 7, 4, 6],
                   [4, 5, 6, 7], [4, 7, 6, 5], [4, 7, 6, 7]]


def boss_config():
    return [{'ID': k + 1, 'BossBehavior': b, 'BossPrefabName': f'Cube/cube_boss_{k % 5 + 1}',
             'BossHpRate': float(20 + 4 * k), 'BossPicName': f'boss_{k % 5 + 1}'}
            for k, b in enumerate(BOSS_BEHAVIOURS)]


def boss_skills():
    def row(i, t, dur=0.0, move=0.0, delay=0.0, crow=0, nums=0, hp=0.0, cspeed=0.0, sdelay=0.0, sspeed=0.0):
        return {'ID': i, 'SkillType': t, 'SkillDuration': dur, 'MoveSpeed': move, 'CubeDelay': delay,
                'CubeRow': crow, 'CubeNums': nums, 'CubeHpRate': hp, 'CubeSpeed': cspeed,
                'SprintDelay': sdelay, 'SprintSpeed': sspeed}
    return [
        row(1, 1, dur=4.0, move=2.0),
        row(2, 2, delay=1.5, crow=2, nums=6, hp=0.8, cspeed=3.0),
        row(3, 3, sdelay=1.5, sspeed=10.0),
        row(4, 1, dur=3.0, move=3.5),
        row(5, 2, delay=1.2, crow=3, nums=10, hp=1.0, cspeed=3.5),
        row(6, 3, sdelay=1.0, sspeed=14.0),
        row(7, 2, delay=1.0, crow=2, nums=9, hp=1.2, cspeed=4.0),
    ]


def endless_level():
    rows = []
    first, last = ENDLESS_SUB
    stages = 12
    for k in range(stages):
        lo = min(first + 3 * k, last - 5)
        hi = last if k == stages - 1 else min(lo + 5, last)
        rows.append({'ID': k + 1, 'RandomLevel': [lo, hi], 'HpRate': round(0.7 + 0.12 * k, 2),
                     'ItemRate1': 0.07, 'ItemIDs1': COMMON_DROPS[0], 'ItemWeight1': COMMON_DROPS[1],
                     'ItemRate2': 0.9, 'ItemIDs2': GIFT_DROPS[0], 'ItemWeight2': GIFT_DROPS[1]})
    return rows


def endless_best():
    bands = [(10, 100), (30, 300), (50, 600), (70, 1000), (85, 2000), (95, 4000), (99, 8000)]
    return [{'Rate': r, 'Distance': float(d)} for r, d in bands]


# ---------------------------------------------------------------------------------------------
# Idle features


def vip():
    video = [0, 5, 10, 15, 20, 30, 40, 50, 60, 80, 100]
    earing = [0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50]
    offline = [60, 90, 120, 150, 180, 240, 300, 360, 420, 480, 600]
    return [{'ID': lv + 1, 'level': lv, 'video': video[lv], 'earing': earing[lv], 'offline': offline[lv],
             'diamond': 10 * lv, 'place': 0} for lv in range(11)]


def scenes():
    rows = [
        (1, 'Airfield', 0, 1, 0, 'The home airfield', 0),
        (2, 'Starlit field', 100, 1, 1, 'Earnings +10%', 10),
        (3, 'Ocean base', 200, 1, 2, 'Planes 10% cheaper', 10),
        (4, 'Blue sky', 0, 2, 0, 'The default sky', 0),
        (5, 'Island skies', 150, 2, 3, 'Battle gold +20%', 20),
        (6, 'Plain skies', 250, 2, 4, 'Pickups last 20% longer', 20),
    ]
    return [{'ID': i, 'Name': name, 'Cost': float(cost), 'Type': t, 'EffectType': e, 'Content': c,
             'EffectValue': float(v), 'PicName': f'scene_bg_{i}', 'RecName': f'scene_rec_{i}'}
            for i, name, cost, t, e, c, v in rows]


def luck_draw():
    slots = [(1, 'Plane boxes', 20, 5, 2, 'luckdraw_plane'), (2, '1 hour of earnings', 25, 4, 1, 'luckdraw_gold'),
             (3, '10 diamonds', 25, 1, 10, 'luckdraw_diamond'), (4, 'Earnings x5 for 5 minutes', 20, 3, 300, 'luckdraw_speed'),
             (5, '60 diamonds', 3, 1, 60, 'luckdraw_diamond_big'), (6, '6 hours of earnings', 7, 4, 6, 'luckdraw_gold_big')]
    return [{'ID': i, 'Name': n, 'Weight': w, 'TypeId': t, 'ValueNum': float(v), 'PicName': p}
            for i, n, w, t, v, p in slots]


def daily_tasks():
    tasks = [('Login game', 1, '0'), ('Revive 3 times', 3, '10'), ('Claim coin bonus 3 times', 3, '10'),
             ('Upgrade 5 times', 5, '15'), ('Collect 20 items', 20, '15'), ('Pass 5 levels', 5, '20'),
             ('Destroy 1000 viruses', 1000, '20'), ('Complete all 5 missions', 5, '30')]
    return [{'ID': i + 1, 'Name': n, 'Count': c, 'ValueNum': v} for i, (n, c, v) in enumerate(tasks)]


# ---------------------------------------------------------------------------------------------
# Virus battle

VIRUS_KINDS = 11              # Common .. Teamer; every kind has one map entry
KIND_SPEED = [2.0, 1.8, 1.8, 1.6, 2.2, 1.8, 2.0, 2.4, 2.0, 1.2, 2.0]
MAX_DIVISIONS = 5


def venom_id(kind, divisions):
    """Rows come in blocks of five per kind, one per number of divisions."""
    return kind * MAX_DIVISIONS + divisions


def venom():
    rows = []
    for kind in range(VIRUS_KINDS):
        for d in range(1, MAX_DIVISIONS + 1):
            speed = round(KIND_SPEED[kind] + 0.2 * (MAX_DIVISIONS - d), 2)
            scale = round(0.55 + 0.2 * (d - 1), 2)
            rows.append({'Type': kind, 'MoveSpeed': speed, 'MoveSpeedOld': speed,
                         'RotateSpeed': float(30 + 10 * d), 'DivideCount': d,
                         'DivideID': venom_id(kind, d - 1) if d > 1 else 0, 'Scale': scale,
                         'ShowValue': 2 ** (d - 1), 'HitEffect': 1.0, 'BombScale': scale,
                         'Shake': round(0.04 * d, 2)})
    return rows


def expected_plane(level):
    return min(PLANE_COUNT, int(1 + 0.45 * level))


def _group_venoms(level, rng):
    """Virus ids of a level's groups: a new special kind every five levels, deeper splits later."""
    kinds = [0] + list(range(1, min(VIRUS_KINDS, 1 + level // 5)))
    deepest = min(4, 1 + level // 6)  # never five divisions: an id that is a multiple of five
    ids = []
    for _ in range(4):
        kind = rng.choice(kinds)
        ids.append(venom_id(kind, rng.randint(max(1, deepest - 1), deepest)))
    return ids


def venom_groups_and_levels():
    rng = random.Random(11)
    groups, levels = [], []
    for level in range(1, VIRUS_LEVEL_COUNT + 1):
        is_boss = level % 5 == 0
        dps = virus_dps(expected_plane(level))
        total = 40 * dps * (1 + 0.015 * level)
        ids = []
        for g in range(2):
            venoms = _group_venoms(level, rng)
            groups.append({
                'BallID': [], 'Rounds': [0, 0, 0], 'HitCont': [], 'Dir': [],
                'CoinNum': 10 + level // 2,
                # The planner's weighted pick starts at the second id, so the first gets no weight.
                'VenomIDs': venoms, 'VenomWeights': [0, 40, 30, 30],
                'VenomIDsOld': venoms, 'VenomWeightsOld': [0, 40, 30, 30],
                'TotalHp': unit(total), 'TotalHpNew': round(total, 1),
                'BossID': ((level // 5) - 1) % 5 + 1 if is_boss else 0,
                'BossHPMul': round(25 + 0.3 * level, 1) if is_boss else 0.0,
                'HPRate1': 1.0,
                'RoundRate': [0.0, 0.0, 1.0] if is_boss else [0.1, 0.35, 0.55],
            })
            ids.append(len(groups))
        levels.append({
            'Type': 2 if is_boss else 0,
            'CombineIDs': ids,
            'InitPos': [0.5, 1.5, 2.5, 3.5],
            'BgID': (level - 1) // 5 % 6 + 1,
            'ShowBound': 4 + level // 10,
            'RedVaule': '1',
            'ItemsDropNum1': 0,
            'ItemsDropNum2': 1 + level // 20,
            'ItemsDropNum3': 2 + level // 15,
            'ItemsDropWeight': [20, 25, 20, 15, 0, 0, 0, 20],
        })
    return groups, levels


VENOM_BOSSES = [(1, 'boss_selfSpeed', [1, 2, 7, 2]), (2, 'boss_speedUp', [1, 3, 7]), (3, 'boss_addBig', [1, 4, 7]),
                (4, 'boss_missile', [1, 5, 7, 5]), (5, 'boss_shield', [1, 6, 7])]


def venom_boss_config():
    return [{'ID': t, 'BossType': t, 'BossBehavior': b, 'BossPrefabName': 'VenomBoss/' + name,
             'BossPicName': name, 'BossHpRate': 1.0} for t, name, b in VENOM_BOSSES]


def venom_boss_skills():
    fields = ['SkillDuration', 'MoveSpeed', 'SprintDelay', 'SprintSpeed', 'SpeedDelayTime', 'SpeedUp',
              'SpeedContinuous', 'BigDelay', 'BigScale', 'BigContinuous', 'MissileDelay', 'MissileSpeed',
              'ShieldDelay', 'ShieldContinuous']
    skills = [(1, 1, {'SkillDuration': 3.0, 'MoveSpeed': 2.0}),
              (2, 2, {'SkillDuration': 2.0, 'SprintDelay': 1.0, 'SprintSpeed': 12.0}),
              (3, 3, {'SpeedDelayTime': 1.0, 'SpeedUp': 1.5, 'SpeedContinuous': 4.0}),
              (4, 4, {'BigDelay': 1.0, 'BigScale': 1.5, 'BigContinuous': 4.0}),
              (5, 5, {'MissileDelay': 1.2, 'MissileSpeed': 10.0}),
              (6, 6, {'ShieldDelay': 1.0, 'ShieldContinuous': 3.0}),
              (7, 1, {'SkillDuration': 4.0, 'MoveSpeed': 1.5})]
    rows = []
    for i, t, values in skills:
        row = {'ID': i, 'SkillType': t}
        row.update({f: float(values.get(f, 0.0)) for f in fields})
        rows.append(row)
    return rows


WEAPONS = [  # id, range-track text, unlock level, period, alternate pair, bullet speed
    ('0', 254, 1, 0.6, 0, 8.0), ('1', 255, 3, 0.5, 1, 10.0), ('2', 256, 6, 1.2, 0, 0.0),
    ('3', 257, 10, 0.9, 1, 7.0), ('4', 258, 15, 2.5, 0, 0.0)]
WEAPON_LEVEL_MAX = [10, 30]
WEAPON_LEVEL_ROWS = 35


def weapons():
    return [{'ID': i, 'TitleName': [title, 268], 'ImageName': f'fupao_{int(i) + 1}', 'UnLockLevel': lv,
             'FireDistance': period, 'FireDistanceOffset': pair, 'BulletSpeed': speed,
             'LevelMax': WEAPON_LEVEL_MAX} for i, title, lv, period, pair, speed in WEAPONS]


def weapon_levels():
    rows = []
    for r in range(WEAPON_LEVEL_ROWS):
        diamonds = unit(5 + 3 * r)
        gold = unit(sig3(500 * 1.6 ** r))

        def power(base):
            return unit(sig3(base * 1.18 ** r))
        rows.append({
            'FireScale_1': round(0.17 + 0.01 * r, 3), 'FireScaleCost_1': diamonds,
            'FirePower_1': power(3), 'FirePowerCost_1': gold,
            'FireDistance_2': round(max(0.2, 0.5 - 0.01 * r), 3), 'FireDistanceCost_2': diamonds,
            'FirePower_2': power(4), 'FirePowerCost_2': gold,
            'FireWide_3': round(0.3 + 0.03 * r, 3), 'FireWideCost_3': diamonds,
            'FirePower_3': power(2), 'FirePowerCost_3': gold,
            'FireScale_4': round(1.0 + 0.04 * r, 3), 'FireScaleCost_4': diamonds,
            'FirePower_4': power(6), 'FirePowerCost_4': gold,
            'FireScale_5': round(1.0 + 0.04 * r, 3), 'FireNetScale_5': round(1.0 + 0.05 * r, 3),
            'FireScaleCost_5': diamonds, 'FirePower_5': power(5), 'FirePowerCost_5': gold,
        })
    return rows


def weapon_params():
    keys = ['FireScale_1', 'FirePower_1', 'FireDistance_2', 'FirePower_2', 'FireWide_3', 'FirePower_3',
            'FireScale_4', 'FirePower_4', 'FireScale_5', 'FireNetScale_5', 'FirePower_5']
    rows = []
    for i in range(5):
        row = {'Count': float(i + 1), 'Power': round(1.0 + 0.1 * i, 2)}
        row.update({k: round(1.0 + 0.05 * i, 2) for k in keys})
        rows.append(row)
    return rows


def virus_map():
    common = [50, 150, 400, 1000, 2500]
    special = [20, 60, 150, 400, 1000]
    return [{'Type': k, 'KillCount': common if k == 0 else special, 'DiamondCount': [5, 10, 20, 40, 80]}
            for k in range(VIRUS_KINDS)]


# ---------------------------------------------------------------------------------------------


def write(name, rows):
    path = os.path.join(JSON_DIR, name + '.json')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('[\n')
        f.write(',\n'.join(json.dumps(r, ensure_ascii=False) for r in rows))
        f.write('\n]\n')


def main():
    os.makedirs(JSON_DIR, exist_ok=True)
    groups, virus_levels = venom_groups_and_levels()
    tables = [
        ('MergeTarget', merge_target()), ('MergeGift', merge_gift()), ('Level', level_rows()),
        ('SubLevel', sub_levels()), ('Cube', cubes.table()), ('Item', item_rows()), ('GoldLevel', gold_level()),
        ('BossConfig', boss_config()), ('BossSkillConfig', boss_skills()),
        ('Language', texts.table([plane_name(n) for n in range(1, PLANE_COUNT + 1)])),
        ('Vip', vip()), ('Scene', scenes()), ('EndlessLevel', endless_level()),
        ('EndlessBestDistance', endless_best()), ('LuckDraw', luck_draw()), ('Venom', venom()),
        ('VenomModuleBarrierCombine', groups), ('VenomModuleLevel', virus_levels),
        ('VenomBossConfig', venom_boss_config()), ('VenomBossSkillConfig', venom_boss_skills()),
        ('Weapon', weapons()), ('WeaponLevel', weapon_levels()), ('WeaponParamRate', weapon_params()),
        ('DailyTask', daily_tasks()), ('Map', virus_map()),
    ]
    for name, rows in tables:
        write(name, rows)
    grids = modules.build()
    sources = [os.path.join(ROOT, 'src', 'data', 'LevelModConfig.' + ext) for ext in ('h', 'cpp')]
    modules.write_header(len(grids), sources[0])
    modules.write_cpp(grids, sources[1])
    if shutil.which('clang-format'):
        subprocess.run(['clang-format', '-i'] + sources, check=True)


if __name__ == '__main__':
    main()
