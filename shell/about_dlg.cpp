#include "shell/about_dlg.h"

#include "resources/dialog_templates.h"

CAboutDlg::CAboutDlg() : CDialog(resources::aboutDialog()) {}
