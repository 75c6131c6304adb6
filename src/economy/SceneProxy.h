#pragma once
// The backdrop scenes the scene shop sells: the rows of the Scene table with a price, in table order.
#include <vector>

#include "data/records/SceneStruct.h"
#include "engine/mvc/Proxy.h"

class SceneProxy : public engine::mvc::Proxy {
 public:
  static constexpr const char* NAME = "SceneProxy";
  SceneProxy();
  // The sold scene with that id (the first match), or an empty row when none is sold under it.
  const SceneStruct& GetData(int id) const;
  const std::vector<SceneStruct>& dataList() const { return _dataList; }

 private:
  std::vector<SceneStruct> _dataList;
};
