/*
 * Reads the technology tables, groups and year price, and keeps them for lookup by id or tag. Load
 * starts from an empty state, sends each top-level block to its own reader and closes the list of
 * modifier kinds; for a table kept in its own file it records just the path. LoadLevels later
 * walks those paths and has each table read its levels, whose unit types draw their numbers from
 * this object. Ids equal positions in the lists, so tables, files and groups must be appended in
 * step. One global instance is made on demand.
 */
#include "database/technologydatabase.h"

#include "database/databasekey.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "database/technologygroup.h"
#include "database/technologytable.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/exception.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CTechnologyDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseTechnologyDatabase();
    }

    // AddKeyword gives the built key a keyword number, so the kind carries both its text and that
    // number.
    CModifierKind* MakeTableKind(int iIndex, const CString& sKey, bool bPercent, bool bPositiveIsGood)
    {
        return new CModifierKind(AddKeyword(sKey), iIndex, CModifierKind::_COMBINE_ADDITIVE_, sKey, bPercent,
                                 bPositiveIsGood);
    }
}

CTechnologyDatabase::CTechnologyDatabase() : _iNextUnitTypeIndex(1) {}

CTechnologyDatabase::~CTechnologyDatabase()
{
    Clear();
}

void CTechnologyDatabase::Clear()
{
    _tableMap.Clear();
    _groupMap.Clear();
    for (CTechnologyTable* pTable : _apTables)
        delete pTable;
    for (CTechnologyGroup* pGroup : _apGroups)
    {
        // The null group is shared by the whole program and outlives the database; deleting it
        // here would leave GetNullTechnologyGroup with a dead pointer.
        if (pGroup != GetNullTechnologyGroup())
            delete pGroup;
    }
    _apTables.clear();
    _apGroups.clear();
    _asTableFiles.clear();
    // Back to the default, so that a file without a cost does not inherit the price of the last
    // load.
    _fYearCost = DEFAULT_YEAR_COST;
}

void CTechnologyDatabase::Load(CPersistentReader& reader)
{
    Clear();
    // A new load enables its unit types afresh.
    ReleaseUnitTypeDatabase();
    _iNextUnitTypeIndex = 1;
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
            continue;
        // The shape of the value counts as much as the key: tables and groups need a block, cost a
        // plain value. A cost given as a block therefore ends in the log line and is skipped.
        const std::uint32_t iKey = reader.GetKey().GetKind();
        if (iKey == _KEYWORD_TABLES_ && reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            ReadTables(reader);
        else if (iKey == _KEYWORD_GROUPS_ && reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            ReadGroups(reader);
        else if (iKey == _KEYWORD_COST_ && !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            ReadYearCost(reader);
        else
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Unknown top object <" << reader.GetKey().GetText() << "> in technology database." << std::endl;
            reader.SkipValue();
        }
    }
    SetModifierKindsComplete();
    Dump();
}

void CTechnologyDatabase::ReadTables(CPersistentReader& reader)
{
    int iCounter = 0;
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
            continue;
        const CString sTag = reader.GetKey().GetText();
        CTechnologyTable* pTable = new CTechnologyTable(sTag, iCounter++);
        _tableMap.Insert(pTable);
        _apTables.push_back(pTable);
        // An empty path for each table, inline or not, keeps this list aligned with _apTables;
        // LoadLevels skips the empty ones.
        _asTableFiles.emplace_back();
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(*pTable);
        else
        {
            const CString sName = reader.GetValue().GetText();
            if (IsNameInsideFolder(sName))
                _asTableFiles.back() = ResolveCommonFile(sName);
            else
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "technology table file '" << sName
                                                            << "' leaves the common folder; table " << sTag
                                                            << " has no levels" << std::endl;
            }
        }
        // The count is read again for each table. With 40 kinds in the list, a table army gets 40
        // for army_investment and 41 for army_cost_modifier, and the next table starts at 42. The
        // table learns its two indices only when both kinds were accepted.
        const int n = GetModifierKindCount();
        CModifierKind* pInvestment = MakeTableKind(n, sTag + "_investment", false, true);
        CModifierKind* pCost = MakeTableKind(n + 1, sTag + "_cost_modifier", true, false);
        // A refused kind is deleted by the list; the second is ours to delete when the first fails.
        if (!AddModifierKind(pInvestment))
            delete pCost;
        else if (AddModifierKind(pCost))
            pTable->SetModifierKinds(n, n + 1);
    }
    reader.NextToken();
}

