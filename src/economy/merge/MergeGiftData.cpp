/*
 * Copies the gift table in its own order, so that a gift id still works as an index.
 */
#include "economy/merge/MergeGiftData.h"

#include "data/records/MergeGiftStruct.h"

std::vector<MergeGiftData> MergeGiftData::FromTable(const std::vector<MergeGiftStruct>& rows) {
  std::vector<MergeGiftData> out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back({r.ID, r.WaitTime, r.ChildID, r.PrefabeName});
  return out;
}
