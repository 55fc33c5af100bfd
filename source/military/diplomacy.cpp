/*
 * Keeps one ordered list of shared agreement objects and, beside it, a dated history of their
 * starts and ends. Adding and removing touch the list and, on request, the history; linking into
 * the relation records is a separate step, left to the caller except in EndAgreement and in
 * loading, where it is done here. Searches by pointer compare object identity, so two agreements
 * of the same kind between the same countries stay distinct. Saving writes each agreement under
 * its type keyword, and loading feeds that keyword to MakeAgreement to build the matching class.
 */
#include "military/diplomacy.h"

#include <ostream>

#include "country/alliance.h"
#include "country/casusbelli.h"
#include "foundation/keywords.h"
#include "country/guarantee.h"
#include "country/royalmarriage.h"
#include "country/subsidies.h"
#include "country/tradeagreement.h"
#include "country/union.h"
#include "country/vassal.h"
#include "country/warning.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "history/historyagreement.h"

CDiplomacy::CDiplomacy() = default;

CDiplomacy::~CDiplomacy() = default;

void CDiplomacy::Reset()
{
    // Only the list's shares are dropped; Deactivate is not called on the agreements.
    _lRelations.Clear();
    _history.DeleteChildren();
    // The root dates the undated records read into it: a game loaded after this one dates
    // them as a fresh game state does, not with the day of this game's last record.
    _history.SetDate(CDate());
}

// The keyword tested for a class has to be the one its GetType returns: WriteMembers saves under
// GetType, and HandleToken passes the saved key back here.
std::shared_ptr<CDiplomaticAgreement> CDiplomacy::MakeAgreement(std::uint32_t iType)
{
    if (iType == _KEYWORD_ALLIANCE_)
        return std::make_shared<CAlliance>();
    if (iType == _KEYWORD_ROYAL_MARRIAGE_)
        return std::make_shared<CRoyalMarriage>();
    if (iType == _KEYWORD_UNION_)
        return std::make_shared<CUnion>();
    if (iType == _KEYWORD_VASSAL_)
        return std::make_shared<CVassal>();
    if (iType == _KEYWORD_CASUS_BELLI_)
        return std::make_shared<CCasusBelli>();
    if (iType == _KEYWORD_TRADE_AGREEMENT_)
        return std::make_shared<CTradeAgreement>();
    if (iType == _KEYWORD_GUARANTEE_)
        return std::make_shared<CGuarantee>();
    if (iType == _KEYWORD_WARNING_)
        return std::make_shared<CWarning>();
    if (iType == _KEYWORD_SUBSIDIES_)
        return std::make_shared<CSubsidies>();
    // HandleToken relies on this null to tell an unknown key from a kind it can read.
    return nullptr;
}

// With bHistory the type, both countries and the start date are read from the agreement at once,
// so they must be set before the call.
void CDiplomacy::AddRelation(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, bool bHistory)
{
    if (pAgreement == nullptr)
        return;
    _lRelations.AddTail(pAgreement);
    if (bHistory)
        RecordHistory(pAgreement, false);
}

// With A, B, C in the list, position 1 puts the new agreement between A and B; position 3 finds no
// node, so pBefore stays null and it goes last. Positions count as in FindPosition.
void CDiplomacy::InsertRelation(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, int iPosition)
{
    if (pAgreement == nullptr)
        return;
    CList<std::shared_ptr<CDiplomaticAgreement>>::CNode* pBefore = nullptr;
    if (iPosition >= 0)
    {
        int i = 0;
        for (auto it = _lRelations.begin(); it != _lRelations.end() && pBefore == nullptr; ++it, ++i)
        {
            if (i == iPosition)
                pBefore = it.GetNode();
        }
    }
    _lRelations.InsertBefore(pBefore, pAgreement);
}

int CDiplomacy::FindPosition(const CDiplomaticAgreement* pAgreement) const
{
    int iPosition = 0;
    for (const std::shared_ptr<CDiplomaticAgreement>& p : _lRelations)
    {
        if (p.get() == pAgreement)
            return iPosition;
        ++iPosition;
    }
    return -1;
}

bool CDiplomacy::RemoveRelation(const CDiplomaticAgreement* pAgreement, bool bHistory)
{
    // The raw pointer is only compared, not dereferenced, so asking about an agreement that is not
    // listed does no harm.
    CList<std::shared_ptr<CDiplomaticAgreement>>::CNode* pNode =
        _lRelations.FindIf([pAgreement](const std::shared_ptr<CDiplomaticAgreement>& p) { return p.get() == pAgreement; });
    if (pNode == nullptr)
        return false;
    // The list's share goes with the node; the caller may hold the last one.
    std::shared_ptr<CDiplomaticAgreement> pKept = pNode->GetValue();
    // From here on pNode must not be used; the history record is made from pKept.
    _lRelations.Remove(pNode);
    if (bHistory)
        RecordHistory(pKept, true);
    return true;
}

