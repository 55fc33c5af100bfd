// The written forms that the game's commands share; each command names its own keys.
//
// - A country tag travels as its three letters and is read through the country database: a
//   text that names no country (or any text while there is no database) reads as "---".
// - A reference to a unit, a sub-unit or another object travels as the key, the id block and
//   a line break; reading keeps only the id, so the object is looked up at its first use.
// - A flag that defaults to false (clear, client_only, navy) is written only when set, as the
//   keyword yes, and reads as set exactly when the value is yes.
// - A number list is the key and a block of bare numbers, in the text form each followed by
//   a blank; an empty list writes nothing, not even the key. Fixed-point entries are written
//   with six decimals in the text form and as their raw thousandths in the binary form, so
//   they travel exactly; a text entry is read as a double narrowed to a float and rounded to
//   the nearest thousandth. A nested block inside a list is stepped over.
// - A province id from the wire names a province only inside the game's list, 0 excluded.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/string.h"
#include "session/command.h"

#include <cstdint>
#include <vector>

class CPersistentReader;
class CPersistentWriter;

CCountryTag ReadCountryTag(CPersistentReader& reader);
// Whether ReadCountryTag of the tag's letters gives the tag itself, letters and index.
bool TagReadsBackUnchanged(const CCountryTag& tag);
void WriteCountryTag(CPersistentWriter& writer, std::uint32_t iKey, const CCountryTag& tag);
void WriteReference(CPersistentWriter& writer, std::uint32_t iKey, const CId& id);
// The id of the value's id block (the null id when it does not read).
CId ReadReference(CPersistentReader& reader);
void WriteFlag(CPersistentWriter& writer, std::uint32_t iKey, bool bValue);
bool ReadFlag(CPersistentReader& reader);
void WriteFixedPointList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CFixedPoint>& afValues);
// Appends the block's numbers.
void ReadFixedPointList(CPersistentReader& reader, std::vector<CFixedPoint>& afValues);
void WriteIntegerList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::int32_t>& aiValues);
void ReadIntegerList(CPersistentReader& reader, std::vector<std::int32_t>& aiValues);

// A province of the game state's list other than the null province 0.
bool IsProvinceOfGame(std::int32_t iProvince);

// Ids a command brings for the objects it creates: a run-time id that no object holds yet
// (checked at execution on every machine), of the sending machine's own range (checked by
// the host), so that a peer can never take another object's id.
bool IsUnusedRuntimeId(const CId& id);
bool IsIdOfMachine(const CId& id, std::uint32_t iMachineId);

// A copy of the command with every field and an empty session name.
template <typename TCommand>
CCommand* CloneWithoutSessionName(const TCommand& command)
{
    TCommand* pCopy = new TCommand(command);
    pCopy->SetSessionName(CString());
    return pCopy;
}

class CUnitRef;
class CSubUnitRef;
template <typename T>
class CList;

// The owners of what an order names, for CCountryOrder: the null tag when it is gone.
CCountryTag OwnerOfUnit(const CUnitRef& unit);
CCountryTag OwnerOfSubUnit(const CSubUnitRef& subUnit);
// The one owner of all the units; the null tag for an empty list, a unit that is gone or units
// of different countries.
CCountryTag OwnerOfUnits(const CList<CUnitRef>& units);
CCountryTag OwnerOfProvince(std::int32_t iProvince);
// The one owner of two units named by an order; the null tag when either is gone or they
// belong to different countries.
CCountryTag CommonOwner(const CCountryTag& first, const CCountryTag& second);

