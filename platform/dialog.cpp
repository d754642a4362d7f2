// A modal dialog's run: the template by id, the backend's modal loop, the data exchange at start.
#include "platform/dialog.h"

#include "platform/backend.h"
#include "platform/resources.h"
#include "platform/win_app.h"
#include "platform/window_styles.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

int CDialog::DoModal()
{
    const std::optional<DialogTemplate> dialogTemplate = AfxLoadDialog(m_nIDTemplate);
    if (!dialogTemplate)
        return -1;
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr)
        if (CWinApp* app = AfxGetApp())
            owner = app->m_pMainWnd;
    return AfxGetBackend().DoModal(*this, *dialogTemplate, owner);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

std::string StaticControlText(const DialogItemTemplate& item)
{
    if (item.style & SS_NOPREFIX)
        return item.text;
    std::string shown;
    for (std::size_t i = 0; i < item.text.size(); ++i) {
        if (item.text[i] == '&' && i + 1 < item.text.size())
            ++i;  // the marked letter (or the second '&') is shown, the mark is not
        shown += item.text[i];
    }
    return shown;
}
