/*
 * Keeps a level and an investment per technology table and merges the levels reached into the
 * values inherited from CTechnologyLevel. Money enters through Invest, which asks GetCost for the
 * price of the next step and merges the one level it buys. SetLevel, ResetLevels and reading a
 * save change the stored numbers only, so Recalculate must run afterwards before the combined
 * values match them. The two vectors are indexed by table id and sized once, in the constructor,
 * which is why a table is checked with HasTable before its entry is used.
 */
#include "database/technologystate.h"

#include "database/databasekey.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologyowner.h"
#include "database/technologytable.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace
{
    // Size factors of 0 to 7 cities.
    const CFixedPoint SMALL_FACTORS[8] = {CFixedPoint::FromRaw(500), CFixedPoint::FromRaw(500),
                                          CFixedPoint::FromRaw(600), CFixedPoint::FromRaw(700),
                                          CFixedPoint::FromRaw(750), CFixedPoint::FromRaw(800),
                                          CFixedPoint::FromRaw(900), CFixedPoint::FromRaw(950)};

    // The modifier kind index built in for the research cost of every table.
    constexpr int KIND_TECHNOLOGY_COST = 81;

    // How the save writes an investment: as the float nearest its value.
    float WrittenFloat(CFixedPoint fValue)
    {
        return static_cast<float>(fValue.ToDouble());
    }

    // The investment whose written float is the one read. From about 5000 on a float is
    // hardly finer than a thousandth, and rounding it to thousandths may give the neighbour,
    // which saves as the next float: a save read and written again would not be the same.
    // The rounded value stands when it saves as read (below that, always), else the nearest
    // thousandth that does.
    CFixedPoint ReadInvestment(double fRead)
    {
        // Narrowed first because the save holds a float: the comparisons below must be made at the
        // precision in which the number was written.
        const float fWritten = static_cast<float>(fRead);
        const CFixedPoint fRounded(fWritten);
        if (WrittenFloat(fRounded) == fWritten)
            return fRounded;
        const std::int64_t iNearest = std::llround(static_cast<double>(fWritten) / CFixedPoint::FromRaw(1).ToDouble());
        // The nearest thousandth is tried first, then the one below, then the one above.
        for (const std::int64_t iStep : {0, -1, 1})
        {
            const std::int64_t iRaw = iNearest + iStep;
            // A raw value has 32 bits, so a read of 3000000, raw 3000000000, is passed over here
            // instead of being cast to an unrelated number.
            if (iRaw < INT32_MIN || iRaw > INT32_MAX)
                continue;
            const CFixedPoint fCandidate = CFixedPoint::FromRaw(static_cast<std::int32_t>(iRaw));
            if (WrittenFloat(fCandidate) == fWritten)
                return fCandidate;
        }
        return fRounded;
    }
}

// No level is merged yet, not even level 0 of each table; that takes a Recalculate.
CTechnologyState::CTechnologyState(CTechnologyOwner* pOwner) : CTechnologyLevel(0), _pOwner(pOwner)
{
    const std::size_t iCount = static_cast<std::size_t>(GetTechnologyDatabase()->GetTableCount());
    _aiLevels.assign(iCount, 0);
    _afInvestments.assign(iCount, CFixedPoint(0));
    ResetEffects();
}

CTechnologyState::~CTechnologyState() = default;

// Does no check of its own: callers must have passed HasTable first.
std::size_t CTechnologyState::GetIndex(const CTechnologyTable* pTable) const
{
    return static_cast<std::size_t>(pTable->GetId());
}

bool CTechnologyState::HasTable(const CTechnologyTable* pTable) const
{
    return pTable != nullptr && pTable->GetId() >= 0 && static_cast<std::size_t>(pTable->GetId()) < _aiLevels.size();
}

int CTechnologyState::GetLevel(const CTechnologyTable* pTable) const
{
    return HasTable(pTable) ? _aiLevels[GetIndex(pTable)] : 0;
}

CFixedPoint CTechnologyState::GetInvestment(const CTechnologyTable* pTable) const
{
    return HasTable(pTable) ? _afInvestments[GetIndex(pTable)] : CFixedPoint(0);
}

void CTechnologyState::SetInvestment(const CTechnologyTable* pTable, CFixedPoint fInvestment)
{
    if (HasTable(pTable))
        _afInvestments[GetIndex(pTable)] = fInvestment;
}

