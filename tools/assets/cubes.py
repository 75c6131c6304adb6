"""The 24 cube kinds of the Cube table: the id a module cell holds, its template and its hit points.

Ids 1 to 6 are numbered cubes (the gold level turns all of them into its gold cube); 17 is the border
cube that closes every module. RandomHp is a factor of the battle's HP scale: 1 means about one
volley of the plane's fire.
"""

# id: (template, picture, HpType, RandomHp)
NUMBERED = 0   # HP shared out of the row's budget
DRAWN = 1      # HP drawn from RandomHp
FIXED_HP = 2   # HP 1: the cube is not shot down

BOMB_ALL, BOMB_COLUMN, BOMB_ROW, GIFT = 7, 8, 9, 10
FIXED, MOVE_RANDOM, MISSILE_FIXED, MISSILE_MOVE, MOVE_LEFT, MOVE_RIGHT = 11, 12, 13, 14, 15, 16
BORDER, EMPTY = 17, 18
CELL_GOLD, CELL_DIAMOND, CELL_DOUBLE_ATK, CELL_MAGNET, CELL_SHIELD, CELL_SUPER = 19, 20, 21, 22, 23, 24
GOLD_CUBE = 6

CUBES = [
    (1, "Cube/cube_common_1", "cube_common_1", NUMBERED, [0.6, 1.2]),
    (2, "Cube/cube_common_2", "cube_common_2", NUMBERED, [1.0, 2.0]),
    (3, "Cube/cube_common_3", "cube_common_3", NUMBERED, [1.6, 3.0]),
    (4, "Cube/cube_common_4", "cube_common_4", NUMBERED, [2.4, 4.5]),
    (5, "Cube/cube_common_5", "cube_common_5", NUMBERED, [3.5, 6.0]),
    (6, "Cube/cube_common_6", "cube_common_6", NUMBERED, [0.5, 1.0]),
    (7, "Cube/cube_bomb_all", "cube_bomb_all", DRAWN, [1.0, 2.0]),
    (8, "Cube/cube_bomb_column", "cube_bomb_column", DRAWN, [1.0, 2.0]),
    (9, "Cube/cube_bomb_row", "cube_bomb_row", DRAWN, [1.0, 2.0]),
    (10, "Cube/cube_item", "cube_item", DRAWN, [1.5, 3.0]),
    (11, "Cube/cube_fixed", "cube_fixed", FIXED_HP, [1.0, 1.0]),
    (12, "Cube/cube_move_random", "cube_move", FIXED_HP, [1.0, 1.0]),
    (13, "Cube/cube_missile_fixed", "cube_missile", FIXED_HP, [1.0, 1.0]),
    (14, "Cube/cube_missile_move", "cube_missile", FIXED_HP, [1.0, 1.0]),
    (15, "Cube/cube_move_left", "cube_move", FIXED_HP, [1.0, 1.0]),
    (16, "Cube/cube_move_right", "cube_move", FIXED_HP, [1.0, 1.0]),
    (17, "Cube/cube_border", "cube_border", FIXED_HP, [1.0, 1.0]),
    (18, "Cube/cube_empty", "cube_empty", FIXED_HP, [1.0, 1.0]),
    (19, "Cube/cell_gold", "cell_gold", FIXED_HP, [1.0, 1.0]),
    (20, "Cube/cell_diamond", "cell_diamond", FIXED_HP, [1.0, 1.0]),
    (21, "Cube/cell_double_atk", "cell_double_atk", FIXED_HP, [1.0, 1.0]),
    (22, "Cube/cell_magnet", "cell_magnet", FIXED_HP, [1.0, 1.0]),
    (23, "Cube/cell_shield", "cell_shield", FIXED_HP, [1.0, 1.0]),
    (24, "Cube/cell_super", "cell_super", FIXED_HP, [1.0, 1.0]),
]


def table():
    return [{"ID": i, "PicName": pic, "PrefabeName": prefab, "HpType": hp_type, "RandomHp": hp}
            for i, prefab, pic, hp_type, hp in CUBES]
