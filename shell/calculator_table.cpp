#include "shell/calculator_table.h"

#include "dcdc/dcdc_dlg.h"
#include "isolated/flyback_dlg.h"
#include "isolated/full_bridge_dlg.h"
#include "isolated/half_bridge_dlg.h"
#include "isolated/push_pull_dlg.h"

const std::vector<CalculatorEntry>& calculatorTable() {
    static const std::vector<CalculatorEntry> table{
        {1016, [] { return std::make_unique<CDcDcDlg>(); }},
        {1015, [] { return std::make_unique<CFlybackDlg>(); }},
        {1014, [] { return std::make_unique<CFullBridgeDlg>(); }},
        {1002, [] { return std::make_unique<CPushPullDlg>(); }},
        {1008, [] { return std::make_unique<CHalfBridgeDlg>(); }},
    };
    return table;
}
