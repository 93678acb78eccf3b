#pragma once
// Full-bridge converter with a centre-tapped, full-wave rectified secondary:
// turns, wires, RMS currents and the output choke, from the design conditions.

struct FullBridgeInputs {
    float vmin;  // minimum AC input, V RMS
    float vo;    // output voltage, V
    float io;    // output current, A
    float f;     // switching frequency, kHz
    float eta;   // efficiency, %
    float d;     // maximum duty ratio of both switch pairs together
    float bh;    // half the flux-density swing, gauss
    float j;     // current density, cmil/A
    float ae;    // core cross-section, mm²
};

struct FullBridgeResults {
    float np;  // primary turns
    float ns;  // turns of each secondary half
    float dp;  // primary wire, mm
    float ds;  // secondary wire, mm
    float ip;  // primary RMS current, A
    float is;  // RMS current of one secondary half, A
    float l;   // output inductance, µH
};

FullBridgeResults computeFullBridge(const FullBridgeInputs& in);
