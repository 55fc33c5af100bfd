#include "database/unittype.h"

#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "foundation/keywordindex.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <algorithm>
#include <ostream>

namespace
{
    const char* const CATEGORY_KEYWORDS[CUnitType::_TYPE_COUNT_] = {
        "infantry", "cavalry", "artillery", "big_ship", "light_ship", "galley", "transport"};
    const char* const CATEGORY_TEXTS[CUnitType::_TYPE_COUNT_] = {
        "INFANTRY", "CAVALRY", "ARTILLERY", "BIG_SHIP", "LIGHT_SHIP", "GALLEY", "TRANSPORT"};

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
    if (_iCategory >= 0 && _iCategory < _TYPE_COUNT_)
        writer.WriteKeyword(AddKeyword("type"), AddKeyword(CATEGORY_KEYWORDS[_iCategory]));
    writer.WriteString(AddKeyword("technology_group"), _pTechGroup->GetTag());
    writer.WriteInt(AddKeyword("maneuver"), _iManeuver);
    writer.WriteInt(AddKeyword("offensive_morale"), _iOffensiveMorale);
    writer.WriteInt(AddKeyword("defensive_morale"), _iDefensiveMorale);
    writer.WriteInt(AddKeyword("offensive_fire"), _iOffensiveFire);
    writer.WriteInt(AddKeyword("defensive_fire"), _iDefensiveFire);
    writer.WriteInt(AddKeyword("offensive_shock"), _iOffensiveShock);
    writer.WriteInt(AddKeyword("defensive_shock"), _iDefensiveShock);
    writer.WriteInt(AddKeyword("hull_size"), _iHullSize);
    writer.WriteInt(AddKeyword("base_cannons"), _iBaseCannons);
    writer.WriteInt(AddKeyword("sail_speed"), _iSailSpeed);
}

void CUnitType::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    if (IsDatabaseKey(reader, "type"))
    {
        _iCategory = _TYPE_INFANTRY_;
        const CString& sValue = reader.GetValue().GetText();
        for (int i = 1; i < _TYPE_COUNT_; ++i)
        {
            if (sValue == CATEGORY_KEYWORDS[i])
                _iCategory = i;
        }
    }
    else if (IsDatabaseKey(reader, "technology_group"))
    {
        CString sTag;
        reader.ReadString(sTag);
        const CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sTag);
        if (!pGroup)
        {
            // The null group keeps every user's GetTechGroup safe to follow.
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "unknown technology_group '" << sTag << "' in file " << reader.GetFileName() << std::endl;
            pGroup = GetNullTechnologyGroup();
        }
        _pTechGroup = pGroup;
    }
    else if (IsDatabaseKey(reader, "maneuver"))
        _iManeuver = reader.GetValue().GetText().ToInt();
    else if (IsDatabaseKey(reader, "hull_size"))
        _iHullSize = reader.GetValue().GetText().ToInt();
    else if (IsDatabaseKey(reader, "base_cannons"))
        _iBaseCannons = reader.GetValue().GetText().ToInt();
    else if (IsDatabaseKey(reader, "sail_speed"))
        _iSailSpeed = reader.GetValue().GetText().ToInt();
    else if (IsDatabaseKey(reader, "offensive_morale"))
        _iOffensiveMorale = ReadCapped(reader);
    else if (IsDatabaseKey(reader, "defensive_morale"))
        _iDefensiveMorale = ReadCapped(reader);
    else if (IsDatabaseKey(reader, "offensive_fire"))
        _iOffensiveFire = ReadCapped(reader);
    else if (IsDatabaseKey(reader, "defensive_fire"))
        _iDefensiveFire = ReadCapped(reader);
    else if (IsDatabaseKey(reader, "offensive_shock"))
        _iOffensiveShock = ReadCapped(reader);
    else if (IsDatabaseKey(reader, "defensive_shock"))
        _iDefensiveShock = ReadCapped(reader);
    else
        reader.SkipValue();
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
    return GetDatabaseText(_sName + "DESCR", __FILE__, __LINE__);
}

bool CUnitType::IsValid() const
{
    return true;
}

const char* CUnitType::GetCategoryKeyword(int iCategory)
{
    return (iCategory >= 0 && iCategory < _TYPE_COUNT_) ? CATEGORY_KEYWORDS[iCategory] : "";
}

CNullUnitType::CNullUnitType() : CUnitType("---", 0) {}

bool CNullUnitType::IsValid() const
{
    return false;
}

CUnitType* GetNullUnitType()
{
    static CNullUnitType* s_pNull = new CNullUnitType;
    return s_pNull;
}
