#pragma once
// The two-output flyback transformer design that "计算" runs: period and on
// time, powers, primary currents, inductance, stored energy, the EFD core that
// can hold it, current density, air gap, turns, strands and winding results.
//
// The steps run in a fixed order; the first that cannot be evaluated raises a
// run-time error and the results written up to then stay.

#include <optional>

#include "duoflux/design_fields.h"
#include "duoflux/wire_selection.h"

namespace duoflux {

enum class DesignOutcome {
    Complete,
    NoCoreLargeEnough,  // the required Kg is beyond the largest core; stopped after Kg
};

// Runs the design on the fields. `lastChoice` is the wire the selection chose
// in an earlier press (updated when it chooses again).
DesignOutcome runDesign(DesignFields& fields, std::optional<WireChoice>& lastChoice);

}  // namespace duoflux
