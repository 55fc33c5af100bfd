/*
 * Reads a script block into a tree of effects and later runs or describes that tree. HandleToken
 * chooses an effect for each key, and Adopt adds it to the block and reads its content, which for
 * a nested block leads back to HandleToken of the child. Execute and GetTooltip then walk the
 * children in reading order. The name of the file being read is shared state, kept by Adopt for
 * the reports.
 */
#include "event/effectlist.h"

#include "database/gamelogchannel.h"
#include "event/effectregistry.h"
#include "event/scopeeffect.h"
#include "event/scopetarget.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "province/province.h"

#include <ostream>

namespace
{
    // The file whose line is being read, for the reports of unknown values.
    CString s_sReadingFile;
}

CEffectList::CEffectList() : _bThis(false) {}

CEffectList::~CEffectList()
{
    for (CEffectList* pChild : _children)
        delete pChild;
    _children.Clear();
}

void CEffectList::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // The order of the attempts decides what a key means: a keyword row wins over a database name,
    // and that over a scope block.
    if (const CEffectTable::SRow* pRow = GetEffectTable().Find(iKey))
    {
        Adopt(pRow->_pMake(), reader, pRow->_bBlock);
        return;
    }
    const CToken& key = reader.GetKey();
    // A policy or a technology table is never a scope block, whatever its value.
    if (CEffectList* pNamed = GetEffectTable().MakeNamed(key.GetText()))
    {
        Adopt(pNamed, reader, false);
        return;
    }
    // Any other key with a block: whether the target resolves shows only when it executes.
    if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        Adopt(new CScopeEffect(CScopeTarget(key)), reader, true);
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown effect-type '" << key.GetText() << "' in "
                                                << reader.GetFileName() << std::endl;
}

void CEffectList::ReadValue(CToken) {}

CString CEffectList::GetTooltip(CEventScope& scope) const
{
    return GetHeaderText(scope) + GetChildTooltips(scope);
}

CString CEffectList::GetHeaderText(CEventScope&) const
{
    return CString();
}

void CEffectList::Execute(CEventScope& scope) const
{
    for (CList<CEffectList*>::CNode* pNode = _children.GetHead(); pNode != nullptr;)
    {
        // The successor is fetched before the child runs, so the walk does not touch the current
        // node again afterwards.
        CList<CEffectList*>::CNode* pNext = pNode->GetNext();
        pNode->GetValue()->Execute(scope);
        pNode = pNext;
    }
}

CString CEffectList::GetChildTooltips(CEventScope& scope) const
{
    CString sText;
    for (const CEffectList* pChild : _children)
        sText += pChild->GetTooltip(scope);
    return sText;
}

// Effects reading a value get only its token and no reader, so the file name comes from the one
// Adopt has stored.
void CEffectList::ReportUnknown(const char* pKind, const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown " << pKind << "-type '" << sText << "' in "
                                                << s_sReadingFile << std::endl;
}

void CEffectList::CheckProvinceNumber(std::int32_t iProvince, const CString& sText)
{
    const std::int32_t iCount = static_cast<std::int32_t>(GetProvinceList().size());
    // An empty list means that there is nothing to check against. Otherwise index 0 is not a valid
    // province: a list of 1000 entries allows 1 to 999.
    if (iCount > 0 && (iProvince <= 0 || iProvince >= iCount))
        ReportUnknown("province", sText);
}

void CEffectList::Adopt(CEffectList* pChild, CPersistentReader& reader, bool bBlock)
{
    _children.AddTail(pChild);
    const CString sOuterFile = s_sReadingFile;
    // Reading a block can call Adopt again for the children, so the outer name is saved before and
    // put back after.
    s_sReadingFile = reader.GetFileName();
    if (bBlock)
        reader.ReadObject(*pChild);
    else
        pChild->ReadValue(reader.GetValue());
    s_sReadingFile = sOuterFile;
}
