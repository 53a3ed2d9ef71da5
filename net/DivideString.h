#pragma once
// The text splitter of the version numbers.

#include <string>
#include <vector>

// Appends to pieces every non-empty run of characters between separators
// (empty runs, between two adjacent separators or at either end, are
// skipped); pieces is not cleared first. Returns 1.
int DivideString(const std::string& text, char separator, std::vector<std::string>& pieces);
