#pragma once
#include "shell/calc_dialog.h"

// Full-bridge calculator, dialog 136.
class CFullBridgeDlg : public CalcDialog {
public:
    CFullBridgeDlg();
    static const CalcDialogSpec& dialogSpec();

private:
    void onCalculate();
};
