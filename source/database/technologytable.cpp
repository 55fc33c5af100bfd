/*
 * Builds a ladder of levels from successive technology blocks and owns them until it is destroyed.
 * Level ids follow reading order, so the order of the blocks in the data decides which level comes
 * after which.
 */
#include "database/technologytable.h"

#include "database/databasekey.h"
#include "database/databaseload.h"
#include "database/databasetext.h"
#include "database/technologylevel.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

// Both modifier kinds stay at -1 until SetModifierKinds is called.
CTechnologyTable::CTechnologyTable(const CString& sTag, int iId)
    : _sTag(sTag), _iId(iId), _iKeyword(AddKeyword(sTag)), _iInvestmentKind(-1), _iCostModifierKind(-1)
{
}

CTechnologyTable::~CTechnologyTable()
{
    for (CTechnologyLevel* pLevel : _apLevels)
        delete pLevel;
}

void CTechnologyTable::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_TECHNOLOGY_)
    {
        reader.SkipValue();
        return;
    }
    // The count before the push is the new level's id, which keeps id and index equal: the first
    // block becomes level 0.
    CTechnologyLevel* pLevel = new CTechnologyLevel(GetLevelCount());
    ReadDatabaseBlock(reader, *pLevel);
    _apLevels.push_back(pLevel);
}

CString CTechnologyTable::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CTechnologyTable::GetShortName() const
{
    return GetDatabaseText(_sTag + "_short", __FILE__, __LINE__);
}

int CTechnologyTable::ClampLevel(int iLevel) const
{
    // The upper limit goes first: for a table without levels it gives -1, which the next line
    // lifts to 0.
    if (iLevel >= GetLevelCount())
        iLevel = GetLevelCount() - 1;
    return iLevel < 0 ? 0 : iLevel;
}

void CTechnologyTable::SetModifierKinds(int iInvestmentKind, int iCostModifierKind)
{
    _iInvestmentKind = iInvestmentKind;
    _iCostModifierKind = iCostModifierKind;
}

void CTechnologyTable::SizeLevelFlags()
{
    for (CTechnologyLevel* pLevel : _apLevels)
        pLevel->SizeFlags();
}
