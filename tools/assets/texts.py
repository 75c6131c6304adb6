"""The Language table: every numbered text in English, Simplified Chinese, Traditional Chinese and Korean.

Texts 1..70 and 171..360 are written out in texts_data.txt (one line per id: id|En|Cn|TC|Korean).
Plane details (71..120) and plane names (121..170), one of each per plane level 1..50, are composed
here from the ten plane lines and five marks. Texts 69 and 207 keep the two-character sequence
backslash-n and the six-character sequence backslash-u3000: the game turns them into a line break
and an ideographic space when it reads them.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# English, Simplified Chinese, Traditional Chinese, Korean name of each plane line
SERIES = [
    ('Sparrow', '麻雀', '麻雀', '참새'), ('Swift', '雨燕', '雨燕', '칼새'), ('Falcon', '猎隼', '獵隼', '매'),
    ('Hawk', '苍鹰', '蒼鷹', '참매'), ('Eagle', '雄鹰', '雄鷹', '독수리'), ('Condor', '神鹫', '神鷲', '콘도르'),
    ('Phoenix', '凤凰', '鳳凰', '피닉스'), ('Dragon', '飞龙', '飛龍', '드래곤'), ('Titan', '泰坦', '泰坦', '타이탄'),
    ('Nova', '新星', '新星', '노바'),
]
MARKS = ['I', 'II', 'III', 'IV', 'V']
LAST_ID = 360


def _plane_texts(level):
    series = SERIES[(level - 1) // 5]
    mark = MARKS[(level - 1) % 5]
    names = tuple(f'{s} {mark}' for s in series)
    details = (f'Level {level} plane of the {series[0]} line.',
               f'{series[1]}系列的{level}级飞机。',
               f'{series[2]}系列的{level}級飛機。',
               f'{series[3]} 계열의 {level}레벨 비행기.')
    return names, details


def _written():
    texts = {}
    with open(os.path.join(HERE, 'texts_data.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('|')
            if len(parts) != 5:
                raise ValueError(f'texts_data.txt: line needs five fields: {line}')
            texts[int(parts[0])] = tuple(parts[1:])
    return texts


def table(plane_names):
    texts = _written()
    for level in range(1, 51):
        names, details = _plane_texts(level)
        if names[0] != plane_names[level - 1]:
            raise ValueError(f'plane {level}: name differs from the plane table')
        texts[70 + level] = details
        texts[120 + level] = names
    missing = [i for i in range(1, LAST_ID + 1) if i not in texts]
    if missing:
        raise ValueError(f'texts missing: {missing}')
    return [{'ID': i, 'En': t[0], 'Cn': t[1], 'TC': t[2], 'Korean': t[3]}
            for i, t in ((i, texts[i]) for i in range(1, LAST_ID + 1))]
