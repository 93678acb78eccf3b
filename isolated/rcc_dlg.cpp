#include "isolated/rcc_dlg.h"

#include "isolated/rcc_formulas.h"
#include "resources/dialog_134_rcc.h"
#include "resources/resource.h"

namespace {

enum Field : int {
    kAe = 1046,
    kBpk = 1045,
    kDensity = 1047,
    kEta = 1032,
    kFreqMin = 1031,
    kIp = 1038,
    kIs = 1039,
    kIo = 1030,
    kIpkP = 1036,
    kIpkS = 1037,
    kWireP = 1042,
    kWireS = 1048,
    kLp = 1091,
    kLs = 1035,
    kNp = 1040,
    kNs = 1041,
    kDiode = 1044,
    kVacMax = 1028,
    kVacMin = 1027,
    kVo = 1029,
    kVsw = 1043,
    kVds = 1033,
    kMargin = 1034,
    kFreqMax = 1049,
    kIMin = 1052,
};

}  // namespace

const CalcDialogTable& CRccDlg::dialogTable() {
    static const CalcDialogTable table{
        &resources::rccDialog(),
        // exchange order, with the defaults
        {{kAe, 19.2f}, {kBpk, 2000},   {kDensity, 500}, {kEta, 75},    {kFreqMin, 60},
         {kIp, 0},     {kIs, 0},       {kIo, 1},        {kIpkP, 0},    {kIpkS, 0},
         {kWireP, 0},  {kWireS, 0},    {kLp, 0},        {kLs, 0},      {kNp, 0},
         {kNs, 0},     {kDiode, 0.6f}, {kVacMax, 260},  {kVacMin, 90}, {kVo, 5},
         {kVsw, 1.5f}, {kVds, 600},    {kMargin, 150},  {kFreqMax, 0}, {kIMin, 0.1f}},
        // result set; the maximum frequency opens showing "0", outside it
        {kLp, kLs, kIpkP, kIpkS, kIp, kIs, kNp, kNs, kWireP, kWireS},
        {},
        {{1090, colours::kRed}, {1092, colours::kBlue}},
        {IDB_RCC},
        {1093, 254, 19, 1, 10},
    };
    return table;
}

CRccDlg::CRccDlg() : CalcDialog(dialogTable()) {
    OnCommand(3, [this] { onCalculate(); });
}

// The maximum frequency is pre-filled and emptied with the result set, so
// an infinite or undefined value written there by an earlier calculation can
// never stop the read.
void CRccDlg::onCalculate() {
    setText(kFreqMax, "0");
    const bool read = calculate({" 请输入完整的设计条件！", true, {}}, [this] {
        const RccResults r =
            computeRcc({field(kVacMin), field(kVacMax), field(kVo), field(kIo), field(kIMin),
                        field(kFreqMin), field(kEta), field(kVds), field(kMargin), field(kVsw),
                        field(kDiode), field(kBpk), field(kAe), field(kDensity)});
        field(kLp) = r.lp;
        field(kLs) = r.ls;
        field(kIpkP) = r.ipkP;
        field(kIpkS) = r.ipkS;
        field(kIp) = r.ip;
        field(kIs) = r.is;
        field(kNp) = r.np;
        field(kNs) = r.ns;
        field(kWireP) = r.dp;
        field(kWireS) = r.ds;
        field(kFreqMax) = r.fMax;
    });
    if (!read) setText(kFreqMax, "");
}
