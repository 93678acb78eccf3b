#include "dcdc/dcdc_dlg.h"

#include "dcdc/dcdc_formulas.h"
#include "resources/dialog_165_dcdc.h"
#include "resources/resource.h"

namespace {

enum Control : int {
    kTopology = 1083,
    kMode = 1084,
    kDensity = 1027,
    kCout = 1067,
    kBsat = 1049,
    kBpk = 1048,
    kDuty = 1038,
    kDeadTime = 1046,
    kFreq = 1044,
    kIlRms = 1033,
    kIdRms = 1065,
    kIo = 1041,
    kIpk = 1032,
    kIswRms = 1061,
    kInductance = 1031,
    kWire = 1034,
    kRipple = 1045,
    kTon = 1058,
    kVcRating = 1054,
    kVd = 1064,
    kVdRating = 1052,
    kVmax = 1040,
    kVmin = 1030,
    kVo = 1047,
    kRippleMv = 1056,
    kVsw = 1042,
    kVswRating = 1051,
    kAe = 1057,
    kTurns = 1036,
};

enum Mode : int { kContinuous = 0, kDiscontinuous = 1 };

const char* const kTopologyItems[] = {"buck", "boost", "buck-boost"};
const char* const kModeItems[] = {"连续(CCM)", "断续(DCM)"};

// The client pixels that hold the schematic, repainted on a topology change.
constexpr CRect kSchematicArea{365, 18, 590, 150};

}  // namespace

const CalcDialogTable& CDcDcDlg::dialogTable() {
    static const CalcDialogTable table{
        &resources::dcDcDialog(),
        // exchange order, with the defaults
        {{kDensity, 400}, {kCout, 0},     {kBsat, 3000},    {kBpk, 2500},   {kDuty, 0},
         {kDeadTime, 20}, {kFreq, 150},   {kIlRms, 0},      {kIdRms, 0},    {kIo, 1},
         {kIpk, 0},       {kIswRms, 0},   {kInductance, 0}, {kWire, 0},     {kRipple, 0.4f},
         {kTon, 0},       {kVcRating, 0}, {kVd, 0.5f},      {kVdRating, 0}, {kVmax, 24},
         {kVmin, 18},     {kVo, 12},      {kRippleMv, 50},  {kVsw, 1.5f},   {kVswRating, 0},
         {kAe, 23},       {kTurns, 0}},
        // result set
        {kInductance, kIpk, kIlRms, kWire, kTon, kDuty, kIswRms, kVswRating, kIdRms, kVdRating,
         kCout, kVcRating, kTurns},
        {},
        {{1082, colours::kRed},
         {1088, colours::kBlue},
         {1087, colours::kBlue},
         {1089, colours::kViolet}},
        // one schematic per topology, in combo-box order
        {IDB_BUCK, IDB_BOOST, IDB_BUCK_BOOST},
        {1078, 370, 19, 2, 10},
    };
    return table;
}

CDcDcDlg::CDcDcDlg() : CalcDialog(dialogTable()) {
    OnCommand(3, [this] { onCalculate(); });
    OnSelChange(kTopology, [this] { onTopologyChange(); });
    OnSelChange(kMode, [this] { onModeChange(); });
}

void CDcDcDlg::OnFirstExchange() {
    emptyResults();
    CWnd* topology = GetDlgItem(kTopology);
    for (const char* item : kTopologyItems) topology->AddString(item);
    topology->SetCurSel(0);
    CWnd* mode = GetDlgItem(kMode);
    for (const char* item : kModeItems) mode->AddString(item);
    mode->SetCurSel(0);
    enableForMode(kContinuous);
}

int CDcDcDlg::selection(int comboId) const {
    const CWnd* combo = GetDlgItem(comboId);
    return combo ? combo->GetCurSel() : CB_ERR;
}

// The schematic follows the topology selected at paint time; none drawn
// when nothing is selected.
int CDcDcDlg::schematicIndex() const { return selection(kTopology); }

void CDcDcDlg::zeroResultMembers() {
    for (int id : table().resultSet) field(id) = 0;
}

void CDcDcDlg::emptyResults() {
    emptyResultSet();
    zeroResultMembers();
}

// Continuous conduction is designed from the ripple ratio, discontinuous
// from the dead time: only the one in use can be edited.
void CDcDcDlg::enableForMode(int mode) {
    if (mode != kContinuous && mode != kDiscontinuous) return;
    GetDlgItem(kDeadTime)->EnableWindow(mode == kDiscontinuous);
    GetDlgItem(kRipple)->EnableWindow(mode == kContinuous);
}

// Results on screen always belong to the current selections.
void CDcDcDlg::onTopologyChange() {
    emptyResults();
    InvalidateRect(kSchematicArea);
}

void CDcDcDlg::onModeChange() {
    emptyResults();
    enableForMode(selection(kMode));
}

void CDcDcDlg::onCalculate() {
    zeroResultMembers();  // along with the pre-fill of the result fields
    if (!calculateOrWithhold({"请输入完整的设计条件！", false, {}}, [this] { return design(); }))
        zeroResultMembers();
}

bool CDcDcDlg::design() {
    const int topology = selection(kTopology);
    const int mode = selection(kMode);
    if (topology < 0 || topology > 2 || (mode != kContinuous && mode != kDiscontinuous))
        return false;  // the result fields keep their "0"
    const DcDcInputs in{field(kVmin),     field(kVmax), field(kVo),   field(kIo),
                        field(kVsw),      field(kVd),   field(kFreq), field(kDeadTime),
                        field(kRipple),   field(kBpk),  field(kBsat), field(kDensity),
                        field(kRippleMv), field(kAe)};
    const DcDcDesign d =
        designDcDc(static_cast<DcDcTopology>(topology), static_cast<DcDcMode>(mode), in);
    switch (d.check) {
        case DcDcCheck::BadCondition:
            emptyResults();
            message("设计条件不正确，请检查！");
            return false;
        case DcDcCheck::FluxAboveSaturation:
            emptyResults();
            message("磁芯峰值磁通密度超过饱和磁通密度！");
            return false;
        case DcDcCheck::Passed:
            break;
    }
    const DcDcResults& r = d.results;
    field(kInductance) = r.l;
    field(kIpk) = r.ipk;
    field(kIlRms) = r.ilRms;
    field(kWire) = r.wire;
    field(kTon) = r.ton;
    field(kDuty) = r.duty;
    field(kIswRms) = r.iswRms;
    field(kVswRating) = r.vswRating;
    field(kIdRms) = r.idRms;
    field(kVdRating) = r.vdRating;
    field(kCout) = r.cout;
    field(kVcRating) = r.vcRating;
    field(kTurns) = r.turns;
    return true;
}
