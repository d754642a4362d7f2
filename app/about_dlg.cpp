// The About box on its template.
#include "app/about_dlg.h"

#include "app/res/resource_ids.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);  // no controls of its own to exchange
}
