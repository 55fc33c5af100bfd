/*
 * Holds what one technology level grants and reads it from the level's block. HandleToken stores
 * the plain values and passes other keys to ReadOtherKey, which matches the combat keys first and
 * then looks for a building or government of that tag; each enable creates a unit type. MergeLevel
 * folds another level into this one, which gathers what several levels allow, and GetDescription
 * words a level's gains against a current state. The building and government flags are indexed by
 * database ids, so those databases must be loaded before keys that name their entries are read.
 */
#include "database/technologylevel.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/exception.h"
#include "foundation/keywordregistry.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/text.h"
#include "foundation/textlexer.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

#include <cstdio>
#include <ostream>

namespace
{
    // The position in this table and in SHOCK_KEYS is the category index of _afFire and _afShock,
    // so both must keep one order: infantry 0, cavalry 1, artillery 2, big ship 3, light ship 4,
    // galley 5, transport 6.
    constexpr std::uint32_t FIRE_KEYS[CTechnologyLevel::CATEGORY_COUNT] = {
        _KEYWORD_INFANTRY_FIRE_, _KEYWORD_CAVALRY_FIRE_, _KEYWORD_ARTILLERY_FIRE_, _KEYWORD_BIGSHIP_FIRE_,
        _KEYWORD_LIGHTSHIP_FIRE_, _KEYWORD_GALLEY_FIRE_, _KEYWORD_TRANSPORT_FIRE_};
    constexpr std::uint32_t SHOCK_KEYS[CTechnologyLevel::CATEGORY_COUNT] = {
        _KEYWORD_INFANTRY_SHOCK_, _KEYWORD_CAVALRY_SHOCK_, _KEYWORD_ARTILLERY_SHOCK_, _KEYWORD_BIGSHIP_SHOCK_,
        _KEYWORD_LIGHTSHIP_SHOCK_, _KEYWORD_GALLEY_SHOCK_, _KEYWORD_TRANSPORT_SHOCK_};

    CString Localise(const CText& text)
    {
        return text.GetString(GetQevSettings().GetLanguage());
    }

    // A line of the description whose VALUE is the difference in percent, as a nested text.
    CString IncreaseText(const char* pKey, CFixedPoint fLevel, CFixedPoint fCurrent)
    {
        char acNumber[32];
        // The sign is forced and no decimals are shown: 0.15 against 0.10 gives 0.05, times 100 is
        // 5, printed as +5%.
        std::snprintf(acNumber, sizeof acNumber, "%+.f%%", (fLevel - fCurrent).ToDouble() * 100.0);
        CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
        text.SetArgument("VALUE", CTextRequest(__FILE__, __LINE__).GetText(acNumber));
        return Localise(text);
    }

    CString WhichText(const char* pKey, const CString& sWhich)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
        text.SetArgument("WHICH", sWhich);
        return Localise(text);
    }
}

CTechnologyLevel::CTechnologyLevel(int iId) : _iId(iId)
{
    // ResetValues only clears flags that exist; on a new level there are none, and SizeFlags then
    // creates them as false.
    ResetValues();
    SizeFlags();
}

CTechnologyLevel::~CTechnologyLevel() = default;

void CTechnologyLevel::ResetValues()
{
    _iAverageYear = 1;
    _iAllowedIdeas = 0;
    _fTradeEfficiency = 0;
    _fProductionEfficiency = 0;
    _fLandMorale = 0;
    _fNavalMorale = 0;
    _bMonopoly = false;
    _bMerchants = false;
    _iSpriteLevel = 1;
    _bBlockade = false;
    _bReducedNavalAttrition = false;
    for (int i = 0; i < CATEGORY_COUNT; ++i)
    {
        _afFire[i] = 0;
        _afShock[i] = 0;
    }
    _unitTypes.Clear();
    // Assigning at the present size clears the flags but keeps their number. The id is not reset
    // either, since it belongs to the level and not to its contents.
    _abBuildings.assign(_abBuildings.size(), false);
    _abGovernments.assign(_abGovernments.size(), false);
}

