/*
 * Builds, writes and replays the entries of a war's history. Keys reach HandleToken: the root
 * turns a date key into a dated block and passes other keys to the factory in CWarHistory, which
 * makes a text or record entry bound to the same war. Apply changes that war, or takes the change
 * back with bForward false. Each entry remembers what it replaced, so entries must be undone in
 * the reverse of the order in which they were applied. The children of a war's root are linked in
 * the global root as well, so adding or removing one has to reach both lists.
 */
#include "history/warhistory.h"

#include <ostream>

#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "history/battleresult.h"
#include "history/historyrecord.h"
#include "history/historyworld.h"
#include "history/warhistorytarget.h"

CWarHistory::CWarHistory(CWarHistoryTarget* pWar) : _pWar(pWar) {}
CWarHistory::~CWarHistory() = default;

std::uint32_t CWarHistory::GetType() const
{
    return _KEYWORD_ACTIVE_WAR_;
}

void CWarHistory::WriteMembers(CPersistentWriter& writer) const
{
    WriteBlockChildren(writer);
}

void CWarHistory::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CString& sValue = reader.GetValue().GetText();
    const CString sWarName = _pWar != nullptr ? _pWar->GetName() : CString();
    CHistoryBlock* pEntry = nullptr;
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        pEntry = new CWarHistoryText(_pWar, iKey, sValue);
        break;
    case _KEYWORD_ADD_ATTACKER_:
    case _KEYWORD_REM_ATTACKER_:
    case _KEYWORD_ADD_DEFENDER_:
    case _KEYWORD_REM_DEFENDER_:
    {
        CString sTag = sValue.Copy();
        sTag.ToUpper();
        // An unknown tag is only logged. The entry is still made and keeps the upper-case tag,
        // while the message quotes the value as it was read.
        if (!IsHistoryCountryTag(sTag))
        {
            const char* pWhat = iKey == _KEYWORD_ADD_ATTACKER_ ? " add_attacker in "
                                : iKey == _KEYWORD_REM_ATTACKER_ ? " rem_attacker in "
                                : iKey == _KEYWORD_ADD_DEFENDER_ ? " add_defender in " : " rem_defender in ";
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown countrytag for " << sValue << pWhat << sWarName << std::endl;
        }
        pEntry = new CWarHistoryText(_pWar, iKey, sTag);
        break;
    }
    // The percent flag is also true when there is no war to ask.
    case _KEYWORD_BATTLE_:
    {
        // History files give the losses in percent of the strengths; a save the count.
        auto pBattle = std::make_unique<CBattleResult>(_pWar == nullptr || !_pWar->ReadsSavedBattles());
        reader.ReadObject(*pBattle);
        // A battle without a location is logged but stays in the history.
        if (!pBattle->HasLocation())
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Battleresult missing location for " << pBattle->GetName() << std::endl;
        pEntry = new CWarHistoryRecord(_pWar, std::move(pBattle));
        break;
    }
    case _KEYWORD_SUCCESSION_:
    {
        auto pRecord = std::make_unique<CHistoryRecord>();
        reader.ReadObject(*pRecord);
        pEntry = new CWarHistoryRecord(_pWar, std::move(pRecord));
        break;
    }
    default:
        // Returning here keeps a null entry from AddEntry and leaves the child count as it was,
        // which is how CWarHistoryBlock::HandleToken sees that no entry was made.
        reader.SkipValue();
        return;
    }
    AddEntry(pEntry);
}

CWarHistoryBlock::CWarHistoryBlock(CWarHistoryTarget* pWar, CWarHistoryBlock* pGlobalRoot)
    : CWarHistory(pWar), _pGlobalRoot(pGlobalRoot)
{
}

// The unlinking has to happen in this body, while the child list still exists; the base
// destructors run after it. The global root must therefore outlive every war root that points to
// it.
CWarHistoryBlock::~CWarHistoryBlock()
{
    if (_pGlobalRoot == nullptr)
        return;
    for (CHistoryBlock* pChild : GetChildren())
        _pGlobalRoot->UnlinkChild(pChild);
}

void CWarHistoryBlock::WriteMembers(CPersistentWriter& writer) const
{
    WriteRootChildren(writer);
}

void CWarHistoryBlock::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (IsDateKey(reader.GetKey().GetText()))
    {
        // Built from the key before ReadObject moves the reader on through the block.
        const CDate date(reader.GetKey().GetText());
        CWarHistory* pBlock = new CWarHistory(GetWar());
        reader.ReadObject(*pBlock);
        SetDate(date);
        AddEntry(pBlock);
        if (_pGlobalRoot != nullptr)
            _pGlobalRoot->InsertChild(pBlock);
        return;
    }
    // The factory returns nothing, so a grown child count is the sign that it added an entry.
    const int iBefore = GetChildCount();
    CWarHistory::HandleToken(reader, iKey);
    if (_pGlobalRoot != nullptr && GetChildCount() > iBefore)
    {
        // The entry just made: undated, so at the end of the 1.1.1 run; found by walking back.
        for (CList<CHistoryBlock*>::CNode* pNode = GetChildren().GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        {
            // Every older child is already linked, so the first one missing from the global root
            // is the new one. With the children name (linked), add_attacker (new) and a dated
            // block (linked), the walk passes the block and stops at add_attacker.
            if (_pGlobalRoot->GetChildren().Find(pNode->GetValue()) == nullptr)
            {
                _pGlobalRoot->InsertChild(pNode->GetValue());
                break;
            }
        }
    }
}

