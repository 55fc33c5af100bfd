#include "event/trigger.h"

#include "database/gamelogchannel.h"
#include "event/scopetarget.h"
#include "event/scopetrigger.h"
#include "event/triggerregistry.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <ostream>

CTrigger::CTrigger() : _bThis(false), _pUnknownKind(nullptr) {}

CTrigger::~CTrigger()
{
    for (CTrigger* pChild : _children)
        delete pChild;
    _children.Clear();
    _apChildren.clear();
}

void CTrigger::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Keywords first: a database entry named like a keyword is never reached as a name.
    if (const CTriggerTable::SRow* pRow = GetTriggerTable().Find(iKey))
    {
        Adopt(pRow->_pMake(), reader, pRow->_bBlock);
        return;
    }
    const CToken& key = reader.GetKey();
    if (CTrigger* pNamed = GetTriggerTable().MakeNamed(key.GetText()))
    {
        Adopt(pNamed, reader, false);
        return;
    }
    const CScopeTarget target(key);
    if (target.IsTarget())
    {
        Adopt(new CScopeTrigger(target), reader, true);
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown trigger-type " << key.GetText() << " in "
                                                << reader.GetFileName() << std::endl;
    // Whole: the lines of its block are no lines of this one.
    reader.SkipValue();
}

void CTrigger::ReadValue(CToken) {}

bool CTrigger::AllChildrenHold(CEventScope& scope) const
{
    for (const CTrigger* pChild : _apChildren)
    {
        if (!pChild->Evaluate(scope))
            return false;
    }
    return true;
}

bool CTrigger::AnyChildHolds(CEventScope& scope) const
{
    for (const CTrigger* pChild : _apChildren)
    {
        if (pChild->Evaluate(scope))
            return true;
    }
    return false;
}

CString CTrigger::GetText() const
{
    CString sText;
    for (const CTrigger* pChild : _children)
    {
        if (!sText.IsEmpty())
            sText += " ";
        sText += pChild->_sKey + " = ";
        sText += pChild->_bBlock ? CString("{ ") + pChild->GetText() + " }" : pChild->_sValue;
    }
    return sText;
}

void CTrigger::Adopt(CTrigger* pChild, CPersistentReader& reader, bool bBlock)
{
    _children.AddTail(pChild);
    _apChildren.push_back(pChild);
    pChild->_sKey = reader.GetKey().GetText();
    pChild->_bBlock = bBlock;
    if (bBlock)
    {
        reader.ReadObject(*pChild);
    }
    else
    {
        pChild->_sValue = reader.GetValue().GetText();
        pChild->ReadValue(reader.GetValue());
    }
    if (const char* pKind = pChild->GetUnknownKind())
        LogUnknown(reader, pKind, reader.GetValue().GetText());
}

void CTrigger::LogUnknown(const CPersistentReader& reader, const char* pKind, const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown " << pKind << " '" << sText << "' in "
                                                << reader.GetFileName() << " line " << reader.GetLineNumber()
                                                << std::endl;
}
