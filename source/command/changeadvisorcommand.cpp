#include "command/changeadvisorcommand.h"

#include "command/commandfields.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    // The advisor leaves the court for the pool; the placeholder of an empty slot is nobody's
    // to wait there.
    // The court's advisor leaves for the pool (the placeholder for nowhere) and the other
    // takes his place at the end, the country's values made once for both (the pool plays
    // no part in them).
    void ReplaceByPool(CCountry& country, CAdvisor* pLeaving, CAdvisor* pNew)
    {
        country.ReplaceAdvisor(pLeaving, pNew);
        if (pLeaving != GetNullAdvisor())
            GetGameState().GetAdvisorPool().AddAdvisor(pLeaving);
    }
}

CChangeAdvisorCommand::CChangeAdvisorCommand() : CCountryOrderCommand(_TYPE_), _iIndex(0) {}

CChangeAdvisorCommand::CChangeAdvisorCommand(const CCountryTag& country, CAdvisor* pAdvisor, std::int32_t iIndex)
    : CCountryOrderCommand(_TYPE_, country), _iIndex(iIndex),
      _advisor(pAdvisor, pAdvisor != nullptr ? pAdvisor->GetId() : CId())
{
}

void CChangeAdvisorCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_INDEX_, _iIndex);
    if (_advisor.Get() != nullptr)
        writer.WriteId(_KEYWORD_ADVISOR_, _advisor.GetId());
}

void CChangeAdvisorCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_INDEX_:
        reader.ReadInt(_iIndex);
        break;
    case _KEYWORD_ADVISOR_:
        _advisor.SetId(ReadReference(reader));
        break;
    default:
        CCountryOrderCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeAdvisorCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    if (pCountry == nullptr || _iIndex < 0)
        return;
    const std::size_t iSlot = static_cast<std::size_t>(_iIndex);
    CAdvisor* pAdvisor = _advisor.Get();
    if (pAdvisor == nullptr)
    {
        if (iSlot >= pCountry->GetAdvisors().size() || pCountry->GetAdvisors()[iSlot] == GetNullAdvisor())
            return;
        ReplaceByPool(*pCountry, pCountry->GetAdvisors()[iSlot], GetNullAdvisor());
        return;
    }
    pAdvisor->UpdateModifiers();
    GetGameState().GetAdvisorPool().RemoveAdvisor(pAdvisor);
    if (iSlot < pCountry->GetAdvisors().size())
        ReplaceByPool(*pCountry, pCountry->GetAdvisors()[iSlot], pAdvisor);
    else
        pCountry->AddAdvisor(pAdvisor);
    // A computer-led country hires for free.
    if (!GetGameState().IsComputerControlled(GetCountry()))
        pCountry->Spend(CCountryLedger::_EXPENSE_ADVISOR_HIRE_, pAdvisor->GetHireCost(GetCountry(), GetGameDate()));
}

std::uint32_t CChangeAdvisorCommand::GetType() const { return _TYPE_; }

CCommand* CChangeAdvisorCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeAdvisorCommand::ClonesAsCopy() const { return true; }

bool CChangeAdvisorCommand::ReadsBackUnchanged() const
{
    // An advisor who is gone is not written, and the copy read back names none.
    return TagReadsBackUnchanged(GetCountry()) && (_advisor.GetId().IsNull() || _advisor.Get() != nullptr);
}

bool CChangeAdvisorCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    if (pCountry == nullptr || _iIndex < 0)
        return false;
    const CAdvisor* pAdvisor = _advisor.Get();
    if (pAdvisor == nullptr)
        return true;
    if (!GetGameState().GetAdvisorPool().IsInPool(pAdvisor))
        return false;
    return static_cast<std::size_t>(_iIndex) < pCountry->GetAdvisors().size() || pCountry->CanHireAdvisor();
}
