// The empty document.
#include "app/velkor2_doc.h"

// Lets the document template create the document from its class record, which links to CDocument's
// as base.
const CRuntimeClass CVelkor2Doc::classCVelkor2Doc = {"CVelkor2Doc", 0xFFFF, &CreateObjectOf<CVelkor2Doc>,
                                                     &CDocument::classCDocument};

BOOL CVelkor2Doc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }
