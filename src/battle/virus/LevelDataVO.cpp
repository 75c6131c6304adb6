/*
 * Copies one table row into a fresh spawn record, narrowing values to float where the record needs
 * it. The id is stored as passed, without a check against the row, and CoinDatas stays empty for
 * the caller to fill.
 */
#include "battle/virus/LevelDataVO.h"

#include "data/records/VenomStruct.h"

BallVO MakeBallVO(const VenomStruct& row, int id, float hitCount, glm::vec3 pos, bool listed) {
  BallVO ball;
  ball.InitPos = pos;
  ball.BallID = id;
  ball.Type = row.Type;
  ball.DivideCount = row.DivideCount;
  ball.HitCount = hitCount;
  ball.RatateSpeed = static_cast<float>(row.RotateSpeed);
  ball.MoveSpeed = static_cast<float>(row.MoveSpeed);
  ball.Scale = listed ? static_cast<float>(row.DivideCount) : static_cast<float>(row.Scale);
  ball.ShowValue = row.ShowValue;
  ball.DivideID = row.DivideID;
  ball.HitEffect = static_cast<float>(row.HitEffect);
  ball.BombScale = static_cast<float>(row.BombScale);
  ball.Shake = static_cast<float>(row.Shake);
  return ball;
}