// Growing keeps the flags already set and adds false ones. A level made before the buildings were
// loaded has too few flags, so this is called again before flags are set or merged.
void CTechnologyLevel::SizeFlags()
{
    _abBuildings.resize(static_cast<std::size_t>(GetBuildingDatabase()->GetCount()), false);
    _abGovernments.resize(static_cast<std::size_t>(GetGovernmentDatabase()->GetCount()), false);
}

// Takes the better of both sides for each value, so merging the same level twice changes nothing.
// A trade efficiency of 0.10 merged with 0.05 stays 0.10; it does not become 0.15. The id and the
// average year stay those of this object.
void CTechnologyLevel::MergeLevel(const CTechnologyLevel& level)
{
    SizeFlags();
    for (std::size_t i = 0; i < _abBuildings.size(); ++i)
    {
        if (level.EnablesBuildingId(static_cast<int>(i)))
            _abBuildings[i] = true;
    }
    for (std::size_t i = 0; i < _abGovernments.size(); ++i)
    {
        if (level.EnablesGovernmentId(static_cast<int>(i)))
            _abGovernments[i] = true;
    }
    if (level._iAllowedIdeas > _iAllowedIdeas)
        _iAllowedIdeas = level._iAllowedIdeas;
    if (level._fTradeEfficiency > _fTradeEfficiency)
        _fTradeEfficiency = level._fTradeEfficiency;
    if (level._fProductionEfficiency > _fProductionEfficiency)
        _fProductionEfficiency = level._fProductionEfficiency;
    _bMonopoly = _bMonopoly || level._bMonopoly;
    _bMerchants = _bMerchants || level._bMerchants;
    _bBlockade = _bBlockade || level._bBlockade;
    _bReducedNavalAttrition = _bReducedNavalAttrition || level._bReducedNavalAttrition;
    if (level._fLandMorale > _fLandMorale)
        _fLandMorale = level._fLandMorale;
    if (level._fNavalMorale > _fNavalMorale)
        _fNavalMorale = level._fNavalMorale;
    if (level._iSpriteLevel > _iSpriteLevel)
        _iSpriteLevel = level._iSpriteLevel;
    for (int i = 0; i < CATEGORY_COUNT; ++i)
    {
        if (level._afFire[i] > _afFire[i])
            _afFire[i] = level._afFire[i];
        if (level._afShock[i] > _afShock[i])
            _afShock[i] = level._afShock[i];
    }
    for (CUnitType* pType : level._unitTypes)
    {
        // Keeps a type already taken in an earlier merge from being listed twice.
        if (!_unitTypes.Find(pType))
            _unitTypes.AddTail(pType);
    }
}

void CTechnologyLevel::WriteMembers(CPersistentWriter&) const {}

void CTechnologyLevel::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CToken& value = reader.GetValue();
    switch (iKey)
    {
    // The id is checked, not stored: a level made as number 3 whose block says id = 5 is logged
    // and stays 3.
    case _KEYWORD_ID_:
        if (value.GetText().ToInt() != _iId)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Mismatch in technology id's " << std::endl;
        break;
    case _KEYWORD_AVERAGE_YEAR_:
        _iAverageYear = value.GetText().ToInt();
        break;
    case _KEYWORD_ALLOWED_IDEAS_:
        _iAllowedIdeas = value.GetText().ToInt();
        break;
    case _KEYWORD_SPRITE_LEVEL_:
        _iSpriteLevel = value.GetText().ToInt();
        break;
    case _KEYWORD_TRADE_EFFICIENCY_:
        reader.ReadFixedPoint(_fTradeEfficiency);
        break;
    case _KEYWORD_PRODUCTION_EFFICIENCY_:
        reader.ReadFixedPoint(_fProductionEfficiency);
        break;
    case _KEYWORD_LAND_MORALE_:
        reader.ReadFixedPoint(_fLandMorale);
        break;
    case _KEYWORD_NAVAL_MORALE_:
        reader.ReadFixedPoint(_fNavalMorale);
        break;
    case _KEYWORD_MONOPOLY_:
        _bMonopoly = IsYesValue(reader);
        break;
    case _KEYWORD_MERCHANTS_:
        _bMerchants = IsYesValue(reader);
        break;
    case _KEYWORD_BLOCKADE_:
        _bBlockade = IsYesValue(reader);
        break;
    case _KEYWORD_REDUCED_NAVAL_ATTRITION_:
        _bReducedNavalAttrition = IsYesValue(reader);
        break;
    // Can occur many times in a level: each one adds a unit type, where a repeated plain key
    // replaces the earlier value.
    case _KEYWORD_ENABLE_:
        ReadUnitType(reader);
        break;
    default:
        ReadOtherKey(reader, iKey);
        break;
    }
}

