// The names of new armies, navies, regiments and ships, and the distances from the capital. A name is chosen by comparing texts
// with the names in use, so the texts are made in one fixed language on every machine: the
// choice, and the draws that go with it, never depend on the language a player picked.
#include "country/country.h"

#include "country/numberwords.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "foundation/text.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "foundation/textrequest.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
    const int RANDOM_NAMES = 14;
    // A text that does not change with its number would be tried for ever: after this many
    // tries the first text gets a plain number appended.
    const int NAME_TRIES = 200;
    const int MAX_SHIP_NAME_DRAWS = 10;

    const CTextForm& NameForm()
    {
        static const CTextForm s_form(CTextForm::_LANGUAGE_ENGLISH_, 0, 0, 0);
        return s_form;
    }

    CText Text(const CString& sKey)
    {
        // Made once: its source file's name is longer than a short text keeps in place.
        static const CTextRequest s_request(__FILE__, __LINE__);
        return s_request.GetText(sKey);
    }

    CString Format(const CText& text)
    {
        return text.GetString(NameForm());
    }

    // "NUM" and "ORDER" of the number n.
    void SetNumber(CText& text, int n)
    {
        text.SetArgument("NUM", Text(CString(n)));
        text.SetArgument("ORDER", Text(GetOrdinalSuffixKey(n)));
    }

    // The first of "text 2", "text 3", ... that is free; one more candidate than names in use,
    // so one of them is.
    template <typename TUsed>
    CString NumberedFallback(const CString& sText, int iNamesInUse, TUsed isUsed)
    {
        CString sName;
        for (int k = 2; k <= iNamesInUse + 2; ++k)
        {
            sName = sText + " " + CString(k);
            if (!isUsed(sName))
                break;
        }
        return sName;
    }

    // The numbered names of armies or navies made so far, with the first number of each text.
    struct SNumberedNames
    {
        std::vector<CString> _asNames;                  // the n-th at n - 1
        std::vector<int> _aiFirst;                      // the first number of the same text
        std::unordered_map<std::string, int> _first;    // a text's first number
    };

    SNumberedNames s_aNumbered[2];
    std::uint32_t s_iNumberedGeneration = 0;
    std::uint32_t s_iNumberedRevision = 0;

    // The names made so far, all forgotten when another database is installed or an entry
    // gained a variant.
    SNumberedNames& CheckNumberedNames(bool bNavy)
    {
        const CTextDatabase* pDatabase = GetTextDatabase();
        if (GetTextDatabaseGeneration() != s_iNumberedGeneration || pDatabase->GetRevision() != s_iNumberedRevision)
        {
            s_aNumbered[0] = SNumberedNames();
            s_aNumbered[1] = SNumberedNames();
            s_iNumberedGeneration = GetTextDatabaseGeneration();
        }
        return s_aNumbered[bNavy ? 1 : 0];
    }

    // The n-th name of the key, as formatting it gives. It is made from the installed
    // database's texts alone, so a name made once is made alike while no other database is
    // installed and no entry gains a variant; the names are made in the order of n, as the
    // first search for a free one tries them, so a missing key is added when it was before.
    const CString& NumberedName(const CString& sKey, bool bNavy, int n)
    {
        SNumberedNames& names = CheckNumberedNames(bNavy);
        while (static_cast<int>(names._asNames.size()) < n)
        {
            const int iNumber = static_cast<int>(names._asNames.size()) + 1;
            CText text = Text(sKey);
            SetNumber(text, iNumber);
            names._asNames.push_back(Format(text));
            names._aiFirst.push_back(names._first.emplace(names._asNames.back().ToStdString(), iNumber).first->second);
        }
        // Making it may have added the keys it lacked.
        s_iNumberedRevision = GetTextDatabase()->GetRevision();
        return names._asNames[static_cast<std::size_t>(n - 1)];
    }

    bool IsLandCategory(int iCategory)
    {
        return iCategory >= 0 && iCategory <= 2;
    }
}