// The level is clamped before it is stored, so the history receives the same number as the state:
// 12 asked of a table with 10 levels stores and records 9. The investment stays as it was.
void CTechnologyState::SetLevel(const CTechnologyTable* pTable, int iLevel, bool bRecord)
{
    if (!HasTable(pTable))
        return;
    iLevel = pTable->ClampLevel(iLevel);
    _aiLevels[GetIndex(pTable)] = iLevel;
    if (bRecord && _pOwner)
        _pOwner->RecordTechnologyLevel(*pTable, iLevel);
}

// Below 8 cities the factor comes from the list, so 3 cities give 0.7 and a state without an owner
// gets 0.5. From 8 on it is cities / 8, with the part above 1 cut to a tenth: 16 cities give 2,
// then 1 + 1 * 0.1 = 1.1.
CFixedPoint CTechnologyState::GetSizeFactor() const
{
    const int iCities = _pOwner ? _pOwner->GetCityCount() : 0;
    CFixedPoint fFactor = iCities < 8 ? SMALL_FACTORS[iCities < 0 ? 0 : iCities] : CFixedPoint(iCities) / CFixedPoint(8);
    if (fFactor > CFixedPoint(1))
        fFactor = CFixedPoint(1) + (fFactor - CFixedPoint(1)) * CFixedPoint::FromRaw(100);
    // The upper limit takes effect above 88 cities, where 88 / 8 = 11 gives exactly 1 + 10 * 0.1 =
    // 2.
    if (fFactor < CFixedPoint::FromRaw(500))
        fFactor = CFixedPoint::FromRaw(500);
    else if (fFactor > CFixedPoint(2))
        fFactor = CFixedPoint(2);
    return fFactor;
}

// The table must not be null. Products and quotients are held in thousandths, so swapping two
// steps can change the last digit of the result.
CFixedPoint CTechnologyState::GetCost(const CTechnologyTable* pTable, int iLevel) const
{
    if (iLevel < 0)
        iLevel = GetLevel(pTable);
    // The top level has no next one to read a year from. A table without levels also ends here, as
    // 0 >= -1.
    if (iLevel >= pTable->GetLevelCount() - 1)
        return CFixedPoint(0);
    const int iYear = pTable->GetLevel(iLevel)->GetAverageYear();
    // The base price is the number of years between this level and the next times the yearly cost;
    // levels dated 1450 and 1460 cost ten years. The subtraction is widened so that years far
    // apart cannot overflow it.
    const std::int64_t iGap = static_cast<std::int64_t>(pTable->GetLevel(iLevel + 1)->GetAverageYear()) - iYear;
    CFixedPoint fCost(static_cast<float>(iGap) * GetTechnologyDatabase()->GetYearCost());
    const CTechnologyGroup* pGroup = _pOwner ? _pOwner->GetTechnologyGroup() : GetNullTechnologyGroup();
    // The loader refuses groups at or below 0; the null group answers 0.01.
    fCost = fCost / pGroup->GetModifier();
    fCost = fCost * GetSizeFactor();
    CFixedPoint fM1, fM2;
    if (_pOwner)
    {
        fM1 = _pOwner->GetModifierTotal(pTable->GetCostModifierKind());
        fM2 = _pOwner->GetModifierTotal(KIND_TECHNOLOGY_COST);
    }
    // The two modifiers are added together, not compounded: -0.1 and 0.05 make a factor of 0.95.
    fCost = fCost * ((CFixedPoint(1) + fM1) + fM2);
    // Compares the year of the level the step starts from, not of the one being bought. A level
    // dated this year or earlier carries no surcharge.
    const int iAhead = static_cast<int>(static_cast<std::int64_t>(iYear) - (_pOwner ? _pOwner->GetCurrentYear() : 0));
    if (iAhead > 0)
    {
        // Squared in 64 bits: a level dated far ahead must not overflow the square.
        const int iSquare = static_cast<int>(static_cast<std::int64_t>(iAhead) * iAhead);
        // Ten years ahead gives 1 + 0.05 * 100, six times the cost.
        fCost = fCost * (CFixedPoint(1) + CFixedPoint::FromRaw(50) * CFixedPoint(iSquare));
    }
    return fCost;
}

// Also true for a table without levels. Unlike GetLevel, it needs a table that is not null.
bool CTechnologyState::IsMaxLevel(const CTechnologyTable* pTable) const
{
    return GetLevel(pTable) >= pTable->GetLevelCount() - 1;
}

