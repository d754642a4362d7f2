// The modal dialog: built by the backend from a dialog template found by its id, initialised
// through OnInitDialog (which runs the data exchange), and ended by OK or by cancelling (the close
// box, Esc). Toolkit-free; the backend builds and runs the window.
#pragma once

#include <string>

#include "platform/cmd_target.h"
#include "platform/resource_types.h"

class CWnd;

// What a data exchange works on; this framework exchanges no control data of its own.
class CDataExchange {
public:
    explicit CDataExchange(BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate) {}
    BOOL m_bSaveAndValidate;  // TRUE: from the controls into the dialog's members
};

class CDialog : public CCmdTarget {
public:
    // With no parent the dialog is modal over the application's main window.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Shows the dialog and returns when it has ended: 1 (OK), 2 (cancelled), -1 when the template
    // does not exist.
    virtual int DoModal();
    // Called by the backend once the controls exist; runs the data exchange into the controls.
    virtual BOOL OnInitDialog();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    virtual void DoDataExchange(CDataExchange*) {}

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};

// The text a static control shows: without SS_NOPREFIX an '&' marks the next letter as a mnemonic
// and is not shown ("&&" shows one '&'); with it the text is shown as it is.
std::string StaticControlText(const DialogItemTemplate& item);
