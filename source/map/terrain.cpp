/*
 * Fills one terrain type from its block in a data file and looks up its localised name.
 * HandleToken takes one key at a time and stores its value, handing the colour and object blocks
 * to ReadColors and ReadObjects. Each branch has to consume its whole value, or the next key would
 * be read from the wrong place.
 */
#include "map/terrain.h"

#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "map/integerblock.h"

// These values stand for keys the file leaves out. The movement cost then stays 0, as the lower
// limit in HandleToken applies only to a value read.
CTerrain::CTerrain(const CString& sTag)
    : _sTag(sTag), _fMovementCost(0), _fAltitude(0.0f), _bWater(false), _bTextured(true), _iDefender(0),
      _bInlandSea(false)
{
}

CTerrain::~CTerrain() = default;

CString CTerrain::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

void CTerrain::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COLOR_:
        ReadColors(reader);
        break;
    case _KEYWORD_MOVEMENT_COST_:
        reader.ReadFixedPoint(_fMovementCost);
        // Raw 10 is 0.01. Zero, a negative cost or 0.005 is raised to it and logged, and loading
        // goes on.
        if (_fMovementCost < CFixedPoint::FromRaw(10))
        {
            _fMovementCost = CFixedPoint::FromRaw(10);
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "WARNING: Terrain with movement_cost < 0.01 " << std::endl;
        }
        break;
    case _KEYWORD_ALTITUDE_:
        reader.ReadFloat(_fAltitude);
        break;
    case _KEYWORD_DEFENDER_:
        reader.ReadInt(_iDefender);
        break;
    case _KEYWORD_TREE_:
        reader.ReadString(_sTree);
        break;
    case _KEYWORD_IS_WATER_:
        reader.ReadBool(_bWater);
        break;
    case _KEYWORD_HAS_TEXTURE_:
        reader.ReadBool(_bTextured);
        break;
    case _KEYWORD_INLAND_SEA_:
        reader.ReadBool(_bInlandSea);
        break;
    case _KEYWORD_OBJECTS_:
        ReadObjects(reader);
        break;
    default:
        // An unknown key is passed over together with its value.
        reader.SkipValue();
        break;
    }
}

// Valid indices are appended in file order, duplicates included: 12 300 40 adds 12 and 40.
void CTerrain::ReadColors(CPersistentReader& reader)
{
    std::vector<std::int32_t> aIndices;
    ReadIntegerBlock(reader, aIndices);
    for (std::int32_t iIndex : aIndices)
    {
        // The colour table has 256 entries; an index beyond it would address nothing.
        if (iIndex < 0 || iIndex > 255)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Terrain <" << _sTag.CStr() << "> lists color index (" << iIndex << ") outside 0..255 in file "
                << reader.GetFileName().CStr() << "; ignored." << std::endl;
            continue;
        }
        _aColors.push_back(iIndex);
    }
}

// Each plain entry becomes a name and a number, so palm = 0.5 is stored as "palm" with 0.5. A
// value that is not a block adds nothing.
void CTerrain::ReadObjects(CPersistentReader& reader)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        return;
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
            continue;
        SObject object{reader.GetKey().GetText(), 0.0f};
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.SkipValue();
            continue;
        }
        object._fValue = static_cast<float>(reader.GetValue().ToDouble());
        _aObjects.push_back(object);
    }
    // Steps past the closing brace at which the loop stopped.
    reader.NextToken();
}