bool CCountry::IsUnitNameUsed(const CString& sName) const
{
    return std::any_of(_units.begin(), _units.end(), [&sName](const CUnit* pUnit) { return pUnit->GetName() == sName; });
}

bool CCountry::IsSubUnitNameUsed(const CString& sName, bool bArmies) const
{
    for (const CUnit* pUnit : _units)
    {
        if (pUnit->IsArmy() != bArmies)
            continue;
        for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            if (pSubUnit->GetName() == sName)
                return true;
        }
    }
    return false;
}

bool CCountry::IsRegimentNameUsed(const CString& sName) const
{
    return IsSubUnitNameUsed(sName, true);
}

bool CCountry::IsShipNameUsed(const CString& sName) const
{
    return IsSubUnitNameUsed(sName, false);
}

int CCountry::CountSubUnits() const
{
    int iCount = 0;
    for (const CUnit* pUnit : _units)
        iCount += pUnit->GetNumSubUnits();
    return iCount;
}

CString CCountry::GetArmyName(bool bNavy) const
{
    const CString sKey = bNavy ? "NAVY_NAME" : "ARMY_NAME";
    // Which of the names made so far the units bear, by the first number of each text; a name
    // made during the search is asked of the units themselves.
    const SNumberedNames& names = CheckNumberedNames(bNavy);
    const int iMade = static_cast<int>(names._asNames.size());
    std::vector<char> abUsed(static_cast<std::size_t>(iMade) + 1, 0);
    for (const CUnit* pUnit : _units)
    {
        const auto it = names._first.find(pUnit->GetName().ToStdString());
        if (it != names._first.end())
            abUsed[static_cast<std::size_t>(it->second)] = 1;
    }
    CString sFirst;
    for (int n = 1; n <= NAME_TRIES; ++n)
    {
        const CString& sName = NumberedName(sKey, bNavy, n);
        const bool bUsed = n <= iMade ? abUsed[static_cast<std::size_t>(names._aiFirst[static_cast<std::size_t>(n - 1)])] != 0
                                      : IsUnitNameUsed(sName);
        if (!bUsed)
            return sName;
        if (n == 1)
            sFirst = sName;
    }
    return NumberedFallback(sFirst, _units.GetCount(), [this](const CString& s) { return IsUnitNameUsed(s); });
}

CString CCountry::GetSubUnitName(const CUnitType* pType, const CProvince& home, bool bMercenary) const
{
    const int iCategory = pType != nullptr ? pType->GetCategory() : 0;
    if (IsLandCategory(iCategory))
    {
        const CCountry* pOwner = PeekCountry(home.GetOwnerTag());
        CString sFirst;
        for (int n = 1; n <= NAME_TRIES; ++n)
        {
            CText text = Text(bMercenary ? "MERCENARY_NAME" : "REGIMENT_NAME");
            SetNumber(text, n);
            if (bMercenary)
            {
                if (pOwner != nullptr && !pOwner->GetLeaderNames().empty())
                {
                    const std::vector<CString*>& apNames = pOwner->GetLeaderNames();
                    text.SetArgument("LEADER", Text(*apNames[static_cast<std::size_t>(GetRandom(RANDOM_NAMES)) % apNames.size()]));
                }
                text.SetArgument("TYPE", Text(iCategory == 2 ? "MERC_GUNS" : (iCategory == 1 ? "MERC_CAV" : "MERC_INF")));
            }
            else
            {
                text.SetArgument("HOME", home.GetName());
            }
            const CString sName = Format(text);
            // A missing text never changes with the number.
            if (sName == "REGIMENT_NAME" || sName.IsEmpty() || sName == "aa")
                return sName;
            if (!IsRegimentNameUsed(sName))
                return sName;
            if (n == 1)
                sFirst = sName;
        }
        return NumberedFallback(sFirst, CountSubUnits(), [this](const CString& s) { return IsRegimentNameUsed(s); });
    }

    const int iNames = static_cast<int>(_apShipNames.size());
    for (int i = 0; i < std::min(MAX_SHIP_NAME_DRAWS, iNames); ++i)
    {
        const CString& sName = *_apShipNames[static_cast<std::size_t>(GetRandom(RANDOM_NAMES) % iNames)];
        if (!IsShipNameUsed(sName))
            return sName;
    }
    for (const CString* pName : _apShipNames)
    {
        if (!IsShipNameUsed(*pName))
            return *pName;
    }
    for (int iProvince : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iProvince);
        if (pProvince != nullptr && !IsShipNameUsed(pProvince->GetName()))
            return pProvince->GetName();
    }
    return pType != nullptr ? pType->GetCategoryName() : CString();
}

