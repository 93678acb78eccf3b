#include "isolated/flyback_dlg.h"

#include "resources/dialog_129_flyback.h"
#include "resources/resource.h"

namespace {

enum Control : int {
    kCcmEstimate = 3,
    kVerify = 4,
    kSnubber = 1047,
    kMode = 1035,
    kEstimateBox = 1051,
    kEstimateLabel = 1052,
    kEstimateUnit = 1053,
    kEstimateNote = 1086,
};

enum Field : int {
    kPout = 1016,
    kVo = 1017,
    kEta = 1019,
    kVacmin = 1020,
    kVacmax = 1021,
    kVsw = 1023,
    kMargin = 1055,
    kFreq = 1024,
    kVf = 1030,
    kRipple = 1025,
    kDeadTime = 1026,
    kDensity = 1027,
    kRippleMv = 1060,
    kEstimate = 1049,
    kAe = 1029,
    kLe = 1031,
    kBpk = 1033,
    kBsat = 1032,
    kLp = 1022,
    kLs = 1028,
    kNp = 1034,
    kNs = 1036,
    kWireP = 1037,
    kWireS = 1038,
    kGap = 1039,
    kIavg = 1040,
    kIpk = 1041,
    kIrms = 1042,
    kIsw = 1061,
    kTon = 1058,
    kCin = 1059,
    kIrms2 = 1062,
    kIpk2 = 1063,
    kVd = 1064,
    kId = 1065,
    kCout = 1067,
    kVc = 1068,
    kLeakage = 1048,
    kCsn = 1056,
    kRsn = 1057,
};

constexpr const char* kIncomplete = "请输入完整的设计条件！！";
constexpr const char* kNoCore = "请先输入你选择的磁芯参数！";
constexpr const char* kNoInductance = "没有足够的信息，请先计算电感量！";
constexpr const char* kDeadTimeHint =
    "提示：死区时间建议设置大于工作周期的20%，已保证工作于断续模式 ！";
constexpr const char* kFluxWarning = "注意：实际磁通密度峰值已经超过最大值！";

// What a mode switch discards, in the order it empties the texts.
const std::vector<int> kDiscardedByModeSwitch{
    kLp, kLs, kNp,   kNs,    kWireP, kWireS, kGap,  kIpk, kIrms, kIavg, kIsw, kTon,
    kAe, kLe, kIpk2, kIrms2, kVd,    kId,    kCout, kVc,  kRsn,  kCsn,  kCin, kEstimate};

// Results the snubber reads past: every one but its own outputs and the
// design values it computes from (NP, NS, Ipk, Lp).
const std::vector<int> kNotUsedBySnubber{kEstimate, kLs,  kWireP, kWireS, kGap, kIrms, kIavg, kIsw,
                                         kTon,      kCin, kIrms2, kIpk2,  kVd,  kId,   kCout, kVc};

// The texts that name the estimate, by mode.
struct EstimateTexts {
    const char* box;
    const char* label;
    const char* unit;
};
constexpr EstimateTexts kCcmTexts{"估算所需磁芯体积Ve=Ae*Le", "磁芯体积Ve", "mm3"};
constexpr EstimateTexts kDcmTexts{"估算所需磁芯面积乘积Ae*Aw", "面积乘积", "mm4"};

}  // namespace

const CalcDialogTable& CFlybackDlg::dialogTable() {
    static const CalcDialogTable table{
        &resources::flybackDialog(),
        // exchange order, with the defaults
        {{kBpk, 1500},    {kAe, 0},        {kBsat, 3000}, {kDensity, 500}, {kCsn, 0},
         {kCout, 0},      {kDeadTime, 20}, {kEta, 70},    {kFreq, 150},    {kVacmax, 270},
         {kIavg, 0},      {kId, 0},        {kIpk, 0},     {kIrms, 0},      {kIpk2, 0},
         {kIsw, 0},       {kIrms2, 0},     {kLp, 0},      {kLs, 0},        {kVacmin, 90},
         {kNp, 0},        {kNs, 0},        {kVo, 5},      {kLeakage, 5},   {kGap, 0},
         {kRsn, 0},       {kWireP, 0},     {kWireS, 0},   {kVsw, 600},     {kMargin, 100},
         {kTon, 0},       {kEstimate, 0},  {kVc, 0},      {kVd, 0},        {kPout, 74},
         {kRipple, 0.5f}, {kRippleMv, 50}, {kVf, 0.6f},   {kCin, 0},       {kLe, 0}},
        // result set
        {kLp,  kLs,   kNp,    kNs, kWireP, kWireS, kGap, kIpk, kIrms, kIavg, kIsw,
         kTon, kIpk2, kIrms2, kVd, kId,    kCout,  kVc,  kRsn, kCsn,  kCin},
        {kEstimate, kAe, kLe},
        {{1070, colours::kBlue},
         {1069, colours::kRed},
         {1071, colours::kRed},
         {1051, colours::kBlue},
         {1072, colours::kBlue},
         {1073, colours::kBlue},
         {1071, colours::kRed},
         {1074, colours::kRed}},
        {IDB_FLYBACK},
        {1078, 433, 20, 1, 10},
    };
    return table;
}

