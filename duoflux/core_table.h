#pragma once
// The EFD cores the designer chooses from, smallest first.

#include <array>

namespace duoflux {

struct CoreRow {
    int size;    // EFD size, shown in txtEF
    double mlt;  // mean length of a turn, cm
    double le;   // magnetic path length, cm
    double aw;   // window area, cm²
    double ae;   // core cross-section, cm²
    double ap;   // area product, cm⁴
    double kgc;  // core-geometry coefficient, cm⁵: the core serves while Kg < kgc
};

extern const std::array<CoreRow, 5> kEfdCores;

// The first core whose coefficient exceeds the required Kg (strictly), or
// null when even the largest is too small.
const CoreRow* selectCore(double kg);

}  // namespace duoflux
