#include "isolated/full_bridge_dlg.h"

#include "isolated/full_bridge_formulas.h"
#include "resources/dialog_136_full_bridge.h"
#include "resources/resource.h"

namespace {

// clang-format off
constexpr BridgeFieldIds kIds{
    .vmin = 1164, .vmax = 1165, .vo = 1166, .io = 1167, .f = 1168, .eta = 1169,
    .diode = 1170, .d = 1171, .bh = 1172, .j = 1173, .ae = 1174,
    .np = 1175, .ns = 1176, .dp = 1177, .ds = 1178, .ip = 1179, .is = 1180, .l = 1183,
};
// clang-format on

}  // namespace

const CalcDialogTable& CFullBridgeDlg::dialogTable() {
    static const CalcDialogTable table = bridgeDialogTable({
        &resources::fullBridgeDialog(),
        kIds,
        // exchange order, with the defaults
        // clang-format off
        {{kIds.ae, 144}, {kIds.j, 500}, {kIds.bh, 1600}, {kIds.d, 0.8f}, {kIds.eta, 90},
         {kIds.f, 100}, {kIds.ip, 0}, {kIds.is, 0}, {kIds.io, 50}, {kIds.dp, 0}, {kIds.ds, 0},
         {kIds.np, 0}, {kIds.ns, 0}, {kIds.diode, 0.6f}, {kIds.vmax, 260}, {kIds.vmin, 90},
         {kIds.vo, 12}, {kIds.l, 0}},
        // clang-format on
        {1181, 1182, 1087, 1086},
        IDB_FULL_BRIDGE,
        {1184, 396, 20, 1, 11},
    });
    return table;
}

CFullBridgeDlg::CFullBridgeDlg() : BridgeCalcDlg(dialogTable(), kIds) {}

BridgeResults CFullBridgeDlg::design(const BridgeInputs& in) { return computeFullBridge(in); }
