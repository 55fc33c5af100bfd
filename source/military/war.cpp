#include "military/war.h"

#include <ostream>

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gamestate.h"
#include "history/historyrecord.h"
#include "history/warhistory.h"

namespace
{
    bool RemoveFirst(CList<CCountryTag>& side, const CCountryTag& tag)
    {
        CList<CCountryTag>::CNode* pNode = side.Find(tag);
        return pNode != nullptr && side.Remove(pNode);
    }

    // Every battle entry of the history, blocks and undated entries alike, in history order.
    template <typename TFunction>
    void ForEachBattle(const CHistoryBlock& root, TFunction f)
    {
        for (CHistoryBlock* pChild : root.GetChildren())
        {
            if (pChild->GetType() == _KEYWORD_BATTLE_)
                f(pChild);
            for (CHistoryBlock* pEntry : pChild->GetChildren())
            {
                if (pEntry->GetType() == _KEYWORD_BATTLE_)
                    f(pEntry);
            }
        }
    }
}

CWar::CWar() : CWarHistoryTarget(nullptr) {}

CWar::CWar(CWarHistoryBlock* pGlobalRoot) : CWarHistoryTarget(pGlobalRoot) {}

CWar::~CWar() = default;

void CWar::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, GetName());
    const CWarHistoryBlock& history = GetHistory();
    if (history.HasChildren())
        writer.WriteObject(_KEYWORD_HISTORY_, history);
    for (const CCountryTag& tag : _attackers)
        writer.WriteString(_KEYWORD_ATTACKER_, tag.GetText());
    for (const CCountryTag& tag : _defenders)
        writer.WriteString(_KEYWORD_DEFENDER_, tag.GetText());
    writer.WriteString(_KEYWORD_ACTION_, _lastActionDate.ToString());
}

void CWar::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
    {
        CString sName;
        if (reader.ReadString(sName))
            SetName(sName);
        break;
    }
    case _KEYWORD_ATTACKER_:
    case _KEYWORD_DEFENDER_:
    {
        CString sText;
        if (!reader.ReadString(sText))
            break;
        const bool bAttacker = iKey == _KEYWORD_ATTACKER_;
        const CCountryTag tag = ResolveTag(sText, bAttacker ? "attacker" : "defender");
        if (tag.GetIndex() == 0)
            break;
        if (bAttacker)
            AddAttacker(tag, false);
        else
            AddDefender(tag, false);
        break;
    }
    case _KEYWORD_HISTORY_:
        reader.ReadObject(GetHistory());
        break;
    case _KEYWORD_ACTION_:
    {
        CString sText;
        if (reader.ReadString(sText))
            _lastActionDate = CDate(sText);
        break;
    }
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}

void CWar::PostRead()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || !pState->IsLoadedGame())
        return;
    ForEachBattle(GetHistory(), [this](CHistoryBlock* pEntry) {
        if (const CWarHistoryRecord* pBattle = dynamic_cast<const CWarHistoryRecord*>(pEntry))
            CWarHistoryTarget::AddBattle(pBattle->GetRecord());
    });
}

void CWar::AddHistoryEntry(CWarHistory* pEntry, const CDate& date)
{
    if (pEntry == nullptr)
        return;
    CWarHistory* pBlock = new CWarHistory(this);
    pBlock->SetDate(date);
    pBlock->AddEntry(pEntry);
    GetHistory().SetDate(date);
    GetHistory().AddEntry(pBlock);
}

void CWar::AddBattle(std::unique_ptr<CHistoryRecord> pBattle, bool bHistory)
{
    if (!bHistory || pBattle == nullptr)
        return;
    const CHistoryRecord* pListed = pBattle.get();
    AddHistoryEntry(new CWarHistoryRecord(this, _KEYWORD_BATTLE_, std::move(pBattle)), GetGameDate());
    CWarHistoryTarget::AddBattle(pListed);
}

bool CWar::InsertAt(CList<CCountryTag>& side, const CCountryTag& tag, int iPosition)
{
    if (side.Find(tag) != nullptr)
        return false;
    CList<CCountryTag>::CNode* pBefore = side.GetHead();
    for (int i = 0; i < iPosition && pBefore != nullptr; ++i)
        pBefore = pBefore->GetNext();
    side.InsertBefore(pBefore, tag);
    return true;
}

CCountryTag CWar::ResolveTag(const CString& sTag, const char* pSide) const
{
    const CCountryDatabase* pCountries = GetCountryDatabase();
    CCountryTag tag;
    if (sTag.Length() == 3 && pCountries != nullptr)
        tag = pCountries->FindTag(sTag);
    if (tag.NamesCountry())
        return tag;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown country tag for " << pSide << " " << sTag << " in war - "
                                                << GetName() << std::endl;
    return CCountryTag();
}

void CWar::AddAttacker(const CCountryTag& tag, bool bHistory)
{
    if (_attackers.Find(tag) != nullptr)
        return;
    _attackers.AddTail(tag);
    CWarHistoryTarget::AddAttacker(tag.GetText());
    if (bHistory)
        AddHistoryEntry(new CWarHistoryText(this, _KEYWORD_ADD_ATTACKER_, tag.GetText()), GetGameDate());
    NotifyJoinedWar(tag, _defenders);
}

void CWar::AddDefender(const CCountryTag& tag, bool bHistory)
{
    if (_defenders.Find(tag) != nullptr)
        return;
    _defenders.AddTail(tag);
    CWarHistoryTarget::AddDefender(tag.GetText());
    if (bHistory)
        AddHistoryEntry(new CWarHistoryText(this, _KEYWORD_ADD_DEFENDER_, tag.GetText()), GetGameDate());
    NotifyJoinedWar(tag, _attackers);
}

bool CWar::RemoveAttacker(const CCountryTag& tag, bool bHistory)
{
    CWarHistoryTarget::RemoveAttacker(tag.GetText());
    const bool bRemoved = RemoveFirst(_attackers, tag);
    if (bHistory)
        AddHistoryEntry(new CWarHistoryText(this, _KEYWORD_REM_ATTACKER_, tag.GetText()), GetGameDate());
    if (bRemoved)
        NotifyLeftWar(tag, _defenders);
    return bRemoved;
}

bool CWar::RemoveDefender(const CCountryTag& tag, bool bHistory)
{
    CWarHistoryTarget::RemoveDefender(tag.GetText());
    const bool bRemoved = RemoveFirst(_defenders, tag);
    if (bHistory)
        AddHistoryEntry(new CWarHistoryText(this, _KEYWORD_REM_DEFENDER_, tag.GetText()), GetGameDate());
    if (bRemoved)
        NotifyLeftWar(tag, _attackers);
    return bRemoved;
}

void CWar::InsertAttacker(const CString& sTag, int iPosition)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0 && InsertAt(_attackers, tag, iPosition))
        CWarHistoryTarget::InsertAttacker(tag.GetText(), iPosition);
}

void CWar::InsertDefender(const CString& sTag, int iPosition)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0 && InsertAt(_defenders, tag, iPosition))
        CWarHistoryTarget::InsertDefender(tag.GetText(), iPosition);
}

void CWar::AddAttacker(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0)
        AddAttacker(tag, false);
}

void CWar::RemoveAttacker(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0)
        RemoveAttacker(tag, false);
}

void CWar::AddDefender(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0)
        AddDefender(tag, false);
}

void CWar::RemoveDefender(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0)
        RemoveDefender(tag, false);
}
