#pragma once
// The small enumerations the game state is made of.

// Where the game is; the game-state command moves it.
enum class GameState { Main = 0, Gaming = 1, Pass = 2, Result = 3, Pause = 4, Fail = 5, BattleReady = 6 };

// The four battle kinds.
enum class LevelType { Level = 0, Gold = 1, Endless = 2, Virus = 3 };

// Developer switches set on the game manager.
enum class GameTestState { NoTest = 0, Record = 1, RecordUnlimitCoin = 2, GreenColor = 3 };

// The free try-outs; each value is also the flag saved once that try-out is used.
enum class TryOutType { None = 0, WeaponMax = 1, WingMan = 2 };

// The name a try-out flag is saved under.
const char* TryOutKey(TryOutType type);
