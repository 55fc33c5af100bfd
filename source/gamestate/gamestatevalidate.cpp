// The consistency check of the world the in-game screen is about to show: one "Error" line
// per contradiction found. It reports and repairs nothing, except that it refreshes every
// existing country's accepted cultures.
#include "gamestate/gamestate.h"

#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/culture.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "foundation/logstream.h"
#include "province/province.h"

#include <ostream>

namespace
{

    // Rebels, natives and pirates have no government, culture or religion of their own.
    bool IsSpecialCountry(const CCountryTag& tag)
    {
        return tag.IsRebels() || tag.IsPirates() || tag.IsNatives();
    }

    // A null pointer and an object that reports itself invalid both count as missing; the null
    // test comes first, so IsValid is never called through null.
    template <typename TObject>
    bool IsValidObject(const TObject* pObject)
    {
        return pObject != nullptr && pObject->IsValid();
    }

    // The caller passes its own __LINE__, so the log points at the check that failed and not at
    // this helper.
    CLogStream ErrorLine(int iLine)
    {
        return CLogStream("gamestate", iLine, _LOG_ERROR_);
    }
}

// Walks the provinces first, then the countries with their relations. No finding ends the walk, so
// one run lists them all.
void CGameState::Validate()
{
    const CString sDate = GetDate().ToString();

    for (int i = 0; i < GetProvinceCount(); ++i)
    {
        const CProvince* pProvince = GetProvince(i);
        if (pProvince == nullptr)
            continue;
        const CCountryTag& owner = pProvince->GetOwnerTag();
        const CCountryTag& controller = pProvince->GetControllerTag();
        if (controller.GetIndex() != owner.GetIndex())
        {
            const int iController = controller.GetIndex();
            // The index is held against the country count before the lookup, so a tag with a
            // negative or too large index gives null.
            const CCountry* pController =
                iController >= 0 && iController < GetCountryCount() ? GetCountry(iController) : nullptr;
            // A controller without a country object counts as not at war. With owner 5 and
            // controller 9, country 9 at war with 5 passes silently; at peace, or with controller
            // index -1, the line is written.
            if (pController == nullptr || !pController->IsAtWarWith(owner))
                ErrorLine(__LINE__) << sDate << " : Inconsistency in owner/controller for #" << pProvince->GetId()
                                    << " (" << pProvince->GetName() << " )   (Owner = " << owner.GetText()
                                    << " ) (Controller = " << controller.GetText() << " ) when not at war."
                                    << std::endl;
        }
        // The tag is tested first because a province whose owner tag names no country has nobody
        // who could have discovered it.
        if (owner.NamesCountry() && !pProvince->IsDiscoveredBy(owner))
            ErrorLine(__LINE__) << sDate << " : " << pProvince->GetId() << " (" << pProvince->GetName()
                                << " ) is not discovered by their owner " << owner.GetText() << std::endl;
    }

    // Slot 0 is left out here and in the relation loop below.
    for (int i = 1; i < GetCountryCount(); ++i)
    {
        CCountry* pCountry = GetCountry(i);
        if (pCountry == nullptr)
            continue;
        const CString sTag = pCountry->GetTag().GetText();
        // These four checks also cover countries that do not exist at the moment, since the Exists
        // test comes after them.
        if (!IsSpecialCountry(pCountry->GetTag()))
        {
            if (!IsValidObject(pCountry->GetPrimaryCulture()))
                ErrorLine(__LINE__) << sDate << " " << sTag << " has no primary culture specified." << std::endl;
            if (!IsValidObject(pCountry->GetGovernment()))
                ErrorLine(__LINE__) << sDate << " " << sTag << " has no government type specified." << std::endl;
            if (!IsValidObject(pCountry->GetTechnologyGroup()))
                ErrorLine(__LINE__) << sDate << " " << sTag << " has no technology group specified." << std::endl;
            if (!IsValidObject(pCountry->GetReligion()))
                ErrorLine(__LINE__) << sDate << " " << sTag << " has no religion specified." << std::endl;
        }
        if (!pCountry->Exists())
            continue;
        pCountry->UpdateAcceptedCultures(true);
        // A country without a ruler holds the placeholder ruler.
        if (!pCountry->GetMonarch()->IsValid())
            ErrorLine(__LINE__) << sDate << " " << sTag << " lacks a ruler." << std::endl;
        // A pair of existing countries is met from both sides, 3 and 7 as i=3, j=7 and again as
        // i=7, j=3, so a contradiction held in both relations is written twice.
        for (int j = 1; j < GetCountryCount(); ++j)
        {
            const CRelation* pRelation = pCountry->GetRelation(j);
            if (pRelation == nullptr)
                continue;
            const CCountry* pOther = GetCountry(j);
            // The relation's own target tag names the other side when slot j holds no country.
            const CString sOther = pOther != nullptr ? pOther->GetTag().GetText() : pRelation->GetTargetTag().GetText();
            if (pRelation->IsAtWar())
            {
                if (pRelation->HasAlliance())
                    ErrorLine(__LINE__) << sDate << " " << sTag << " and " << sOther
                                        << " has an alliance when at WAR." << std::endl;
                // A union hides the subject agreement, so a relation gets one of these two lines
                // at most; the alliance line above is independent.
                if (pRelation->IsUnion())
                    ErrorLine(__LINE__) << sDate << " " << sTag << " and " << sOther << " has a union when at WAR."
                                        << std::endl;
                else if (pRelation->HasSubjectAgreement())
                    ErrorLine(__LINE__) << sDate << " " << sTag << " and " << sOther
                                        << " has a vassal-relationship when at WAR." << std::endl;
            }
            // Tested in peace as well. A union at war without an alliance gives this line and the
            // union line above.
            if (pRelation->IsUnion() && !pRelation->HasAlliance())
                ErrorLine(__LINE__) << sDate << " " << sTag << " and " << sOther
                                    << " is set to be in a union, but lacks a military alliance." << std::endl;
        }
    }
}
