/*
 * Converts loaded plane rows into the board's own records, one for one, and keeps the earning as
 * text that is parsed whenever it is asked for.
 */
#include "economy/merge/MergeTargetData.h"

#include "data/records/MergeTargetStruct.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

double MergeTargetData::EarningValue() const {
  return engine::ParseDouble(earning).value_or(0.0);
}

MergeTargetData MergeTargetData::From(const MergeTargetStruct& row) {
  MergeTargetData d;
  d.id = row.ID;
  d.mergeID = row.MergeID;
  d.prefabeName = row.PrefabeName;
  d.earning = row.Earning;
  d.goldCost = row.GoldCost;
  d.diamondCost = static_cast<float>(row.DiamondCost);
  d.autoBagMinLevel = row.AutoBagMinLevel;
  d.battleMinLevel = row.BattleMinLevel;
  d.earningDistance = static_cast<float>(row.EarningDistance);
  return d;
}

std::vector<MergeTargetData> MergeTargetData::FromTable(const std::vector<MergeTargetStruct>& rows) {
  std::vector<MergeTargetData> out;
  out.reserve(rows.size());
  // A row with an unreadable earning is still kept: leaving it out would shift the later records
  // down, and plane id n would no longer be found at element n-1.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out.push_back(From(rows[i]));
    if (!engine::ParseDouble(rows[i].Earning))
      engine::log::Warn("Json/MergeTarget row {}: Earning \"{}\" is not a number; the plane earns nothing", i,
                        rows[i].Earning);
  }
  return out;
}
