/*
 * Carries a country and a government through the save stream and applies the change when executed.
 * Execute works in a fixed order: royal marriages end first, then the government is set and
 * stability paid, then the next policy change is moved and the country's values are rebuilt, and
 * last the news is posted. The government pointer belongs to the government database.
 */
#include "command/changefogcommand.h"

#include "command/commandfields.h"
#include "command/commandmessages.h"
#include "command/policychange.h"
#include "country/country.h"
#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"

namespace
{
    // An entry that is found but not valid counts as none, so a government read from a stream is
    // either null or was valid when read. The constructor makes no such test.
    CGovernment* FindGovernment(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        CGovernment* pGovernment = GetGovernmentDatabase()->Find(sName);
        return pGovernment != nullptr && pGovernment->IsValid() ? pGovernment : nullptr;
    }
}

CChangeFogCommand::CChangeFogCommand() : CCountryOrderCommand(_TYPE_), _pGovernment(nullptr) {}

CChangeFogCommand::CChangeFogCommand(const CCountryTag& country, CGovernment* pGovernment)
    : CCountryOrderCommand(_TYPE_, country), _pGovernment(pGovernment)
{
}

void CChangeFogCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    // The key is written even without a government, unlike a field that is left out when unset.
    writer.WriteString(_KEYWORD_GOVERNMENT_, _pGovernment != nullptr ? _pGovernment->GetTag() : CString());
}

void CChangeFogCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_GOVERNMENT_)
        _pGovernment = FindGovernment(reader);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CChangeFogCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    if (pCountry == nullptr || _pGovernment == nullptr)
        return;
    const CCountryTag& tag = GetCountry();
    const CGovernment* pOld = pCountry->GetGovernment();
    // Only the step into a republican name ends marriages: republic to republic skips this, and a
    // country without a government counts as not republican.
    if ((pOld == nullptr || !pOld->HasRepublicanName()) && _pGovernment->HasRepublicanName())
    {
        CCountryDatabase* pCountries = GetCountryDatabase();
        for (int i = 0; i < pCountries->GetCount(); ++i)
        {
            const CCountry* pOther = pCountries->Get(i);
            if (i == tag.GetIndex() || pOther == nullptr)
                continue;
            if (const CRelation* pRelation = pOther->GetRelation(tag.GetIndex()))
            {
                // The shared pointer keeps the agreement alive while EndAgreement works on the raw
                // pointer, even if the relation drops its own hold.
                if (std::shared_ptr<CDiplomaticAgreement> pMarriage = pRelation->GetRoyalMarriage())
                    GetGameState().GetDiplomacy().EndAgreement(pMarriage.get(), false);
            }
        }
    }
    // A conversion value of 2 costs 4 stability; 0.25 gives 0.5, which is raised to 1. Without an
    // old government the value is 0, so the cost is again 1.
    CFixedPoint fCost = CFixedPoint(2) * (pOld != nullptr ? pOld->GetConversionValue(_pGovernment) : CFixedPoint(0));
    if (fCost < CFixedPoint(1))
        fCost = CFixedPoint(1);
    pCountry->SetGovernment(_pGovernment, true);
    pCountry->ChangeStability(-CFixedPoint(fCost.ToInt()));
    MoveNextPolicyChange(*pCountry);
    // The rebuilds come after the new government and stability are in place, so that they work
    // from the new state.
    pCountry->UpdateModifiers();
    pCountry->UpdateMaxManpower();

    CList<CMessageValue> values = pCountry->GetMessageValues();
    values.AddTail(CMessageValue("MESSENGER", GetMessageText(CString("MESSAGE_HEAD_CHAN"))));
    values.AddTail(CMessageValue("FOG", _pGovernment->GetName()));
    values.AddTail(CMessageValue("COUNTRY", tag.GetName()));
    PostCountryNews("NEWFOGWE", "NEWFOGOTHER", values, tag, false);
}

std::uint32_t CChangeFogCommand::GetType() const { return _TYPE_; }

CCommand* CChangeFogCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeFogCommand::IsValid() { return FindCountry() != nullptr && _pGovernment != nullptr; }
