/*
 * Builds a continent from its tag and fills its province ids through the shared integer block
 * reader.
 */
#include "map/continent.h"

#include "database/databasetext.h"
#include "map/integerblock.h"

CContinent::CContinent(const CString& sTag) : _sTag(sTag), _sName(GetDatabaseText(sTag, __FILE__, __LINE__)) {}

CContinent::~CContinent() = default;

void CContinent::Read(CPersistentReader& reader)
{
    ReadIntegersToBlockEnd(reader, _aProvinces);
}
