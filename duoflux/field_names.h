#pragma once
// The names of Form1's fields, as the form and the calculation know them.

#include <array>

namespace duoflux::field {

// Design conditions.
inline constexpr const char* kV11 = "txtV11";  // nominal input voltage, not used
inline constexpr const char* kV12 = "txtU12";  // minimum input voltage, V
inline constexpr const char* kV13 = "txtV13";  // maximum input voltage, not used
inline constexpr const char* kV21 = "txtU21";
inline constexpr const char* kI21 = "txtI21";
inline constexpr const char* kV22 = "txtU22";
inline constexpr const char* kI22 = "txtI22";
inline constexpr const char* kEta = "txtη";  // efficiency, percent
inline constexpr const char* kF = "txtf";    // switching frequency, kHz
inline constexpr const char* kDm = "txtDm";
inline constexpr const char* kDw = "txtDw";
inline constexpr const char* kAlpha = "txtα";  // regulation, percent
inline constexpr const char* kBm = "txtBm";
inline constexpr const char* kMu = "cboμ";     // relative permeability
inline constexpr const char* kV5 = "txtUd";    // diode drop
inline constexpr const char* kD00 = "txtd00";  // wire diameter: input, and the chosen wire

// Results.
inline constexpr const char* kL = "txtL";
inline constexpr const char* kTau = "txtτ";  // temperature rise estimate
inline constexpr const char* kEF = "txtEF";
inline constexpr const char* kLg = "txtlg";

// The winding grid, one row a winding.
struct WindingRow {
    const char* turns;
    const char* diameter;
    const char* strands;
    const char* resistance;
    const char* mass;
};
inline constexpr WindingRow kPrimary{"txtN1", "txtd1", "txtNpp", "txtR1", "txtG1"};
inline constexpr WindingRow kSecondary1{"txtN21", "txtd21", "txtNaa", "txtR21", "txtG21"};
inline constexpr WindingRow kSecondary2{"txtN22", "txtd22", "txtNbb", "txtR22", "txtG22"};
inline constexpr std::array<WindingRow, 3> kWindings{kPrimary, kSecondary1, kSecondary2};

// Every field a calculation writes, txtd00 aside (it is also an input).
inline constexpr std::array<const char*, 19> kResults{kL,
                                                      kEF,
                                                      kTau,
                                                      kLg,
                                                      kPrimary.turns,
                                                      kPrimary.diameter,
                                                      kPrimary.strands,
                                                      kPrimary.resistance,
                                                      kPrimary.mass,
                                                      kSecondary1.turns,
                                                      kSecondary1.diameter,
                                                      kSecondary1.strands,
                                                      kSecondary1.resistance,
                                                      kSecondary1.mass,
                                                      kSecondary2.turns,
                                                      kSecondary2.diameter,
                                                      kSecondary2.strands,
                                                      kSecondary2.resistance,
                                                      kSecondary2.mass};

}  // namespace duoflux::field
