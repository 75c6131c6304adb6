#pragma once
// The records of a planned virus level: the spawn record every virus object is built from, its coin
// data, and the planner's per-round records.
#include <glm/vec3.hpp>
#include <vector>

struct VenomStruct;

// Coin drop data carried by a spawn record (levels never fill it; split children copy the parent's).
struct CoinVO {
  int Cost{};
  int Count{};
  float RotateSpeed{};
  float DisappearSpeed{};
  int ItemType{};
  int Probability{};
};

// One virus to spawn, copied by value into the virus object.
struct BallVO {
  glm::vec3 InitPos{0.0f};  // spawn position in the virus layer (z 0)
  int BallID{};             // Venom table row id
  int Type{};               // Venom kind, selects the object template
  int DivideCount{};        // 1: the virus does not split
  int DivideValue{};        // place in the split tree: 0 listed; children 2v and 2v + 1
  float HitCount{};         // damage taken before it splits or dies
  int Dir{};                // 1 first child of a split, -1 the second, 0 otherwise
  float RatateSpeed{};
  std::vector<std::vector<CoinVO>> CoinDatas;
  float MoveSpeed{};
  float Scale{};    // listed: the row's DivideCount; children and single viruses: its Scale
  int ShowValue{};  // added to the shown count when spawned
  int DivideID{};   // table id the children of a split use
  float HitEffect{};
  float BombScale{};
  float Shake{};
  int HasItem{};  // 1 when the virus carries an item drop
  int ChildFlag{};
  bool isLaserHit{};
};

// One planned virus: its table id, its single HP and its hit count.
struct RoundVO {
  int id{};
  float hp{};
  float hitCount{};
};

// A round's range of hit counts for one virus.
struct RoundHpRangeVO {
  float minHp{};
  float maxHp{};
};

// A spawn record of table row `row` (id `id`) at `pos` with `hitCount`. A listed virus (`listed`)
// takes the row's DivideCount as its scale, a single virus the row's Scale; DivideValue, Dir,
// HasItem, ChildFlag and isLaserHit are left 0/false for the caller.
BallVO MakeBallVO(const VenomStruct& row, int id, float hitCount, glm::vec3 pos, bool listed);
