/*
 * Reads a unit type from its script block, writes it back under the same keys and supplies its
 * texts. HandleToken takes one key at a time and changes only the field that key names, so a key
 * missing from the file leaves the constructor's default. The category is a number that indexes
 * two parallel tables, one with the script words and one with the text keys. The null type at the
 * end stands in where there is no real one and differs by answering false to IsValid.
 */
#include "database/unittype.h"

#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <algorithm>
#include <ostream>

namespace
{
    // Both tables are indexed by ECategory, so their order must follow the enum: index 3 is
    // "big_ship" here and "BIG_SHIP" below.
    const char* const CATEGORY_KEYWORDS[CUnitType::_TYPE_COUNT_] = {
        "infantry", "cavalry", "artillery", "big_ship", "light_ship", "galley", "transport"};
    const char* const CATEGORY_TEXTS[CUnitType::_TYPE_COUNT_] = {
        "INFANTRY", "CAVALRY", "ARTILLERY", "BIG_SHIP", "LIGHT_SHIP", "GALLEY", "TRANSPORT"};

    // Limits a value from above only: 15 reads as 11, 7 stays 7, and a negative number passes
    // unchanged.
    int ReadCapped(CPersistentReader& reader)
    {
        return std::min(reader.GetValue().GetText().ToInt(), 11);
    }
}

CUnitType::CUnitType(const CString& sName, int iIndex)
    : _sName(sName), _iCategory(_TYPE_INFANTRY_), _pTechGroup(GetNullTechnologyGroup()), _iManeuver(0),
      _iOffensiveMorale(0), _iDefensiveMorale(0), _iOffensiveFire(0), _iDefensiveFire(0), _iOffensiveShock(0),
      _iDefensiveShock(0), _iHullSize(0), _iBaseCannons(0), _iSailSpeed(0), _iIndex(iIndex)
{
}

CUnitType::~CUnitType() = default;

void CUnitType::WriteMembers(CPersistentWriter& writer) const
{
    // The range test guards the table lookup; a category outside 0..6 is left out of the output.
    if (_iCategory >= 0 && _iCategory < _TYPE_COUNT_)
        writer.WriteKeyword(_KEYWORD_TYPE_, AddKeyword(CATEGORY_KEYWORDS[_iCategory]));
    // The pointer needs no null test: it starts on the null group, and HandleToken puts that group
    // in place of a failed lookup.
    writer.WriteString(_KEYWORD_TECHNOLOGY_GROUP_, _pTechGroup->GetTag());
    writer.WriteInt(_KEYWORD_MANEUVER_, _iManeuver);
    writer.WriteInt(_KEYWORD_OFFENSIVE_MORALE_, _iOffensiveMorale);
    writer.WriteInt(_KEYWORD_DEFENSIVE_MORALE_, _iDefensiveMorale);
    writer.WriteInt(_KEYWORD_OFFENSIVE_FIRE_, _iOffensiveFire);
    writer.WriteInt(_KEYWORD_DEFENSIVE_FIRE_, _iDefensiveFire);
    writer.WriteInt(_KEYWORD_OFFENSIVE_SHOCK_, _iOffensiveShock);
    writer.WriteInt(_KEYWORD_DEFENSIVE_SHOCK_, _iDefensiveShock);
    writer.WriteInt(_KEYWORD_HULL_SIZE_, _iHullSize);
    writer.WriteInt(_KEYWORD_BASE_CANNONS_, _iBaseCannons);
    writer.WriteInt(_KEYWORD_SAIL_SPEED_, _iSailSpeed);
}

void CUnitType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TYPE_:
    {
        // Infantry is set first and the loop starts at 1, so "infantry" and any unknown word both
        // end as 0, while "galley" ends as 5. A second type key starts over instead of keeping the
        // earlier category.
        _iCategory = _TYPE_INFANTRY_;
        const CString& sValue = reader.GetValue().GetText();
        for (int i = 1; i < _TYPE_COUNT_; ++i)
        {
            if (sValue == CATEGORY_KEYWORDS[i])
                _iCategory = i;
        }
        break;
    }
    case _KEYWORD_TECHNOLOGY_GROUP_:
    {
        CString sTag;
        reader.ReadString(sTag);
        // The groups must be in the technology database before a unit is read, or a correct tag is
        // logged as unknown too.
        const CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sTag);
        if (!pGroup)
        {
            // The null group keeps every user's GetTechGroup safe to follow.
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "unknown technology_group '" << sTag << "' in file " << reader.GetFileName() << std::endl;
            pGroup = GetNullTechnologyGroup();
        }
        _pTechGroup = pGroup;
        break;
    }
    case _KEYWORD_MANEUVER_:
        _iManeuver = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_HULL_SIZE_:
        _iHullSize = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_BASE_CANNONS_:
        _iBaseCannons = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_SAIL_SPEED_:
        _iSailSpeed = reader.GetValue().GetText().ToInt();
        break;
    // The six combat values from here on go through ReadCapped; the maneuver and ship values above
    // are taken as written.
    case _KEYWORD_OFFENSIVE_MORALE_:
        _iOffensiveMorale = ReadCapped(reader);
        break;
    case _KEYWORD_DEFENSIVE_MORALE_:
        _iDefensiveMorale = ReadCapped(reader);
        break;
    case _KEYWORD_OFFENSIVE_FIRE_:
        _iOffensiveFire = ReadCapped(reader);
        break;
    case _KEYWORD_DEFENSIVE_FIRE_:
        _iDefensiveFire = ReadCapped(reader);
        break;
    case _KEYWORD_OFFENSIVE_SHOCK_:
        _iOffensiveShock = ReadCapped(reader);
        break;
    case _KEYWORD_DEFENSIVE_SHOCK_:
        _iDefensiveShock = ReadCapped(reader);
        break;
    default:
        // An unknown key has its value passed over, so it changes no field.
        reader.SkipValue();
        break;
    }
}

CString CUnitType::GetName() const
{
    return GetDatabaseText(_sName, __FILE__, __LINE__);
}

CString CUnitType::GetCategoryName() const
{
    const int iCategory = (_iCategory >= 0 && _iCategory < _TYPE_COUNT_) ? _iCategory : 0;
    return GetDatabaseText(CATEGORY_TEXTS[iCategory], __FILE__, __LINE__);
}

CString CUnitType::GetDescription() const
{
    // The suffix is joined without a separator: a type named "galley_a" looks up "galley_aDESCR".
    return GetDatabaseText(_sName + "DESCR", __FILE__, __LINE__);
}

bool CUnitType::IsValid() const
{
    return true;
}

const char* CUnitType::GetCategoryKeyword(int iCategory)
{
    // Outside the range the answer is an empty string, not null, so a caller can use it as text
    // directly.
    return (iCategory >= 0 && iCategory < _TYPE_COUNT_) ? CATEGORY_KEYWORDS[iCategory] : "";
}

CNullUnitType::CNullUnitType() : CUnitType("---", 0) {}

bool CNullUnitType::IsValid() const
{
    return false;
}

CUnitType* GetNullUnitType()
{
    // The object is not deleted, so pointers to it still hold while exit handlers run.
    static CNullUnitType* s_pNull = new CNullUnitType;
    return s_pNull;
}
