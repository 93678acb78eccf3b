#include "shell/calculator_table.h"

#include "isolated/full_bridge_dlg.h"
#include "isolated/half_bridge_dlg.h"
#include "isolated/push_pull_dlg.h"

const std::vector<CalculatorEntry>& calculatorTable() {
    static const std::vector<CalculatorEntry> table{
        {1014, [] { return std::make_unique<CFullBridgeDlg>(); }},
        {1002, [] { return std::make_unique<CPushPullDlg>(); }},
        {1008, [] { return std::make_unique<CHalfBridgeDlg>(); }},
    };
    return table;
}