void CTechnologyDatabase::ReadGroups(CPersistentReader& reader)
{
    CTechnologyGroup* pNull = GetNullTechnologyGroup();
    _apGroups.push_back(pNull);
    _groupMap.Insert(pNull);
    // Counts accepted groups, so a refused one leaves no gap: with the second of three refused,
    // the others get ids 1 and 2, the same as their positions behind the null group.
    int iCounter = 1;
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
            continue;
        const CString sTag = reader.GetKey().GetText();
        CFixedPoint fModifier;
        reader.ReadFixedPoint(fModifier);
        if (fModifier <= CFixedPoint(0))
        {
            // Research costs divide by the modifier.
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "technology group " << sTag << " refused: modifier "
                                                        << fModifier.ToDouble() << " is not above 0" << std::endl;
            continue;
        }
        CTechnologyGroup* pGroup = new CTechnologyGroup(sTag, iCounter++, fModifier);
        _apGroups.push_back(pGroup);
        _groupMap.Insert(pGroup);
    }
    reader.NextToken();
}

void CTechnologyDatabase::ReadYearCost(CPersistentReader& reader)
{
    CFixedPoint fCost;
    reader.ReadFixedPoint(fCost);
    if (fCost <= CFixedPoint(0))
    {
        // A level that costs nothing would be bought every month.
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "technology cost " << fCost.ToDouble() << " refused: it is not above 0"
                                                    << std::endl;
        // The price already held stays, which is 250 unless an earlier cost line set another.
        return;
    }
    _fYearCost = static_cast<float>(fCost.ToDouble());
}

void CTechnologyDatabase::LoadLevels()
{
    for (std::size_t i = 0; i < _apTables.size(); ++i)
    {
        const CString& sPath = _asTableFiles[i];
        if (sPath.IsEmpty())
            continue;
        // A CFileException is caught inside the loop, so a file that fails this way affects just
        // its own table and the next one follows.
        try
        {
            CPersistentReader* pReader = new CPersistentReader(new CTextLexer(sPath), sPath);
            _apTables[i]->Read(*pReader);
            delete pReader;
        }
        catch (const CFileException& e)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << e.GetDescription() << std::endl;
        }
    }
    // Inline tables were read before the buildings and governments existed.
    for (CTechnologyTable* pTable : _apTables)
        pTable->SizeLevelFlags();
}

CTechnologyTable* CTechnologyDatabase::FindTable(const CString& sTag) const
{
    return _tableMap.Find(sTag);
}

CTechnologyGroup* CTechnologyDatabase::FindGroup(const CString& sTag) const
{
    return _groupMap.Find(sTag);
}

// Runs at the end of Load, so the unit list can show types enabled by inline levels but not those
// that LoadLevels reads later.
void CTechnologyDatabase::Dump() const
{
    for (const CTechnologyTable* pTable : _apTables)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Technology Table #" << pTable->GetId() << " tag = "
                                                    << pTable->GetTag() << " name = " << pTable->GetName() << std::endl;
    }
    for (const CTechnologyGroup* pGroup : _apGroups)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "Technology Group #" << pGroup->GetId() << " tag = " << pGroup->GetTag() << " name = "
            << pGroup->GetName() << " modifier = " << static_cast<float>(pGroup->GetModifier().ToDouble()) << std::endl;
    }
    for (const CUnitType* pType : GetUnitTypeDatabase()->GetList())
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Unit Template >  tag = " << pType->GetTag()
                                                    << " name = " << pType->GetName()
                                                    << " type = " << pType->GetTypeName() << std::endl;
    }
}

CTechnologyDatabase* GetTechnologyDatabase()
{
    if (!s_pDatabase)
    {
        // After a release the next call makes a fresh, empty database; this flag keeps the exit
        // handler from being registered a second time.
        static bool s_bRegistered = false;
        if (!s_bRegistered)
        {
            std::atexit(ReleaseAtExit);
            s_bRegistered = true;
        }
        s_pDatabase = new CTechnologyDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseTechnologyDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
