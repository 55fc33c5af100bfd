/*
 * Fills a native type from its script block, one HandleToken call per key, and supplies the shared
 * null type that stands in where there is none. Graphics and unit names are resolved to pointers
 * while the block is read, so both of those databases must be loaded first; a type added to them
 * later is not picked up.
 */
#include "database/nativetype.h"

#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/graphicalculturetype.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <ostream>

CNativeType::CNativeType(const CString& sTag, int iId)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _sName(GetDatabaseText(sTag, __FILE__, __LINE__)), _iId(iId),
      _pGraphicalCulture(GetNullGraphicalCultureType()), _pUnitType(GetNullUnitType())
{
}

CNativeType::~CNativeType() = default;

void CNativeType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CString& sValue = reader.GetValue().GetText();
    switch (iKey)
    {
    case _KEYWORD_GRAPHICS_:
        // Unit graphics and uprisings use the fields without a test: keep the null object.
        if (const CGraphicalCultureType* pType = GetGraphicalCultureTypeDatabase()->Find(sValue))
            _pGraphicalCulture = pType;
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "unknown graphics '" << sValue << "' of native type "
                                                        << _sTag << " in file " << reader.GetFileName() << std::endl;
        break;
    case _KEYWORD_UNIT_:
        if (const CUnitType* pType = GetUnitTypeDatabase()->Find(sValue))
            _pUnitType = pType;
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "unknown unit '" << sValue << "' of native type " << _sTag
                                                        << " in file " << reader.GetFileName() << std::endl;
        break;
    // The ids are only converted and appended here, so a second provinces block adds to the first.
    // Their range is checked in CNativeTypeDatabase::Load, which knows the size of the map.
    case _KEYWORD_PROVINCES_:
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            std::vector<CString> asIds;
            ReadNameBlock(reader, asIds);
            for (const CString& sId : asIds)
                _provinces.AddTail(sId.ToInt());
        }
        else
            reader.SkipValue();
        break;
    // An unknown key is passed over without a log line.
    default:
        reader.SkipValue();
        break;
    }
}

bool CNativeType::IsValid() const
{
    return true;
}

CNullNativeType::CNullNativeType() : CNativeType("noNativeType", 0) {}

bool CNullNativeType::IsValid() const
{
    return false;
}

CNativeType* GetNullNativeType()
{
    // Made once and not deleted here, so the pointer stays good across database loads and
    // releases; the database lists it at index 0 but leaves it out when it deletes its types.
    static CNullNativeType* s_pNull = new CNullNativeType;
    return s_pNull;
}
