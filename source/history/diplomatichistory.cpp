/*
 * Reads, writes and applies the diplomacy part of history. Load turns each agreement of a history
 * file into a start entry and, if it has an end date, an end entry sharing the same record.
 * HandleToken rebuilds entries from saved blocks, where the cancel flag tells an end from a start.
 * Apply then puts the entry's record into the world's diplomacy target or takes it out, depending
 * on the entry's kind and the direction of time.
 */
#include "history/diplomatichistory.h"

#include <ostream>

#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "history/diplomacyhistorytarget.h"
#include "history/historyagreement.h"
#include "history/historyworld.h"

CDiplomaticHistory::CDiplomaticHistory(bool bEnd) : _bEnd(bEnd) {}
CDiplomaticHistory::~CDiplomaticHistory() = default;

bool CDiplomaticHistory::IsAgreementKind(std::uint32_t iKey)
{
    return iKey == _KEYWORD_ALLIANCE_ || iKey == _KEYWORD_ROYAL_MARRIAGE_ || iKey == _KEYWORD_UNION_ || iKey == _KEYWORD_VASSAL_
           || iKey == _KEYWORD_CASUS_BELLI_;
}

std::uint32_t CDiplomaticHistory::GetType() const
{
    return _KEYWORD_DIPLOMACY_;
}

void CDiplomaticHistory::WriteMembers(CPersistentWriter& writer) const
{
    WriteBlockChildren(writer);
}

void CDiplomaticHistory::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (!IsAgreementKind(iKey))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown History Command ==>'" << reader.GetKey().GetText()
                                                    << "'<==  for diplomacy: " << reader.GetFileName() << std::endl;
        reader.SkipValue();
        return;
    }
    auto pAgreement = std::make_shared<CHistoryAgreement>(iKey);
    reader.ReadObject(*pAgreement);
    AddEntry(new CDiplomaticHistoryEntry(pAgreement->IsCancelled(), pAgreement));
}

CDiplomaticHistoryBlock::CDiplomaticHistoryBlock() = default;
CDiplomaticHistoryBlock::~CDiplomaticHistoryBlock() = default;

void CDiplomaticHistoryBlock::WriteMembers(CPersistentWriter& writer) const
{
    WriteRootChildren(writer);
}

void CDiplomaticHistoryBlock::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (IsDateKey(reader.GetKey().GetText()))
    {
        const CDate date(reader.GetKey().GetText());
        CDiplomaticHistory* pBlock = new CDiplomaticHistory(false);
        reader.ReadObject(*pBlock);
        // AddEntry stamps the child with this root's own date, so that date must be set first. The
        // stamp also runs down to the entries just read into the block, which got their dates from
        // the block before it had its own.
        SetDate(date);
        AddEntry(pBlock);
        return;
    }
    CDiplomaticHistory::HandleToken(reader, iKey);
}

void CDiplomaticHistoryBlock::Load(CPersistentReader& reader)
{
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
        {
            // A key without "=" has been consumed alone; a stray brace is stepped over.
            if (!reader.AtEnd() && reader.AtBlockEnd())
                reader.NextToken();
            continue;
        }
        const std::uint32_t iKey = reader.GetKey().GetKind();
        if (!IsAgreementKind(iKey))
        {
            reader.SkipValue();
            continue;
        }
        auto pAgreement = std::make_shared<CHistoryAgreement>(iKey);
        reader.ReadObject(*pAgreement);

        CDiplomaticHistoryEntry* pStart = new CDiplomaticHistoryEntry(false, pAgreement);
        // On a root, SetDate changes only its own date and leaves earlier entries alone. AddEntry
        // copies that date to the new entry and files it in date order, so the agreements may
        // stand in any order in the file.
        SetDate(pAgreement->GetStartDate());
        AddEntry(pStart);
        // A year of 1 or less means no end date, and then only the start entry is made.
        if (pAgreement->GetEndDate().GetYear() > 1)
        {
            CDiplomaticHistoryEntry* pEnd = new CDiplomaticHistoryEntry(true, pAgreement);
            SetDate(pAgreement->GetEndDate());
            AddEntry(pEnd);
        }
    }
}

CDiplomaticHistoryEntry::CDiplomaticHistoryEntry(bool bEnd, const std::shared_ptr<CHistoryAgreement>& pAgreement)
    : CDiplomaticHistory(bEnd), _pAgreement(pAgreement)
{
}

CDiplomaticHistoryEntry::~CDiplomaticHistoryEntry() = default;

std::uint32_t CDiplomaticHistoryEntry::GetType() const
{
    return _pAgreement != nullptr ? _pAgreement->GetType() : _KEYWORD_DIPLOMACY_;
}

void CDiplomaticHistoryEntry::Write(CPersistentWriter& writer) const
{
    if (_pAgreement == nullptr)
        return;
    // The end entry writes the agreement as cancelled.
    writer.WriteKey(_pAgreement->GetType());
    writer.BeginBlock();
    // An end entry writes cancel = yes in place of the start date, and that flag makes HandleToken
    // build an end entry again on reading.
    _pAgreement->WriteMembers(writer, IsEnd() || _pAgreement->IsCancelled());
    writer.EndBlock();
}

void CDiplomaticHistoryEntry::ClaimMarks(const CChangeWatch& watch) const
{
    CDiplomaticHistory::ClaimMarks(watch);
    if (_pAgreement != nullptr)
        _pAgreement->ClaimMark(watch);
}

void CDiplomaticHistoryEntry::Apply(bool bForward)
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    CDiplomacyHistoryTarget* pDiplomacy = pWorld != nullptr ? pWorld->GetDiplomacy() : nullptr;
    if (pDiplomacy == nullptr || _pAgreement == nullptr)
        return;
    // Forward, a start adds (true != false) and an end removes (true != true). Backward, an end
    // adds its record back (false != true) and a start removes it (false != false).
    if (bForward != IsEnd())
        pDiplomacy->AddRelation(_pAgreement);
    else
        pDiplomacy->RemoveRelation(_pAgreement);
}