CFlybackDlg::CFlybackDlg() : CalcDialog(dialogTable()) {
    OnSelChange(kMode, [this] { onModeChange(); });
    OnCommand(kCcmEstimate, [this] { onEstimate(); });
    OnCommand(kVerify, [this] { onVerify(); });
    OnCommand(kSnubber, [this] { onSnubber(); });
}

void CFlybackDlg::OnFirstExchange() {
    CWnd* modeBox = GetDlgItem(kMode);
    modeBox->AddString("连续(CCM)");
    modeBox->AddString("断续(DCM)");
    modeBox->SetCurSel(0);
    GetDlgItem(kDeadTime)->EnableWindow(false);
    CalcDialog::OnFirstExchange();
}

// Index 0 of the list is CCM; anything else, no selection included, is DCM.
ConductionMode CFlybackDlg::mode() const {
    return GetDlgItem(kMode)->GetCurSel() == 0 ? ConductionMode::Continuous
                                               : ConductionMode::Discontinuous;
}

// A new mode discards the results, the estimate and the core data.
void CFlybackDlg::onModeChange() {
    const bool ccm = mode() == ConductionMode::Continuous;
    for (int id : table().resultSet) field(id) = 0;
    field(kEstimate) = 0;
    field(kAe) = 0;
    field(kLe) = 0;
    for (int id : kDiscardedByModeSwitch) setText(id, "");
    GetDlgItem(kRipple)->EnableWindow(ccm);
    GetDlgItem(kDeadTime)->EnableWindow(!ccm);
    const EstimateTexts& texts = ccm ? kCcmTexts : kDcmTexts;
    setText(kEstimateBox, texts.box);
    setText(kEstimateLabel, texts.label);
    setText(kEstimateUnit, texts.unit);
    setText(kEstimateNote, "(铁氧体)经验公式");
}

// The estimate needs only the design conditions: the core data may be
// empty, and the estimate field is its own output.
void CFlybackDlg::onEstimate() {
    prefillResultSet();
    HeldFields coreData(*this);
    for (int id : {kAe, kLe})
        if (text(id).empty()) coreData.hold(id);
    if (!readable(kEstimate)) setText(kEstimate, "0");
    if (!UpdateData(true)) {
        emptyResultSet();
        setText(kEstimate, "");
        coreData.putBack();
        message(kIncomplete);
        return;
    }
    const CoreEstimate estimate = estimateCore(mode(), conditions());
    if (estimate.deadTimeShort) message(kDeadTimeHint);
    field(kEstimate) = estimate.value;
    UpdateData(false);
    coreData.putBack();
    // The read left every result member at 0; their texts stay empty.
    emptyResultSet();
}

void CFlybackDlg::onVerify() {
    if (text(kAe).empty() || text(kLe).empty()) {
        message(kNoCore);
        emptyResultSet();
        return;
    }
    prefillResultSet();
    // The design does not use the estimate: an empty one or one that cannot
    // be read is put aside.
    HeldFields estimate(*this);
    estimate.holdUnreadable({kEstimate});
    if (!UpdateData(true)) {
        estimate.putBack();
        emptyResultSet();
        return;
    }
    const FlybackDesign design = designFlyback(mode(), conditions(), core());
    if (design.fluxExceeded) message(kFluxWarning);
    store(design);
    UpdateData(false);
    estimate.putBack();
}

// The snubber works from the design as the fields show it, read back from
// their texts; it refuses before any read when no inductance was computed.
void CFlybackDlg::onSnubber() {
    if (field(kLp) == 0) {
        message(kNoInductance);
        return;
    }
    setText(kRsn, "0");
    setText(kCsn, "0");
    HeldFields unused(*this);
    unused.holdUnreadable(kNotUsedBySnubber);
    if (!UpdateData(true)) {
        // A value it computes from is missing: nothing is computed.
        unused.putBack();
        setText(kRsn, "");
        setText(kCsn, "");
        return;
    }
    const Snubber s = designSnubber({field(kNp), field(kNs), field(kVo), field(kLeakage),
                                     field(kFreq), field(kIpk), field(kLp)});
    field(kRsn) = s.rsn;
    field(kCsn) = s.csn;
    UpdateData(false);
    unused.putBack();
}

FlybackConditions CFlybackDlg::conditions() const {
    return {field(kPout),     field(kVo),      field(kEta),     field(kVacmin), field(kVacmax),
            field(kVsw),      field(kMargin),  field(kFreq),    field(kVf),     field(kRipple),
            field(kDeadTime), field(kDensity), field(kRippleMv)};
}

FlybackCore CFlybackDlg::core() const {
    return {field(kAe), field(kLe), field(kBpk), field(kBsat)};
}

void CFlybackDlg::store(const FlybackDesign& d) {
    const std::pair<int, float> values[] = {
        {kLp, d.lp},    {kLs, d.ls},   {kNp, d.np},     {kNs, d.ns},       {kWireP, d.dp},
        {kWireS, d.ds}, {kGap, d.lg},  {kIavg, d.iavg}, {kIpk, d.ipk},     {kIrms, d.irms},
        {kIsw, d.isw},  {kTon, d.ton}, {kCin, d.cin},   {kIrms2, d.irms2}, {kIpk2, d.ipk2},
        {kVd, d.vd},    {kId, d.id},   {kCout, d.cout}, {kVc, d.vc}};
    for (const auto& [id, value] : values) field(id) = value;
}
