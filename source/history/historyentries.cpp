/*
 * Changes one value, list name or presence flag of a history target and can take the change back.
 * Text, integer and presence entries save the earlier state when applied forward, so an undo must
 * follow its own forward run, and entries on the same value must be undone last to first. Without
 * a target, Apply does nothing.
 */
#include "history/historyentries.h"

#include "foundation/keywords.h"
#include "foundation/persistentwriter.h"
#include "history/historytarget.h"

CHistoryTextEntry::CHistoryTextEntry(CHistoryTarget* pTarget, std::uint32_t iType, const CString& sValue)
    : CTargetHistory(pTarget), _iType(iType), _sValue(sValue)
{
}

void CHistoryTextEntry::Write(CPersistentWriter& writer) const
{
    writer.WriteString(_iType, _sValue);
}

void CHistoryTextEntry::Apply(bool bForward)
{
    CHistoryTarget* pTarget = GetTarget();
    if (pTarget == nullptr)
        return;
    if (bForward)
    {
        _sOld = pTarget->GetText(_iType);
        pTarget->SetText(_iType, _sValue);
    }
    else
    {
        pTarget->SetText(_iType, _sOld);
    }
}

CHistoryIntegerEntry::CHistoryIntegerEntry(CHistoryTarget* pTarget, std::uint32_t iType, int iValue)
    : CTargetHistory(pTarget), _iType(iType), _iValue(iValue)
{
}

void CHistoryIntegerEntry::Write(CPersistentWriter& writer) const
{
    writer.WriteInt(_iType, _iValue);
}

void CHistoryIntegerEntry::Apply(bool bForward)
{
    CHistoryTarget* pTarget = GetTarget();
    if (pTarget == nullptr)
        return;
    // Starting from 1, entries setting 2 and then 3 save 1 and 2; undone last first they give 2,
    // then 1. In the other order the value would end at 2.
    if (bForward)
        _iOld = pTarget->GetInteger(_iType);
    pTarget->SetInteger(_iType, bForward ? _iValue : _iOld);
}

CHistoryListEntry::CHistoryListEntry(CHistoryTarget* pTarget, std::uint32_t iType, std::uint32_t iList,
                                     const CString& sName)
    : CTargetHistory(pTarget), _iType(iType), _iList(iList), _sName(sName)
{
}

void CHistoryListEntry::Write(CPersistentWriter& writer) const
{
    writer.WriteString(_iType, _sName);
}

void CHistoryListEntry::Apply(bool bForward)
{
    CHistoryTarget* pTarget = GetTarget();
    if (pTarget == nullptr)
        return;
    // Equal ids mean an entry that adds, different ids one that removes. Forward does that and
    // backward the opposite, so no earlier state is saved.
    if (bForward == (_iType == _iList))
        pTarget->AddToList(_iList, _sName);
    else
        pTarget->RemoveFromList(_iList, _sName);
}

CHistoryPresenceEntry::CHistoryPresenceEntry(CHistoryTarget* pTarget, std::uint32_t iKey, const CString& sTag,
                                             bool bYes)
    : CTargetHistory(pTarget), _iKey(iKey), _sTag(sTag), _bYes(bYes)
{
}

void CHistoryPresenceEntry::Write(CPersistentWriter& writer) const
{
    // The tag itself is the key of the statement, with yes or no as its value.
    writer.WriteTextKeyword(_sTag, _bYes ? _KEYWORD_YES_ : _KEYWORD_NO_);
}

void CHistoryPresenceEntry::Apply(bool bForward)
{
    CHistoryTarget* pTarget = GetTarget();
    if (pTarget == nullptr)
        return;
    // Undoing restores what was there before: a "yes" for a thing already present saves true, so
    // the undo keeps the thing.
    bool bHave = _bHad;
    if (bForward)
    {
        _bHad = pTarget->HasThing(_sTag);
        bHave = _bYes;
    }
    if (bHave)
        pTarget->AddThing(_sTag);
    else
        pTarget->RemoveThing(_sTag);
}
