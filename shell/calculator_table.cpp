#include "shell/calculator_table.h"

#include "isolated/forward_dlg.h"
#include "isolated/full_bridge_dlg.h"
#include "isolated/rcc_dlg.h"

const std::vector<CalculatorEntry>& calculatorTable() {
    static const std::vector<CalculatorEntry> table{
        {1014, [] { return std::make_unique<CFullBridgeDlg>(); }},
        {1006, [] { return std::make_unique<CForwardDlg>(); }},
        {1017, [] { return std::make_unique<CRccDlg>(); }},
    };
    return table;
}
