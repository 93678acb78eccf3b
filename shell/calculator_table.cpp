#include "shell/calculator_table.h"

#include "dcdc/dcdc_dlg.h"
#include "isolated/flyback_dlg.h"
#include "isolated/full_bridge_dlg.h"

const std::vector<CalculatorEntry>& calculatorTable() {
    static const std::vector<CalculatorEntry> table{
        {1016, [] { return std::make_unique<CDcDcDlg>(); }},
        {1015, [] { return std::make_unique<CFlybackDlg>(); }},
        {1014, [] { return std::make_unique<CFullBridgeDlg>(); }},
    };
    return table;
}
