#pragma once
#include "platform/dialog/afx.h"

// The about box: icon, version, author line, date and an OK button.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
