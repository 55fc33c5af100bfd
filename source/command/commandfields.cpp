/*
 * Helpers that the commands share to write and read their fields and to answer questions about ids
 * and owners. Each kind of field has a writer and a reader that must agree on the form, in text
 * and in binary alike. The owner lookups answer with a default tag when something is missing, so
 * callers can chain them without null tests.
 */
#include "command/commandfields.h"

#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/list.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "military/subunit.h"
#include "military/subunitref.h"
#include "military/unit.h"
#include "military/unitref.h"
#include "province/province.h"

#include <cstdio>

CCountryTag ReadCountryTag(CPersistentReader& reader)
{
    CString sTag;
    reader.ReadString(sTag);
    CCountryDatabase* pDatabase = PeekCountryDatabase();
    // Without a country database the text cannot be looked up, and the default tag is returned.
    return pDatabase != nullptr ? pDatabase->FindTag(sTag) : CCountryTag();
}

// Makes the same trip as writing and reading a tag: to its text and back through the database.
// Without a database just a tag equal to the default one passes.
bool TagReadsBackUnchanged(const CCountryTag& tag)
{
    const CCountryDatabase* pDatabase = PeekCountryDatabase();
    return (pDatabase != nullptr ? pDatabase->FindTag(tag.GetText()) : CCountryTag()) == tag;
}

void WriteCountryTag(CPersistentWriter& writer, std::uint32_t iKey, const CCountryTag& tag)
{
    writer.WriteString(iKey, tag.GetText());
}

void WriteReference(CPersistentWriter& writer, std::uint32_t iKey, const CId& id)
{
    writer.WriteKey(iKey);
    writer.WriteId(id);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}

CId ReadReference(CPersistentReader& reader)
{
    CId id;
    // A failed read returns a fresh id, so nothing half-read gets out.
    if (!reader.ReadId(id))
        return CId();
    return id;
}

void WriteFlag(CPersistentWriter& writer, std::uint32_t iKey, bool bValue)
{
    // A false flag leaves no key at all, so the field must already be false in the command that
    // reads it.
    if (bValue)
        writer.WriteKeyword(iKey, _KEYWORD_YES_);
}

bool ReadFlag(CPersistentReader& reader)
{
    // Any value other than yes reads as false.
    return reader.GetValue().Is(_KEYWORD_YES_);
}

namespace
{
    // Key, "{", the tokens, "}", a line break.
    template <typename TValue, typename FToken>
    void WriteNumberList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<TValue>& aValues,
                         FToken makeToken)
    {
        // An empty list writes neither key nor braces, so the reader never meets the key and its
        // list stays as it was.
        if (aValues.empty())
            return;
        writer.WriteKey(iKey);
        writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
        for (const TValue& value : aValues)
            writer.WriteToken(makeToken(value));
        writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }
}

void WriteFixedPointList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CFixedPoint>& afValues)
{
    const bool bBinary = writer.IsBinary();
    WriteNumberList(writer, iKey, afValues,
                    [bBinary](const CFixedPoint& fValue)
                    {
                        // Binary keeps the exact raw value; text keeps six decimals, so 2.5
                        // becomes "2.500000 ". The space at the end separates it from the next
                        // value.
                        if (bBinary)
                            return CToken(fValue.GetRaw());
                        char acText[64];
                        std::snprintf(acText, sizeof(acText), "%f ", fValue.ToDouble());
                        return CToken(_TOKEN_STRING_, CString(acText));
                    });
}

// Appends to the list without clearing it. The form of the input decides how a token is read,
// matching the two forms of the writer.
void ReadFixedPointList(CPersistentReader& reader, std::vector<CFixedPoint>& afValues)
{
    const bool bBinary = reader.GetLexer().IsBinary();
    reader.ReadBareTokens(
        [&afValues, bBinary](const CToken& token)
        {
            if (bBinary)
            {
                afValues.push_back(CPersistentReader::BinaryFixedPointValue(token));
                return;
            }
            afValues.push_back(CFixedPoint(static_cast<float>(token.GetText().ToDouble())));
        });
}

