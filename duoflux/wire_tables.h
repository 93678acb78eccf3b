#pragma once
// The two wire tables: the insulation allowance that goes with a skin-effect
// diameter, and the nominal bare diameter that fits an insulated diameter.

#include <array>
#include <optional>

namespace duoflux {

struct AllowanceRow {
    double bound;      // applies when dskin >= bound, mm
    double allowance;  // insulation allowance t, mm
};

enum class BoundTest { Above, AtLeast };  // D > bound, D >= bound

struct NominalRow {
    BoundTest test;
    double bound;     // insulated diameter D, mm
    double diameter;  // nominal bare diameter, mm
};

extern const std::array<AllowanceRow, 35> kInsulationAllowances;
extern const std::array<NominalRow, 97> kNominalDiameters;

// The allowance of the last row whose bound is not above dskin; none below
// the first bound.
std::optional<double> insulationAllowance(double dskin);

// The diameter of the last row whose test holds for D; none for D <= 0.
std::optional<double> nominalDiameter(double insulatedDiameter);

}  // namespace duoflux
