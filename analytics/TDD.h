#pragma once
// One countable entry of the analytics catalogue: its category and event,
// its label list as the catalogue writes it ("a/b/c", "TIMES", "NONE" or
// numeric intervals), the bounds parsed from the labels and from the report
// buckets, and one count per label (a decimal text; empty is zero).

#include <map>
#include <string>
#include <vector>

struct TDD {
  std::string category;
  std::string event;
  std::string labels;
  // Parsed from `labels`; empty unless they are numeric intervals.
  std::vector<float> valueBounds;
  // The buckets a count is reported in; empty for most entries.
  std::vector<float> reportBounds;
  std::map<std::string, std::string> counts;

  // Counted by label (numeric intervals, or no report buckets), rather than
  // by one counter that every report raises.
  bool labelMode() const { return !valueBounds.empty() || reportBounds.empty(); }

  void clear() {
    category.clear();
    event.clear();
    labels.clear();
    valueBounds.clear();
    reportBounds.clear();
    counts.clear();
  }
};
