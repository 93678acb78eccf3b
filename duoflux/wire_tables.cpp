#include "duoflux/wire_tables.h"

namespace duoflux {

// clang-format off
const std::array<AllowanceRow, 35> kInsulationAllowances{{
    // dskin >=  t
    {0.05, 0.01},  // 1
    {0.063, 0.011},  // 2
    {0.071, 0.013},  // 3
    {0.089, 0.014},  // 4
    {0.099, 0.015},  // 5
    {0.111, 0.017},  // 6
    {0.123, 0.018},  // 7
    {0.14, 0.019},  // 8
    {0.148, 0.02},  // 9
    {0.165, 0.021},  // 10
    {0.176, 0.022},  // 11
    {0.188, 0.024},  // 12
    {0.21, 0.026},  // 13
    {0.231, 0.028},  // 14
    {0.259, 0.031},  // 15
    {0.289, 0.032},  // 16
    {0.323, 0.034},  // 17
    {0.36, 0.037},  // 18
    {0.403, 0.039},  // 19
    {0.449, 0.041},  // 20
    {0.5, 0.044},  // 21
    {0.6, 0.046},  // 22
    {0.627, 0.049},  // 23
    {0.7, 0.052},  // 24
    {0.783, 0.055},  // 25
    {0.909, 0.059},  // 26
    {0.985, 0.062},  // 27
    {1.093, 0.064},  // 28
    {1.215, 0.066},  // 29
    {1.352, 0.068},  // 30
    {1.519, 0.07},  // 31
    {1.721, 0.072},  // 32
    {1.923, 0.074},  // 33
    {2.135, 0.076},  // 34
    {2.507, 0.078},  // 35
}};

const std::array<NominalRow, 97> kNominalDiameters{{
    // test              D bound  nominal d
    {BoundTest::Above, 0, 0.045},  // 1
    {BoundTest::Above, 0.049, 0.05},  // 2
    {BoundTest::Above, 0.055, 0.056},  // 3
    {BoundTest::Above, 0.067, 0.06},  // 4
    {BoundTest::Above, 0.076, 0.063},  // 5
    {BoundTest::Above, 0.085, 0.07},  // 6
    {BoundTest::Above, 0.094, 0.08},  // 7
    {BoundTest::AtLeast, 0.105, 0.09},  // 8
    {BoundTest::AtLeast, 0.117, 0.1},  // 9
    {BoundTest::AtLeast, 0.132, 0.11},  // 10
    {BoundTest::AtLeast, 0.143, 0.12},  // 11
    {BoundTest::AtLeast, 0.148, 0.125},  // 12
    {BoundTest::AtLeast, 0.154, 0.13},  // 13
    {BoundTest::AtLeast, 0.164, 0.14},  // 14
    {BoundTest::AtLeast, 0.175, 0.15},  // 15
    {BoundTest::AtLeast, 0.187, 0.16},  // 16
    {BoundTest::AtLeast, 0.202, 0.17},  // 17
    {BoundTest::AtLeast, 0.212, 0.18},  // 18
    {BoundTest::AtLeast, 0.225, 0.19},  // 19
    {BoundTest::AtLeast, 0.235, 0.2},  // 20
    {BoundTest::AtLeast, 0.247, 0.21},  // 21
    {BoundTest::AtLeast, 0.258, 0.22},  // 22
    {BoundTest::AtLeast, 0.269, 0.23},  // 23
    {BoundTest::AtLeast, 0.279, 0.24},  // 24
    {BoundTest::AtLeast, 0.289, 0.25},  // 25
    {BoundTest::AtLeast, 0.299, 0.26},  // 26
    {BoundTest::AtLeast, 0.311, 0.27},  // 27
    {BoundTest::AtLeast, 0.321, 0.28},  // 28
    {BoundTest::AtLeast, 0.332, 0.29},  // 29
    {BoundTest::AtLeast, 0.342, 0.3},  // 30
    {BoundTest::AtLeast, 0.353, 0.31},  // 31
    {BoundTest::AtLeast, 0.364, 0.32},  // 32
    {BoundTest::AtLeast, 0.374, 0.33},  // 33
    {BoundTest::AtLeast, 0.387, 0.34},  // 34
    {BoundTest::AtLeast, 0.396, 0.35},  // 35
    {BoundTest::AtLeast, 0.411, 0.36},  // 36
    {BoundTest::AtLeast, 0.421, 0.37},  // 37
    {BoundTest::AtLeast, 0.431, 0.38},  // 38
    {BoundTest::AtLeast, 0.445, 0.39},  // 39
    {BoundTest::AtLeast, 0.46, 0.4},  // 40
    {BoundTest::AtLeast, 0.47, 0.41},  // 41
    {BoundTest::AtLeast, 0.48, 0.42},  // 42
    {BoundTest::AtLeast, 0.496, 0.43},  // 43
    {BoundTest::AtLeast, 0.507, 0.44},  // 44
    {BoundTest::AtLeast, 0.512, 0.45},  // 45
    {BoundTest::AtLeast, 0.522, 0.46},  // 46
    {BoundTest::AtLeast, 0.532, 0.47},  // 47
    {BoundTest::AtLeast, 0.543, 0.48},  // 48
    {BoundTest::AtLeast, 0.554, 0.49},  // 49
    {BoundTest::AtLeast, 0.565, 0.5},  // 50
    {BoundTest::AtLeast, 0.575, 0.51},  // 51
    {BoundTest::AtLeast, 0.595, 0.53},  // 52
    {BoundTest::AtLeast, 0.617, 0.55},  // 53
    {BoundTest::AtLeast, 0.64, 0.57},  // 54
    {BoundTest::AtLeast, 0.66, 0.59},  // 55
    {BoundTest::AtLeast, 0.671, 0.6},  // 56
    {BoundTest::AtLeast, 0.691, 0.62},  // 57
    {BoundTest::AtLeast, 0.701, 0.63},  // 58
    {BoundTest::AtLeast, 0.711, 0.64},  // 59
    {BoundTest::AtLeast, 0.72, 0.65},  // 60
    {BoundTest::AtLeast, 0.74, 0.67},  // 61
    {BoundTest::AtLeast, 0.76, 0.69},  // 62
    {BoundTest::AtLeast, 0.767, 0.7},  // 63
    {BoundTest::AtLeast, 0.777, 0.71},  // 64
    {BoundTest::AtLeast, 0.797, 0.72},  // 65
    {BoundTest::AtLeast, 0.817, 0.74},  // 66
    {BoundTest::AtLeast, 0.82, 0.75},  // 67
    {BoundTest::AtLeast, 0.84, 0.77},  // 68
    {BoundTest::AtLeast, 0.873, 0.8},  // 69
    {BoundTest::AtLeast, 0.925, 0.85},  // 70
    {BoundTest::AtLeast, 0.977, 0.9},  // 71
    {BoundTest::AtLeast, 1.03, 0.95},  // 72
    {BoundTest::AtLeast, 1.1, 1},  // 73
    {BoundTest::AtLeast, 1.14, 1.04},  // 74
    {BoundTest::AtLeast, 1.18, 1.08},  // 75
    {BoundTest::AtLeast, 1.21, 1.1},  // 76
    {BoundTest::AtLeast, 1.26, 1.15},  // 77
    {BoundTest::AtLeast, 1.307, 1.2},  // 78
    {BoundTest::AtLeast, 1.357, 1.25},  // 79
    {BoundTest::AtLeast, 1.41, 1.3},  // 80
    {BoundTest::AtLeast, 1.46, 1.35},  // 81
    {BoundTest::AtLeast, 1.51, 1.4},  // 82
    {BoundTest::AtLeast, 1.56, 1.45},  // 83
    {BoundTest::AtLeast, 1.61, 1.5},  // 84
    {BoundTest::AtLeast, 1.67, 1.56},  // 85
    {BoundTest::AtLeast, 1.71, 1.6},  // 86
    {BoundTest::AtLeast, 1.73, 1.62},  // 87
    {BoundTest::AtLeast, 1.79, 1.68},  // 88
    {BoundTest::AtLeast, 1.81, 1.7},  // 89
    {BoundTest::AtLeast, 1.85, 1.74},  // 90
    {BoundTest::AtLeast, 1.91, 1.8},  // 91
    {BoundTest::AtLeast, 2.01, 1.9},  // 92
    {BoundTest::AtLeast, 2.12, 2},  // 93
    {BoundTest::AtLeast, 2.24, 2.12},  // 94
    {BoundTest::AtLeast, 2.36, 2.24},  // 95
    {BoundTest::AtLeast, 2.49, 2.36},  // 96
    {BoundTest::AtLeast, 2.6, 2.5},  // 97
}};
// clang-format on

// Every row takes part: a later row that applies overrides an earlier one.
std::optional<double> insulationAllowance(double dskin) {
    std::optional<double> allowance;
    for (const AllowanceRow& row : kInsulationAllowances)
        if (dskin >= row.bound) allowance = row.allowance;
    return allowance;
}

std::optional<double> nominalDiameter(double insulatedDiameter) {
    std::optional<double> diameter;
    for (const NominalRow& row : kNominalDiameters) {
        const bool applies = row.test == BoundTest::Above ? insulatedDiameter > row.bound
                                                          : insulatedDiameter >= row.bound;
        if (applies) diameter = row.diameter;
    }
    return diameter;
}

}  // namespace duoflux
