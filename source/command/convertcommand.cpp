/*
 * Changes a country's religion and applies the consequences: stability, relations, alliances,
 * messages and control of the papacy. Execute works in a fixed order, with SetReligion last,
 * because the earlier steps compare other countries with the religion being left and ask whether
 * it had a papacy. The religion travels by its tag and is found again in the database when read.
 */
#include "command/convertcommand.h"

#include "command/commandfields.h"
#include "command/commandmessages.h"
#include "country/cardinal.h"
#include "country/country.h"
#include "country/diplomaticagreement.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"

namespace
{
    // Null when there is no database, the name is unknown or the religion found is not valid;
    // Execute and IsValid both stop on null.
    CReligion* FindReligion(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        const CReligionDatabase* pDatabase = GetReligionDatabase();
        CReligion* pReligion = pDatabase != nullptr ? pDatabase->Find(sName) : nullptr;
        return pReligion != nullptr && pReligion->IsValid() ? pReligion : nullptr;
    }

    const CFixedPoint RELATION_SHIFT(200);
}

CConvertCommand::CConvertCommand() : CCountryOrderCommand(_TYPE_), _pReligion(nullptr) {}

CConvertCommand::CConvertCommand(const CCountryTag& country, CReligion* pReligion)
    : CCountryOrderCommand(_TYPE_, country), _pReligion(pReligion)
{
}

void CConvertCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_RELIGION_, _pReligion != nullptr ? _pReligion->GetTag() : CString());
}

void CConvertCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_RELIGION_)
        _pReligion = FindReligion(reader);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CConvertCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    // The country and both religions are tested before the first change, so an order that stops
    // here has changed nothing.
    if (pCountry == nullptr || _pReligion == nullptr || pCountry->GetReligion() == nullptr)
        return;
    const CCountryTag& tag = GetCountry();
    const CReligion* pOld = pCountry->GetReligion();
    pCountry->ChangeStability(CFixedPoint(-5));

    CGameState& state = GetGameState();
    CCountryDatabase* pCountries = GetCountryDatabase();
    // A country of the new religion shifts its relation by +200, one of the old by -200, and
    // others keep theirs; alliances with the converter end whatever the religion.
    for (int i = 0; i < pCountries->GetCount(); ++i)
    {
        CCountry* pOther = pCountries->Get(i);
        if (pOther == nullptr)
            continue;
        // The converter is one of the countries: it still holds the old religion here.
        if (pOther->GetReligion() == _pReligion)
            pOther->ChangeRelation(tag, RELATION_SHIFT);
        else if (pOther->GetReligion() == pOld)
            pOther->ChangeRelation(tag, -RELATION_SHIFT);
        if (const CRelation* pRelation = pOther->GetRelation(tag.GetIndex()))
        {
            // The local shared_ptr keeps the agreement alive during EndAgreement, even if the
            // relation lets go of it.
            if (std::shared_ptr<CDiplomaticAgreement> pAlliance = pRelation->GetAlliance())
                state.GetDiplomacy().EndAgreement(pAlliance.get(), false);
        }
    }

    CList<CMessageValue> values;
    values.AddTail(CMessageValue("COUNTRY", tag.GetName()));
    values.AddTail(CMessageValue("RELIGION", _pReligion->GetName()));
    if (IsLocalPlayer(tag))
        PostCommandMessage("WECONVERT", values, tag, nullptr, CCountryTag(), false);
    else if (state.GetPlayerTag().NamesCountry())
    {
        const CCountry* pPlayer = PeekCountry(state.GetPlayerTag());
        const CReligion* pPlayerReligion = pPlayer != nullptr ? pPlayer->GetReligion() : nullptr;
        // A player of the old religion gets CONVERTBAD, one of the new CONVERTGOOD; another
        // religion, or none at all, gives CONVERTNEUTRAL.
        const char* pReaction =
            pPlayerReligion == pOld ? "CONVERTBAD" : (pPlayerReligion == _pReligion ? "CONVERTGOOD" : "CONVERTNEUTRAL");
        values.AddTail(CMessageValue("REACTION", GetMessageText(CString(pReaction))));
        if (LocalPlayerKnowsCapitalOf(tag))
            PostCommandMessage("OTHERCONVERT", values, tag, nullptr, CCountryTag(), false);
    }

    // Only a move from a religion with a papacy to one without costs the country its cardinals;
    // they pass to PAP.
    if (!_pReligion->HasPapacy() && pOld->HasPapacy())
    {
        CPapacy& papacy = state.GetPapacy();
        const CCountryTag pope = pCountries->FindTag("PAP");
        for (CCardinal* pCardinal : papacy.GetCardinals())
        {
            if (pCardinal->GetController().GetIndex() == tag.GetIndex())
                pCardinal->SetController(pope);
        }
        // This follows the loop, so the controller is updated with the cardinals already
        // reassigned.
        if (papacy.GetController().GetIndex() == tag.GetIndex())
            papacy.UpdateController();
    }
    pCountry->SetReligion(_pReligion, true);
}

std::uint32_t CConvertCommand::GetType() const { return _TYPE_; }

CCommand* CConvertCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CConvertCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    // CanConvertTo is asked last, once the pointers are known to be set.
    return pCountry != nullptr && _pReligion != nullptr && pCountry->GetReligion() != nullptr &&
           pCountry->CanConvertTo(_pReligion);
}