void CTechnologyLevel::ReadOtherKey(CPersistentReader& reader, std::uint32_t iKey)
{
    for (int i = 0; i < CATEGORY_COUNT; ++i)
    {
        // ReadFixedPoint has dealt with the value of a combat key, so these branches return before
        // the SkipValue at the end.
        if (iKey == FIRE_KEYS[i])
        {
            reader.ReadFixedPoint(_afFire[i]);
            return;
        }
        if (iKey == SHOCK_KEYS[i])
        {
            reader.ReadFixedPoint(_afShock[i]);
            return;
        }
    }
    // Any other key names a building or a government the level enables.
    const CString& sKey = reader.GetKey().GetText();
    if (const CBuilding* pBuilding = GetBuildingDatabase()->Find(sKey))
    {
        SizeFlags();
        // Only a yes sets the flag; any other value leaves it as it is, so a later no does not
        // take back an earlier yes.
        if (IsYesValue(reader) && pBuilding->GetId() >= 0 && pBuilding->GetId() < static_cast<int>(_abBuildings.size()))
            _abBuildings[static_cast<std::size_t>(pBuilding->GetId())] = true;
    }
    else if (const CGovernment* pGovernment = GetGovernmentDatabase()->Find(sKey))
    {
        SizeFlags();
        if (IsYesValue(reader) && pGovernment->GetId() >= 0 &&
            pGovernment->GetId() < static_cast<int>(_abGovernments.size()))
            _abGovernments[static_cast<std::size_t>(pGovernment->GetId())] = true;
    }
    else
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "unknown technology command '" << sKey << "' in file " << reader.GetFileName() << std::endl;
    }
    reader.SkipValue();
}

// Makes a unit type from its own file and enables it at this level. The type is registered even
// when its name is refused or its file fails with a CFileException, with whatever was set up to
// then. The number is drawn first, so a failed unit still uses one: if the second of the first
// three units fails, the third is still number 3.
void CTechnologyLevel::ReadUnitType(CPersistentReader& reader)
{
    const CString sName = reader.GetValue().GetText();
    CUnitType* pType = new CUnitType(sName, GetTechnologyDatabase()->NextUnitTypeIndex());
    // The name becomes part of a path: it must stay a plain name inside common\units\.
    if (!IsNameInsideFolder(sName) || sName.Find('/') != CString::npos || sName.Find('\\') != CString::npos)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "unit name '" << sName << "' leaves the units folder in file " << reader.GetFileName() << std::endl;
    }
    else
    {
        const CString sPath = ResolveCommonFile("units\\" + sName + ".txt");
        try
        {
            CPersistentReader unitReader(new CTextLexer(sPath), sPath);
            unitReader.ReadObject(*pType);
        }
        catch (const CFileException& e)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << e.GetDescription() << std::endl;
        }
    }
    GetUnitTypeDatabase()->Add(pType);
    _unitTypes.AddTail(pType);
}

bool CTechnologyLevel::EnablesBuilding(const CBuilding* pBuilding) const
{
    return pBuilding && EnablesBuildingId(pBuilding->GetId());
}