CWarHistoryText::CWarHistoryText(CWarHistoryTarget* pWar, std::uint32_t iType, const CString& sValue)
    : CWarHistory(pWar), _iType(iType), _sValue(sValue)
{
}

void CWarHistoryText::Write(CPersistentWriter& writer) const
{
    writer.WriteString(_iType, _sValue);
}

// Forward stores the state it is about to replace, backward restores it. Calling backward without
// an earlier forward would restore the initial values: an empty name, or nothing for a side
// change.
void CWarHistoryText::Apply(bool bForward)
{
    CWarHistoryTarget* pWar = GetWar();
    if (pWar == nullptr)
        return;
    switch (_iType)
    {
    case _KEYWORD_NAME_:
        if (bForward)
        {
            _sOld = pWar->GetName();
            pWar->SetName(_sValue);
        }
        else
        {
            pWar->SetName(_sOld);
        }
        break;
    // The factory makes this class only for the name and the four side keys, so whatever is not
    // the name is a side change.
    default:
    {
        // An add of a country already on the side, or a removal of one not on it, changes
        // nothing; undoing it must not take away or bring back what was there before.
        if (!bForward && !_bChanged)
            break;
        const bool bAttacker = _iType == _KEYWORD_ADD_ATTACKER_ || _iType == _KEYWORD_REM_ATTACKER_;
        const bool bAdd = _iType == _KEYWORD_ADD_ATTACKER_ || _iType == _KEYWORD_ADD_DEFENDER_;
        auto find = [&]() { return bAttacker ? pWar->FindAttacker(_sValue) : pWar->FindDefender(_sValue); };
        if (bForward)
        {
            // The position is looked up before and after the change, so the war itself tells
            // whether anything happened. With the attackers FRA, ENG, SCO, removing ENG gives 1
            // before and -1 after: _bChanged is true and _iPosition 1, and undoing puts ENG back
            // between the other two.
            const int iBefore = find();
            if (bAdd && bAttacker)
                pWar->AddAttacker(_sValue);
            else if (bAdd)
                pWar->AddDefender(_sValue);
            else if (bAttacker)
                pWar->RemoveAttacker(_sValue);
            else
                pWar->RemoveDefender(_sValue);
            const int iAfter = find();
            _iPosition = iBefore;
            _bChanged = bAdd ? iBefore < 0 && iAfter >= 0 : iBefore >= 0 && iAfter < 0;
        }
        else if (bAdd && bAttacker)
            pWar->RemoveAttacker(_sValue);
        else if (bAdd)
            pWar->RemoveDefender(_sValue);
        // A departure undone puts the country back where it stood: the first of a side leads it.
        else if (bAttacker)
            pWar->InsertAttacker(_sValue, _iPosition);
        else
            pWar->InsertDefender(_sValue, _iPosition);
        break;
    }
    }
}

CWarHistoryRecord::CWarHistoryRecord(CWarHistoryTarget* pWar, std::unique_ptr<CBattleResult> pBattle)
    : CWarHistory(pWar), _iType(_KEYWORD_BATTLE_), _pBattle(std::move(pBattle))
{
}

CWarHistoryRecord::CWarHistoryRecord(CWarHistoryTarget* pWar, std::unique_ptr<CHistoryRecord> pSuccession)
    : CWarHistory(pWar), _iType(_KEYWORD_SUCCESSION_), _pRecord(std::move(pSuccession))
{
}

// Defined here, where both record types are complete, as the unique_ptr members need for deleting
// them.
CWarHistoryRecord::~CWarHistoryRecord() = default;

void CWarHistoryRecord::Write(CPersistentWriter& writer) const
{
    // Each constructor fills just one of the two pointers, and _iType matches it.
    if (_pBattle != nullptr)
        writer.WriteObject(_iType, *_pBattle);
    else if (_pRecord != nullptr)
        writer.WriteObject(_iType, *_pRecord);
}

void CWarHistoryRecord::Apply(bool bForward)
{
    CWarHistoryTarget* pWar = GetWar();
    if (pWar == nullptr)
        return;
    if (_iType == _KEYWORD_BATTLE_)
    {
        // The war gets a bare pointer into this entry, so the entry must not be deleted while its
        // battle is applied.
        if (bForward)
            pWar->AddBattle(_pBattle.get());
        else
            pWar->RemoveBattle(_pBattle.get());
        return;
    }
    if (bForward)
    {
        _pOld = pWar->GetSuccession();
        pWar->SetSuccession(_pRecord.get());
    }
    else
    {
        pWar->SetSuccession(_pOld);
    }
}
