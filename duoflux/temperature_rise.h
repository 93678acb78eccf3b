#pragma once
// Estimate of the transformer's temperature rise from its copper loss alone
// (core loss is not included): the loss spread over the surface of an E core,
// At = 41.3 × √AP cm², gives ΔT = 450 × (P / At)^0.826 °C.

namespace duoflux {

// ΔT in °C, rounded to 0.1 °C, for a copper loss in W and an area product in cm⁴.
double temperatureRise(double copperLoss, double areaProduct);

}  // namespace duoflux
