#include "isolated/full_bridge_formulas.h"

#include <cmath>

#include "platform/dialog/single.h"
#include "shell/turns.h"

using platform::toSingle;

FullBridgeResults computeFullBridge(const FullBridgeInputs& in) {
    // Every field is widened first: the expressions run in double.
    const double vmin = in.vmin, vo = in.vo, io = in.io, f = in.f, eta = in.eta, d = in.d,
                 bh = in.bh, j = in.j, ae = in.ae;
    FullBridgeResults out{};

    const double vdc = vmin * 1.414;
    const double ton = d * 0.5 * 1000 / f;  // µs; each pair conducts for D/2
    // Faraday's law for a total swing of 2 Bh gauss; held in the NP field
    // (single) until the secondary turns are known.
    const float np0 = toSingle(ton * vdc * 100 / (bh * ae * 2 * 0.01));
    const double n = vdc / (vo / d - 0.5);

    out.ns = toSingle(turns::roundUp(np0 / n));
    out.np = toSingle(turns::roundHalfUp(n * out.ns));

    const double pin = io * vo * 100 / eta;
    const double ip = std::sqrt(d) * pin / (vmin * d * 1.414);
    out.ip = toSingle(ip);
    out.dp = toSingle(turns::wireDiameter(ip, j));

    const double is = io * std::sqrt((1 - d) * 0.5);
    out.is = toSingle(is);
    out.ds = toSingle(turns::wireDiameter(is, j));

    out.l = toSingle((vo - d * vo) * (0.001 / f) * 1000000 / (io * 0.4));
    return out;
}
