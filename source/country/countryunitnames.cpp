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
#include <unordered_set>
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
        return CTextRequest(__FILE__, __LINE__).GetText(sKey);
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

    // The n-th name of the key, as formatting it gives. It is made from the installed
    // database's texts alone, so a name made once is made alike while no other database is
    // installed and no entry gains a variant; the names are made in the order of n, as the
    // first search for a free one tries them, so a missing key is added when it was before.
    const CString& NumberedName(const CString& sKey, bool bNavy, int n)
    {
        static std::uint32_t s_iGeneration = 0;
        static std::uint32_t s_iRevision = 0;
        static std::vector<CString> s_asNames[2];
        const CTextDatabase* pDatabase = GetTextDatabase();
        if (GetTextDatabaseGeneration() != s_iGeneration || pDatabase->GetRevision() != s_iRevision)
        {
            s_asNames[0].clear();
            s_asNames[1].clear();
            s_iGeneration = GetTextDatabaseGeneration();
        }
        std::vector<CString>& asNames = s_asNames[bNavy ? 1 : 0];
        while (static_cast<int>(asNames.size()) < n)
        {
            CText text = Text(sKey);
            SetNumber(text, static_cast<int>(asNames.size()) + 1);
            asNames.push_back(Format(text));
        }
        // Making it may have added the keys it lacked.
        s_iRevision = pDatabase->GetRevision();
        return asNames[static_cast<std::size_t>(n - 1)];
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
    // The names in use, gathered once rather than searched for every number.
    std::unordered_set<std::string> used;
    for (const CUnit* pUnit : _units)
        used.insert(pUnit->GetName().ToStdString());
    CString sFirst;
    for (int n = 1; n <= NAME_TRIES; ++n)
    {
        const CString& sName = NumberedName(sKey, bNavy, n);
        if (used.count(sName.ToStdString()) == 0)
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
