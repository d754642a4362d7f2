// The About box: a modal dialog on template IDD_ABOUTBOX (the icon, the program's name and version,
// the maker's notice, OK). It has no controls to exchange data with and handles nothing itself.
#pragma once

#include "platform/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
