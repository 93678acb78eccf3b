#include "isolated/full_bridge_dlg.h"

#include "isolated/full_bridge_formulas.h"
#include "resources/dialog_136_full_bridge.h"
#include "resources/resource.h"

namespace {

enum Field : int {
    kVmin = 1164,
    kVmax = 1165,
    kVo = 1166,
    kIo = 1167,
    kFreq = 1168,
    kEta = 1169,
    kDiode = 1170,
    kDuty = 1171,
    kHalfSwing = 1172,
    kDensity = 1173,
    kAe = 1174,
    kNp = 1175,
    kNs = 1176,
    kWireP = 1177,
    kWireS = 1178,
    kIp = 1179,
    kIs = 1180,
    kInductance = 1183,
};

}  // namespace

const CalcDialogSpec& CFullBridgeDlg::dialogSpec() {
    static const CalcDialogSpec spec{
        &resources::fullBridgeDialog(),
        // exchange order, with the defaults
        {{kAe, 144},
         {kDensity, 500},
         {kHalfSwing, 1600},
         {kDuty, 0.8f},
         {kEta, 90},
         {kFreq, 100},
         {kIp, 0},
         {kIs, 0},
         {kIo, 50},
         {kWireP, 0},
         {kWireS, 0},
         {kNp, 0},
         {kNs, 0},
         {kDiode, 0.6f},
         {kVmax, 260},
         {kVmin, 90},
         {kVo, 12},
         {kInductance, 0}},
        // result set
        {kIp, kIs, kWireP, kWireS, kNp, kNs, kInductance},
        {},
        {{1181, colours::kRed},
         {1182, colours::kBlue},
         {1087, colours::kBlue},
         {1086, colours::kViolet}},
        {IDB_FULL_BRIDGE},
        {1184, 396, 20, 1, 11},
    };
    return spec;
}

CFullBridgeDlg::CFullBridgeDlg() : CalcDialog(dialogSpec()) {
    OnCommand(3, [this] { onCalculate(); });
}

void CFullBridgeDlg::onCalculate() {
    calculate({" 请输入完整的设计条件！！", false, {}}, [this] {
        const FullBridgeResults r =
            computeFullBridge({field(kVmin), field(kVo), field(kIo), field(kFreq), field(kEta),
                               field(kDuty), field(kHalfSwing), field(kDensity), field(kAe)});
        field(kNp) = r.np;
        field(kNs) = r.ns;
        field(kWireP) = r.dp;
        field(kWireS) = r.ds;
        field(kIp) = r.ip;
        field(kIs) = r.is;
        field(kInductance) = r.l;
    });
}