// With 80 invested, a cost of 100 and an amount of 50, the level is bought and 30 stays invested.
// A surplus that would pay for a second level waits for a later call. The purchase is not recorded
// in the owner's history.
bool CTechnologyState::Invest(const CTechnologyTable* pTable, CFixedPoint fAmount)
{
    if (!HasTable(pTable))
        return false;
    const CFixedPoint fCost = GetCost(pTable);
    CFixedPoint& fInvestment = _afInvestments[GetIndex(pTable)];
    fInvestment += fAmount;
    // GetCost answers 0 at the top level, so the cost test alone would let the level run past the
    // table. Money added there simply accumulates.
    if (fInvestment >= fCost && !IsMaxLevel(pTable))
    {
        fInvestment -= fCost;
        int& iLevel = _aiLevels[GetIndex(pTable)];
        ++iLevel;
        // Merging the new level alone is enough only when the lower ones are merged already, by
        // Recalculate or earlier purchases.
        ApplyLevel(*pTable->GetLevel(iLevel));
        return true;
    }
    return false;
}

// Buys nothing by itself, even if an investment now exceeds its cost; the next Invest does that.
void CTechnologyState::ScaleInvestments(CFixedPoint fFactor)
{
    for (CFixedPoint& fInvestment : _afInvestments)
        fInvestment *= fFactor;
}

// The vectors keep their sizes, and the combined values still show the old levels until
// Recalculate.
void CTechnologyState::ResetLevels()
{
    _aiLevels.assign(_aiLevels.size(), 0);
    _afInvestments.assign(_afInvestments.size(), CFixedPoint(0));
}

void CTechnologyState::ResetEffects()
{
    ResetValues();
    SizeFlags();
}

// Merging only ever improves values and adds permissions, so a level cannot be taken back this
// way; lowering one needs Recalculate.
void CTechnologyState::ApplyLevel(const CTechnologyLevel& level)
{
    MergeLevel(level);
}

// Starts from cleared values because merging cannot undo a level that was lowered.
void CTechnologyState::Recalculate()
{
    ResetEffects();
    const CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    // Bounded by both counts, since the database may hold tables made after this state.
    for (int t = 0; t < pDatabase->GetTableCount() && t < static_cast<int>(_aiLevels.size()); ++t)
    {
        const CTechnologyTable* pTable = pDatabase->GetTable(t);
        const int iLevel = _aiLevels[static_cast<std::size_t>(t)];
        // Level 0 counts as reached: a country at level 2 gets levels 0, 1 and 2. The second test
        // keeps a table without levels from being indexed.
        for (int j = 0; j <= iLevel && j < pTable->GetLevelCount(); ++j)
            ApplyLevel(*pTable->GetLevel(j));
    }
}

// The combined values are not written; they follow from the levels. HandleToken reads the two
// numbers by position, so their order must not change.
void CTechnologyState::WriteMembers(CPersistentWriter& writer) const
{
    const CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    for (int t = 0; t < pDatabase->GetTableCount() && t < static_cast<int>(_aiLevels.size()); ++t)
    {
        const std::size_t i = static_cast<std::size_t>(t);
        writer.WriteKey(pDatabase->GetTable(t)->GetKeyword());
        writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
        writer.WriteToken(CToken(static_cast<std::int32_t>(_aiLevels[i])));
        writer.WriteTokenKind(_TOKEN_SPACE_);
        // Must go through the same conversion that ReadInvestment tests against, or a save read
        // and written again could differ.
        writer.WriteFloatValue(WrittenFloat(_afInvestments[i]));
        writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }
}

// Stores the numbers without merging any level.
void CTechnologyState::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CTechnologyTable* pTable = GetTechnologyDatabase()->FindTable(reader.GetKey().GetText());
    if (!pTable || pTable->GetId() >= static_cast<int>(_aiLevels.size()))
    {
        CTechnologyLevel::HandleToken(reader, iKey);
        return;
    }
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    int iLevel = 0;
    double fInvestment = 0.0;
    // The block end is tested before each number, so an empty block reads as level 0 with nothing
    // invested, and one holding only 3 as level 3 with nothing invested.
    if (!reader.AtBlockEnd() && reader.NextToken())
        iLevel = std::atoi(reader.GetLexer().GetToken().GetText().CStr());
    if (!reader.AtBlockEnd() && reader.NextToken())
        fInvestment = std::atof(reader.GetLexer().GetToken().GetText().CStr());
    // Whatever else the block holds, up to its closing brace.
    while (!reader.AtBlockEnd())
        reader.NextToken();
    // Steps over the closing brace itself.
    reader.NextToken();
    // A level from a save indexes the table: keep it within it.
    SetLevel(pTable, iLevel, false);
    SetInvestment(pTable, ReadInvestment(fInvestment));
}
