// Lists content files that are missing or have the wrong size.
#pragma once
#include <string>
#include <vector>

namespace morvu {

// Checks every picture of the manifest, every sound and every stage grid under root.
// Returns one line per problem (empty when all is well).
std::vector<std::string> checkContent(const std::string& root);

}  // namespace morvu
