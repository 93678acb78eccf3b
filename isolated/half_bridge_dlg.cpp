#include "isolated/half_bridge_dlg.h"

#include "isolated/half_bridge_formulas.h"
#include "resources/dialog_135_half_bridge.h"
#include "resources/resource.h"

namespace {

// clang-format off
constexpr BridgeFieldIds kIds{
    .vmin = 1143, .vmax = 1144, .vo = 1145, .io = 1146, .f = 1147, .eta = 1148,
    .diode = 1149, .d = 1150, .bh = 1151, .j = 1152, .ae = 1153,
    .np = 1154, .ns = 1155, .dp = 1156, .ds = 1157, .ip = 1158, .is = 1159, .l = 1160,
};
// clang-format on

}  // namespace

const CalcDialogTable& CHalfBridgeDlg::dialogTable() {
    static const CalcDialogTable table = bridgeDialogTable({
        &resources::halfBridgeDialog(),
        kIds,
        // exchange order, with the defaults
        // clang-format off
        {{kIds.ae, 144}, {kIds.j, 500}, {kIds.bh, 1600}, {kIds.d, 0.8f}, {kIds.eta, 90},
         {kIds.f, 100}, {kIds.ip, 0}, {kIds.is, 0}, {kIds.l, 0}, {kIds.io, 40}, {kIds.dp, 0},
         {kIds.ds, 0}, {kIds.np, 0}, {kIds.ns, 0}, {kIds.diode, 0.6f}, {kIds.vmax, 260},
         {kIds.vmin, 90}, {kIds.vo, 12}},
        // clang-format on
        {1161, 1162, 1087, 1086},
        IDB_HALF_BRIDGE,
        {1185, 400, 20, 1, 11},
    });
    return table;
}

CHalfBridgeDlg::CHalfBridgeDlg() : BridgeCalcDlg(dialogTable(), kIds) {}

BridgeResults CHalfBridgeDlg::design(const BridgeInputs& in) { return computeHalfBridge(in); }
