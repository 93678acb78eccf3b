#include "duoflux/core_table.h"

namespace duoflux {

// clang-format off
const std::array<CoreRow, 5> kEfdCores{{
    //size MLT  le    Aw     Ae     AP       Kgc
    {10,  1.8, 2.37, 0.116, 0.072, 0.00837, 0.00013},
    {15,  2.7, 3.4,  0.314, 0.105, 0.04703, 0.00105},
    {20,  3.8, 4.7,  0.501, 0.31,  0.15516, 0.00506},
    {25,  4.8, 5.7,  0.679, 0.58,  0.39376, 0.01911},
    {30,  5.5, 6.8,  0.874, 0.69,  0.60278, 0.03047},
}};
// clang-format on

const CoreRow* selectCore(double kg) {
    for (const CoreRow& row : kEfdCores)
        if (kg < row.kgc) return &row;
    return nullptr;
}

}  // namespace duoflux
