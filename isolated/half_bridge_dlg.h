#pragma once
#include "isolated/bridge_dlg.h"

// Half-bridge calculator, dialog 135.
class CHalfBridgeDlg : public BridgeCalcDlg {
public:
    CHalfBridgeDlg();
    static const CalcDialogSpec& dialogSpec();

private:
    BridgeResults design(const BridgeInputs& in) override;
};