void CDiplomacy::RemoveAgreement(CDiplomaticAgreement* pAgreement)
{
    RemoveRelation(pAgreement, false);
}

void CDiplomacy::EndAgreement(CDiplomaticAgreement* pAgreement, bool bHistory)
{
    // This also turns null away, and it makes shared_from_this valid below: an object found in the
    // list is owned by a shared pointer.
    if (!Contains(pAgreement))
        return;
    // Held while it unlinks itself: the list's share may be the last.
    const std::shared_ptr<CDiplomaticAgreement> pKept = pAgreement->shared_from_this();
    // The history entry is written after this step, so Deactivate has to leave the type, countries
    // and start date readable.
    pKept->Deactivate();
    RemoveRelation(pKept.get(), bHistory);
    // A union stands on its alliance (a loaded game reports one without it as an error): it
    // ends with it, however the alliance ends.
    if (pKept->GetType() != _KEYWORD_ALLIANCE_)
        return;
    const CCountryTag a = pKept->GetFirst();
    const CCountryTag b = pKept->GetSecond();
    // The order of the two countries does not matter: an alliance of X with Y matches a union of Y
    // with X.
    const auto IsTheirUnion = [&a, &b](const std::shared_ptr<CDiplomaticAgreement>& p)
    {
        const int iFirst = p->GetFirst().GetIndex();
        const int iSecond = p->GetSecond().GetIndex();
        return p->GetType() == _KEYWORD_UNION_ && ((iFirst == a.GetIndex() && iSecond == b.GetIndex())
                                                   || (iFirst == b.GetIndex() && iSecond == a.GetIndex()));
    };
    // The recursion goes one level deep, because a union leaves at the alliance test above.
    if (const auto* pUnion = _lRelations.FindIf(IsTheirUnion))
        EndAgreement(pUnion->GetValue().get(), bHistory);
}

bool CDiplomacy::Contains(const CDiplomaticAgreement* pAgreement) const
{
    return pAgreement != nullptr
           && _lRelations.FindIf([pAgreement](const std::shared_ptr<CDiplomaticAgreement>& p) { return p.get() == pAgreement; })
                  != nullptr;
}

void CDiplomacy::AddHistoryEntry(CDiplomaticHistory* pEntry, const CDate& date)
{
    if (pEntry == nullptr)
        return;
    CDiplomaticHistory* pBlock = new CDiplomaticHistory(false);
    pBlock->SetDate(date);
    pBlock->AddEntry(pEntry);
    // The root takes the date of the record added last.
    _history.SetDate(date);
    _history.AddEntry(pBlock);
}

// The agreement must not be null; both callers see to that. The entry is dated today, while the
// record inside keeps the agreement's own start date: an alliance begun in 1500 and ended in 1510
// gives an end entry of 1510 with a start date of 1500.
void CDiplomacy::RecordHistory(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, bool bEnd)
{
    const std::uint32_t iType = pAgreement->GetType();
    if (!CDiplomaticHistory::IsAgreementKind(iType))
        return;
    auto pRecord = std::make_shared<CHistoryAgreement>(iType, pAgreement->GetFirst().GetText(), pAgreement->GetSecond().GetText(),
                                                       pAgreement->GetStartDate());
    // Only a start record is linked to the living agreement; an end record has just the copied
    // type, countries and start date.
    if (!bEnd)
        pRecord->SetLive(pAgreement);
    AddHistoryEntry(new CDiplomaticHistoryEntry(bEnd, pRecord), GetGameDate());
}

void CDiplomacy::WriteMembers(CPersistentWriter& writer) const
{
    // Writing in list order lets a loaded game, which appends as it reads, get the same order
    // back.
    for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : _lRelations)
    {
        if (!pAgreement->IsCancelled())
            writer.WriteObject(pAgreement->GetType(), *pAgreement);
    }
    // Not saving it would lose every diplomatic record of the game with the save.
    if (_history.HasChildren())
        writer.WriteObject(_KEYWORD_HISTORY_, _history);
}

void CDiplomacy::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_HISTORY_)
    {
        reader.ReadObject(_history);
        return;
    }
    std::shared_ptr<CDiplomaticAgreement> pAgreement = MakeAgreement(iKey);
    if (pAgreement == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown tag in saved diplomacy <" << reader.GetKey().GetText() << ">"
                                                    << std::endl;
        // Without skipping the value, the reader would take its contents for the next keys.
        reader.SkipValue();
        return;
    }
    // The block is read before Activate, which links the agreement into the relation records of
    // countries known only after reading. No history entry is made here, as the saved history is
    // read under its own key.
    reader.ReadObject(*pAgreement);
    _lRelations.AddTail(pAgreement);
    pAgreement->Activate();
}
