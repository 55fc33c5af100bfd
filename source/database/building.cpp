/*
 * Reads one building type from its script block, describes its effects as text and answers
 * questions about it. References pass through two phases: HandleToken stores other buildings and
 * goods as names, and the two Resolve methods turn them into pointers once the databases they
 * search are filled. Until then the pointer lists are empty.
 */
#include "database/building.h"

#include "database/buildingdatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

namespace
{
    constexpr int ECONOMY_MANUFACTORY_INCOME = 18;

    // Looks the names up in the shared building database, so that must be the one being loaded,
    // with its types already in its map. Clearing the names makes a second call add nothing.
    void AddResolved(CList<CBuilding*>& list, std::vector<CString>& asNames, CBuilding* pSelf)
    {
        for (const CString& sName : asNames)
        {
            CBuilding* pFound = GetBuildingDatabase()->Find(sName);
            if (pFound && pFound != pSelf)
                list.AddTail(pFound);
        }
        asNames.clear();
    }
}

// These defaults stand for whatever the block leaves out: no cost, no time and no restrictions.
CBuilding::CBuilding(const CString& sTag, int iId)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _iId(iId), _fCost(0), _iTime(0), _bCapitalOnly(false),
      _bPortOnly(false), _fAiValue(0.0f), _bManufactory(false), _iCount(0), _bNeedsConfirm(false)
{
}

CBuilding::~CBuilding() = default;

void CBuilding::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COST_:
        reader.ReadFixedPoint(_fCost);
        break;
    case _KEYWORD_TIME_:
        _iTime = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_CAPITAL_:
        // The capital, port and onmap flags only ever switch on: "yes" followed by "no" in one
        // block leaves true.
        _bCapitalOnly = _bCapitalOnly || IsYesValue(reader);
        break;
    case _KEYWORD_PORT_:
        _bPortOnly = _bPortOnly || IsYesValue(reader);
        break;
    case _KEYWORD_ONMAP_:
        _bManufactory = _bManufactory || IsYesValue(reader);
        break;
    case _KEYWORD_CONFIRM_:
        reader.ReadBool(_bNeedsConfirm);
        break;
    case _KEYWORD_PREREQUISITES_:
        ReadNameBlock(reader, _asPrerequisiteNames);
        break;
    case _KEYWORD_NOT_IF_X_EXISTS_:
        ReadNameBlock(reader, _asExclusionNames);
        break;
    case _KEYWORD_MANUFACTORY_:
        ReadNameBlock(reader, _asGoodsNames);
        break;
    default:
        // Keys not handled above are left to the modifier holder, which is how a building gets its
        // modifiers.
        CModifierHolder::HandleToken(reader, iKey);
        break;
    }
}

CString CBuilding::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CBuilding::GetDesc() const
{
    return GetDatabaseText(_sTag + "_short", __FILE__, __LINE__);
}

CString CBuilding::GetEffectText() const
{
    CString sResult;
    if (_bManufactory)
    {
        const CString sValue(GetDefines()->GetEconomy(ECONOMY_MANUFACTORY_INCOME));
        CTextRequest request(__FILE__, __LINE__);
        // With no goods resolved the general income line is used. This also holds for a
        // manufactory whose goods names are still waiting for ResolveManufactoryGoods.
        if (_manufactoryGoods.IsEmpty())
        {
            CText text = request.GetText("MANU_INCOME");
            text.SetArgument("VALUE", sValue);
            sResult += text.GetString(GetQevSettings().GetLanguage());
        }
        else
        {
            CString sGoods;
            const int iCount = _manufactoryGoods.GetCount();
            int i = 0;
            for (const CTradeGoods* pGoods : _manufactoryGoods)
            {
                if (i > 0)
                {
                    // Three goods A, B and C give "A, B or C": the comma goes before B at i = 1,
                    // and the localised "OR" before C at i = 2. Two goods get only the "OR", one
                    // good gets no separator.
                    if (i == iCount - 1)
                        sGoods += CString(" ") + GetDatabaseText("OR", __FILE__, __LINE__) + " ";
                    else
                        sGoods += ", ";
                }
                // The hex escape ends at Y and W because they are not hex digits; a letter from A
                // to F there would be taken into the escape.
                sGoods += CString("\xA7Y") + pGoods->GetName() + "\xA7W";
                ++i;
            }
            CText text = request.GetText("MANU_INCOME_D");
            text.SetArgument("VALUE", sValue);
            text.SetArgument("GOODS", sGoods);
            sResult += text.GetString(GetQevSettings().GetLanguage());
        }
        sResult += "\n";
    }
    sResult += CModifierHolder::GetEffectText();
    return sResult;
}

bool CBuilding::IsValid() const
{
    return true;
}

// False for a manufactory with no goods listed, although its effect text then names no
// restriction. The cast is needed because the list stores non-const pointers.
bool CBuilding::ProducesGoods(const CTradeGoods* pGoods) const
{
    return _manufactoryGoods.Find(const_cast<CTradeGoods*>(pGoods)) != nullptr;
}

bool CBuilding::IsFort() const
{
    const int iKind = FindModifierKindIndex(_KEYWORD_FORT_LEVEL_);
    // A negative index means there is no such modifier kind, and it must not reach GetModifier.
    // The comparison is strict: raw 20 is 0.02, so a level of exactly 0.02 is not a fort, while
    // raw 21 is.
    return iKind >= 0 && GetModifier(iKind) > CFixedPoint::FromRaw(20);
}

void CBuilding::UpdateAiValue(CFixedPoint fProvinceValue)
{
    _fAiValue = static_cast<float>(fProvinceValue.ToDouble());
}

// Call after the whole building file is read, because a type may name one that stands later in it.
void CBuilding::ResolveRequirements()
{
    AddResolved(_prerequisites, _asPrerequisiteNames, this);
    AddResolved(_exclusions, _asExclusionNames, this);
}

void CBuilding::ResolveManufactoryGoods()
{
    for (const CString& sName : _asGoodsNames)
    {
        if (CTradeGoods* pGoods = GetTradeGoodsDatabase()->Find(sName))
            _manufactoryGoods.AddTail(pGoods);
    }
    _asGoodsNames.clear();
}

CNullBuilding::CNullBuilding() : CBuilding("nobuilding", 0) {}

bool CNullBuilding::IsValid() const
{
    return false;
}

CBuilding* GetNullBuilding()
{
    // Made once and not deleted by the building database, so the pointer stays usable across
    // releases and reloads.
    static CNullBuilding* s_pNull = new CNullBuilding;
    return s_pNull;
}
