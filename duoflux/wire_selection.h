#pragma once
// Choosing the wire all three windings are wound from. A diameter typed into
// txtd00 (above 0) is taken as given; 0 or less asks for a choice from the
// switching frequency: the skin-effect diameter, plus the insulation
// allowance that goes with it, rounded into a nominal wire diameter.

#include <optional>
#include <string>

#include "duoflux/design_fields.h"

namespace duoflux {

// The last choice the selection wrote into txtd00, kept by the form so that a
// later press on the same text designs with the same allowance.
struct WireChoice {
    std::string text;                 // exactly what was written into txtd00
    std::optional<double> allowance;  // t that came with it
};

// Skin-effect wire diameter at f kHz, rounded to the nearest 0.01 mm:
// Int(132.4 / √(f × 10³) × 100 + 0.5) × 0.01.
double skinEffectDiameter(double frequencyKHz);

// Runs the selection on the fields; returns the insulation allowance t for
// this press (none for a typed diameter) and updates `lastChoice`.
std::optional<double> selectWire(DesignFields& fields, std::optional<WireChoice>& lastChoice);

}  // namespace duoflux
