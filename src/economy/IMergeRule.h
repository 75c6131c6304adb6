#pragma once
// The board's buy rule.
class IMergeRule {
 public:
  virtual ~IMergeRule() = default;
};
