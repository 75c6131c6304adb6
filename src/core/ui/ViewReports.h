#pragma once
// The analytics reports of screens opened and closed. They are to go to AnalyzeManager's
// UIViewOpen and UIViewClose once the analytics service is part of the game; until then each report
// is kept here, in order ("open ui_testview", "close ui_testview").
#include <string>
#include <vector>

class ViewReports {
 public:
  static void UIViewOpen(const std::string& viewName) { sent_.push_back("open " + viewName); }
  static void UIViewClose(const std::string& viewName) { sent_.push_back("close " + viewName); }

  static const std::vector<std::string>& sent() { return sent_; }
  static void ResetForTests() { sent_.clear(); }

 private:
  static inline std::vector<std::string> sent_;
};
