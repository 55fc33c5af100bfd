/*
 * Deletes the types that drop out of the registry: Add does so at once, EndDeferred at the end of
 * a deferred block. The destructor deletes none, so the owner calls DeleteAll first.
 */
#include "gui/guitypemap.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/guitype.h"

#include <ostream>
#include <vector>

CGuiTypeMap::~CGuiTypeMap() = default;

void CGuiTypeMap::Walk(FCallback pCallback, void* pArgument) const
{
    CNameMap<CGuiType>::Walk([&](CGuiType* pType) { pCallback(pType, pArgument); });
}

void CGuiTypeMap::EndDeferred(const CString& sFileName)
{
    std::vector<CGuiType*> apReplaced;
    EndBatch(&apReplaced);
    for (CGuiType* pType : apReplaced)
        DeleteReplaced(pType, sFileName);
}

void CGuiTypeMap::Add(CGuiType* pType, const CString& sFileName)
{
    if (pType->GetName().IsEmpty())
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "GUI type without a name in file " << sFileName << " dropped" << std::endl;
        delete pType;
        return;
    }
    CGuiType* pOld = Insert(pType->GetName(), pType);
    // The second test keeps a type that is added again under its own name; deleting it would leave
    // the map a dangling pointer.
    if (pOld != nullptr && pOld != pType)
        DeleteReplaced(pOld, sFileName);
}

void CGuiTypeMap::DeleteAll()
{
    std::vector<CGuiType*> apTypes;
    // The pointers are collected and the map emptied first, so neither the walk nor the map meets
    // a deleted type.
    CNameMap<CGuiType>::Walk([&](CGuiType* pType) { apTypes.push_back(pType); });
    Clear();
    for (CGuiType* pType : apTypes)
        delete pType;
}

void CGuiTypeMap::DeleteReplaced(CGuiType* pType, const CString& sFileName)
{
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_)
        << "GUI type " << pType->GetName() << " replaced by a later type of that name in file " << sFileName
        << std::endl;
    delete pType;
}
