#include "shell/calculator_table.h"

#include "dcdc/dcdc_dlg.h"
#include "isolated/flyback_dlg.h"
#include "isolated/forward_dlg.h"
#include "isolated/full_bridge_dlg.h"
#include "isolated/half_bridge_dlg.h"
#include "isolated/push_pull_dlg.h"
#include "isolated/rcc_dlg.h"

// In the order of the menu's template.
const std::vector<CalculatorEntry>& calculatorTable() {
    static const std::vector<CalculatorEntry> table{
        {1002, [] { return std::make_unique<CPushPullDlg>(); }},
        {1006, [] { return std::make_unique<CForwardDlg>(); }},
        {1008, [] { return std::make_unique<CHalfBridgeDlg>(); }},
        {1014, [] { return std::make_unique<CFullBridgeDlg>(); }},
        {1015, [] { return std::make_unique<CFlybackDlg>(); }},
        {1017, [] { return std::make_unique<CRccDlg>(); }},
        {1016, [] { return std::make_unique<CDcDcDlg>(); }},
    };
    return table;
}