void WriteIntegerList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::int32_t>& aiValues)
{
    const bool bBinary = writer.IsBinary();
    WriteNumberList(writer, iKey, aiValues,
                    [bBinary](std::int32_t iValue)
                    {
                        if (bBinary)
                            return CToken(iValue);
                        char acText[32];
                        // The longest value, -2147483648, takes 11 characters, so with the space
                        // and the end mark it fits easily.
                        std::snprintf(acText, sizeof(acText), "%d ", iValue);
                        return CToken(_TOKEN_STRING_, CString(acText));
                    });
}

void ReadIntegerList(CPersistentReader& reader, std::vector<std::int32_t>& aiValues)
{
    reader.ReadBareTokens(
        [&aiValues](const CToken& token)
        {
            std::int32_t iValue = 0;
            // A token that holds no integer is parsed from its text, which covers the text form
            // without asking the lexer.
            if (!token.GetInt(iValue))
                iValue = token.GetText().ToInt();
            aiValues.push_back(iValue);
        });
}

bool IsProvinceOfGame(std::int32_t iProvince)
{
    // Id 0 is no province here: with a count of 100 the ids 1 to 99 pass.
    return iProvince > 0 && iProvince < GetGameState().GetProvinceCount();
}

bool IsUnusedRuntimeId(const CId& id)
{
    // Two conditions: the type lies in the runtime range, and no object is registered under the
    // id.
    return id.GetType() >= RUNTIME_ID_TYPE && FindIdObject(id) == nullptr;
}

bool IsIdOfMachine(const CId& id, std::uint32_t iMachineId)
{
    // Each machine has its own id type, found by adding its number to the base: machine 3 uses
    // RUNTIME_ID_TYPE + 3.
    return static_cast<std::uint32_t>(id.GetType()) == RUNTIME_ID_TYPE + iMachineId;
}

CCountryTag OwnerOfUnit(const CUnitRef& unit)
{
    const CUnit* pUnit = unit.Get();
    return pUnit != nullptr ? pUnit->GetOwnerTag() : CCountryTag();
}

// A subunit has no owner of its own here; the unit it belongs to decides. A subunit that is gone
// or in no unit gives the default tag.
CCountryTag OwnerOfSubUnit(const CSubUnitRef& subUnit)
{
    const CSubUnit* pSubUnit = subUnit.Get();
    const CUnit* pUnit = pSubUnit != nullptr ? pSubUnit->GetUnit() : nullptr;
    return pUnit != nullptr ? pUnit->GetOwnerTag() : CCountryTag();
}

// Gives the one owner all the units share, else the default tag, also for an empty list. Owners
// with the indexes 4, 4 and 7 fail at the third unit.
CCountryTag OwnerOfUnits(const CList<CUnitRef>& units)
{
    CCountryTag owner;
    bool bFirst = true;
    for (const CUnitRef& unit : units)
    {
        const CCountryTag tag = OwnerOfUnit(unit);
        // The first unit has nothing to be compared with, as the owner still holds the default
        // tag. Index 0 counts as no owner, so one unit that is gone fails the whole list.
        if (tag.GetIndex() == 0 || (!bFirst && tag.GetIndex() != owner.GetIndex()))
            return CCountryTag();
        owner = tag;
        bFirst = false;
    }
    return owner;
}

CCountryTag CommonOwner(const CCountryTag& first, const CCountryTag& second)
{
    // Two tags without a country do not count as a match.
    return first.GetIndex() != 0 && first.GetIndex() == second.GetIndex() ? first : CCountryTag();
}

CCountryTag OwnerOfProvince(std::int32_t iProvince)
{
    // The range is tested before the lookup, so any number read from a command may be passed in.
    if (!IsProvinceOfGame(iProvince))
        return CCountryTag();
    const CProvince* pProvince = GetGameState().GetProvince(iProvince);
    return pProvince != nullptr ? pProvince->GetOwnerTag() : CCountryTag();
}
