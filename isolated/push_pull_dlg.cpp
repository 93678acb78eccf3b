#include "isolated/push_pull_dlg.h"

#include "isolated/push_pull_formulas.h"
#include "resources/dialog_137_push_pull.h"
#include "resources/resource.h"

namespace {

// clang-format off
constexpr BridgeFieldIds kIds{
    .vmin = 1116, .vmax = 1117, .vo = 1118, .io = 1119, .f = 1120, .eta = 1121,
    .diode = 1122, .d = 1123, .bh = 1124, .j = 1125, .ae = 1126,
    .np = 1127, .ns = 1128, .dp = 1129, .ds = 1130, .ip = 1133, .is = 1135, .l = 1136,
};
// clang-format on

}  // namespace

const CalcDialogTable& CPushPullDlg::dialogTable() {
    static const CalcDialogTable table = bridgeDialogTable({
        &resources::pushPullDialog(),
        kIds,
        // exchange order, with the defaults
        // clang-format off
        {{kIds.j, 500}, {kIds.bh, 1600}, {kIds.d, 0.8f}, {kIds.eta, 80}, {kIds.f, 100},
         {kIds.ip, 0}, {kIds.is, 0}, {kIds.l, 0}, {kIds.io, 20}, {kIds.dp, 0}, {kIds.ds, 0},
         {kIds.np, 0}, {kIds.ns, 0}, {kIds.diode, 0.06f}, {kIds.vmax, 260}, {kIds.vmin, 90},
         {kIds.vo, 12}, {kIds.ae, 97}},
        // clang-format on
        {1140, 1141, 1087, 1036},
        IDB_PUSH_PULL,
        {1142, 400, 19, 2, 11},
    });
    return table;
}

CPushPullDlg::CPushPullDlg() : BridgeCalcDlg(dialogTable(), kIds) {}

BridgeResults CPushPullDlg::design(const BridgeInputs& in) {
    if (pushPullDutyTooHigh(in.d)) message(" 建议留最大占空比设置为小于0.8，留0.2的余量！");
    return computePushPull(in);
}