// ---- distances from the capital

namespace
{
    const CFixedPoint UNREACHABLE(2000);

    const CProvince* GroupPort(const CProvince& province)
    {
        const CProvinceGroup* pGroup = province.GetProvinceGroup();
        const CProvince* pPort = pGroup != nullptr ? CProvince::FindProvince(pGroup->GetMainProvince()) : nullptr;
        return pPort != nullptr && pPort->HasPort() ? pPort : nullptr;
    }
}

CFixedPoint CCountry::GetDistanceToProvince(const CProvince& target) const
{
    const CProvince* pCapital = GetCapitalProvince();
    const CMapLogic* pMap = GetMapLogic();
    if (pCapital == nullptr || pMap == nullptr)
        return UNREACHABLE;
    const bool bSameGroup = pCapital->GetProvinceGroup() != nullptr && pCapital->GetProvinceGroup() == target.GetProvinceGroup();
    const bool bSameContinent = pCapital->GetContinent() != nullptr && pCapital->GetContinent() == target.GetContinent();
    if (bSameGroup || bSameContinent)
        return pMap->GetDistance(pCapital->GetId(), target.GetId());
    const CProvince* pStart = pCapital->HasPort() ? pCapital : GroupPort(*pCapital);
    if (pStart == nullptr)
        return UNREACHABLE;
    const CCountryTag& owner = target.GetOwnerTag();
    if (owner.GetIndex() != 0 && !owner.IsXXX())
    {
        const CProvince* pGoal = GroupPort(target);
        return pGoal != nullptr ? pMap->GetNavalDistance(pStart->GetId(), pGoal->GetId()) : UNREACHABLE;
    }
    if (target.HasPort())
        return pMap->GetNavalDistance(pStart->GetId(), target.GetId());
    const CProvinceTemplate* pTemplate = target.GetTemplate();
    const std::int32_t iNeighbours = pTemplate != nullptr ? pTemplate->GetAdjacencyCount() : 0;
    for (std::int32_t i = 0; i < iNeighbours; ++i)
    {
        const CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetNeighbour(i));
        if (pNeighbour == nullptr || pNeighbour->GetOwnerTag().GetIndex() != _tag.GetIndex())
            continue;
        if (const CProvince* pGoal = GroupPort(*pNeighbour))
            return pMap->GetNavalDistance(pStart->GetId(), pGoal->GetId());
    }
    return UNREACHABLE;
}

CFixedPoint CCountry::GetDistanceToCountry(const CCountryTag& tag) const
{
    const CCountry* pOther = PeekCountry(tag);
    const CProvince* pOtherCapital = pOther != nullptr ? pOther->GetCapitalProvince() : nullptr;
    if (pOtherCapital == nullptr)
        return UNREACHABLE;
    const CProvince* pCapital = GetCapitalProvince();
    const CProvinceGroup* pGroup = pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
    if (pGroup != nullptr && pGroup->GetLinkCount(pOtherCapital->GetProvinceGroup()) > 0)
    {
        if (const CMapLogic* pMap = GetMapLogic())
            return pMap->GetDistance(pCapital->GetId(), pOtherCapital->GetId());
    }
    return GetDistanceToProvince(*pOtherCapital);
}