// An id outside the flags, negative or beyond the last sizing, is answered with false. MergeLevel
// relies on this when the other level has fewer flags than this one.
bool CTechnologyLevel::EnablesBuildingId(int iId) const
{
    return iId >= 0 && iId < static_cast<int>(_abBuildings.size()) && _abBuildings[static_cast<std::size_t>(iId)];
}

bool CTechnologyLevel::EnablesGovernmentId(int iId) const
{
    return iId >= 0 && iId < static_cast<int>(_abGovernments.size()) && _abGovernments[static_cast<std::size_t>(iId)];
}

// Only the efficiencies and morales are compared with current, and only a rise is worded. Ideas,
// monopoly, merchants, blockade and attrition are listed whenever this level has them, even if
// current has them too. Fire, shock and sprite level do not appear.
CString CTechnologyLevel::GetDescription(const CTechnologyLevel& current, const CTechnologyGroup* pCountryGroup) const
{
    CString sResult;
    CTextRequest request(__FILE__, __LINE__);
    if (_iAllowedIdeas > 0)
        sResult += Localise(request.GetText("NEW_IDEA"));
    if (_bMonopoly)
        sResult += Localise(request.GetText("MAY_MONOPOLY"));
    if (_bMerchants)
        sResult += Localise(request.GetText("MAY_MERCHANTS"));
    if (_bBlockade)
        sResult += Localise(request.GetText("MAY_BLOCKADE"));
    if (_bReducedNavalAttrition)
        sResult += Localise(request.GetText("MAY_LOWER_N_ATTRITION"));
    if (_fTradeEfficiency > current._fTradeEfficiency)
        sResult += IncreaseText("TRADE_EFF", _fTradeEfficiency, current._fTradeEfficiency);
    if (_fProductionEfficiency > current._fProductionEfficiency)
        sResult += IncreaseText("PROD_EFF", _fProductionEfficiency, current._fProductionEfficiency);
    if (_fLandMorale > current._fLandMorale)
        sResult += IncreaseText("LAND_MORALE_INCREASED", _fLandMorale, current._fLandMorale);
    if (_fNavalMorale > current._fNavalMorale)
        sResult += IncreaseText("NAVAL_MORALE_INCREASED", _fNavalMorale, current._fNavalMorale);
    for (const CUnitType* pType : _unitTypes)
    {
        const CTechnologyGroup* pGroup = pType->GetTechGroup();
        // Units of another group are left out; those with the null group are listed for every
        // country.
        if (pGroup == GetNullTechnologyGroup() || pGroup == pCountryGroup)
            sResult += WhichText("ENABLES", pType->GetName());
    }
    for (std::size_t i = 0; i < _abBuildings.size(); ++i)
    {
        if (_abBuildings[i] && static_cast<int>(i) < GetBuildingDatabase()->GetCount())
            sResult += WhichText("NEW_BUILDING", GetBuildingDatabase()->Get(static_cast<int>(i))->GetName());
    }
    for (std::size_t i = 0; i < _abGovernments.size(); ++i)
    {
        if (_abGovernments[i] && static_cast<int>(i) < GetGovernmentDatabase()->GetCount())
            sResult += WhichText("NEW_GOVERNMENT", GetGovernmentDatabase()->Get(static_cast<int>(i))->GetName());
    }
    return sResult;
}

// Turns a category index back into the keyword's text, the reverse of the search in ReadOtherKey:
// 3 asks for the text of _KEYWORD_BIGSHIP_FIRE_. The index must be from 0 to CATEGORY_COUNT - 1;
// it is not checked.
const char* CTechnologyLevel::GetFireKey(int iCategory)
{
    return CKeywordRegistry::FindText(FIRE_KEYS[iCategory]);
}

const char* CTechnologyLevel::GetShockKey(int iCategory)
{
    return CKeywordRegistry::FindText(SHOCK_KEYS[iCategory]);
}
