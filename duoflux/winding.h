#pragma once
// Per-winding wire results: how many strands of diameter d carry a winding's
// RMS current, and the winding's resistance and copper mass.
//
// The diameter is passed as the text of the diameter field and becomes a
// number where each formula uses it, so an empty diameter fails there.

#include <optional>
#include <string_view>

namespace duoflux {

// S = Int(((√(I / J))² × 1.13) / d² + 1): at least one strand, and one more
// than the quotient when it comes out whole.
double strandCount(double rmsCurrent, double currentDensity, std::string_view diameter);

struct WindingResults {
    double resistance;  // Ω, truncated to a multiple of 0.001
    double mass;        // g, rounded to the nearest 0.01
};

// For N turns of S strands on a core with mean turn length MLT (cm); t is the
// insulation allowance (none counts as 0).
WindingResults windingResults(double turns, double strands, double mlt, std::string_view diameter,
                              std::optional<double> allowance);

}  // namespace duoflux
