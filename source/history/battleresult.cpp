/*
 * Reads and writes one remembered battle as keys and values, and can turn it round. CBattleResult
 * handles the battle's own keys and passes the attacker and defender blocks to two
 * CBattleSideResult members, which read their strengths and losses themselves. Both sides get the
 * same losses mode at construction. In percent mode a side works its losses out from the strengths
 * it has so far, so the order of keys in a block matters.
 */
#include "history/battleresult.h"

#include <initializer_list>
#include <ostream>
#include <utility>

#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
void LogUnknown(CPersistentReader& reader)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown statement " << reader.GetKey().GetText() << " in battleresult."
                                                << std::endl;
    // Skipping the value keeps the reader in step: the next thing it meets must be a key again.
    reader.SkipValue();
}
}

std::int32_t CBattleSideResult::GetStrengthSum() const
{
    // Values from a save can be anything: the sum wraps as 32 bits do, never overflows.
    std::uint32_t iSum = 0;
    for (const std::int32_t iStrength : {_iInfantry, _iCavalry, _iArtillery, _iBigShip, _iLightShip, _iGalley, _iTransport})
        iSum += static_cast<std::uint32_t>(iStrength);
    return static_cast<std::int32_t>(iSum);
}

// With 600 infantry, 400 cavalry and 250 losses this is 250 / 1000, a quarter. A sum that wrapped
// below 0, as 2147483647 + 1 does, also ends in the 0 case, so the divisor is above 0.
CFixedPoint CBattleSideResult::GetLossFraction() const
{
    const std::int32_t iSum = GetStrengthSum();
    if (iSum <= 0)
        return CFixedPoint(0);
    return CFixedPoint(_iLosses) / CFixedPoint(iSum);
}

void CBattleSideResult::WriteMembers(CPersistentWriter& writer) const
{
    const std::pair<std::uint32_t, std::int32_t> aStrengths[] = {
        {_KEYWORD_CAVALRY_, _iCavalry},     {_KEYWORD_GALLEY_, _iGalley},       {_KEYWORD_LIGHT_SHIP_, _iLightShip},
        {_KEYWORD_BIG_SHIP_, _iBigShip},    {_KEYWORD_ARTILLERY_, _iArtillery}, {_KEYWORD_INFANTRY_, _iInfantry},
        {_KEYWORD_TRANSPORT_, _iTransport}};
    for (const auto& [iKey, iValue] : aStrengths)
    {
        if (iValue > 0)
            writer.WriteInt(iKey, iValue);
    }
    writer.WriteInt(_KEYWORD_LOSSES_, _iLosses);
}

void CBattleSideResult::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    std::int32_t* pTarget = nullptr;
    switch (iKey)
    {
    case _KEYWORD_INFANTRY_: pTarget = &_iInfantry; break;
    case _KEYWORD_CAVALRY_: pTarget = &_iCavalry; break;
    case _KEYWORD_ARTILLERY_: pTarget = &_iArtillery; break;
    case _KEYWORD_BIG_SHIP_: pTarget = &_iBigShip; break;
    case _KEYWORD_LIGHT_SHIP_: pTarget = &_iLightShip; break;
    case _KEYWORD_GALLEY_: pTarget = &_iGalley; break;
    case _KEYWORD_TRANSPORT_: pTarget = &_iTransport; break;
    case _KEYWORD_LOSSES_:
    {
        std::int32_t iValue = 0;
        if (!reader.ReadInt(iValue))
            return;
        // With 8000 infantry and 2000 cavalry already read, a value of 5 gives 10000 * 0.01 * 5,
        // about 500 men. If the losses came first, the sum would still be 0 and the losses with
        // it.
        if (_bLossesInPercent)
            _iLosses = (CFixedPoint(GetStrengthSum()) * CFixedPoint(0.01f) * CFixedPoint(iValue)).ToInt();
        else
            _iLosses = iValue;
        return;
    }
    default: LogUnknown(reader); return;
    }
    reader.ReadInt(*pTarget);
}

CBattleResult::CBattleResult(bool bLossesInPercent) : _attacker(bLossesInPercent), _defender(bLossesInPercent) {}

void CBattleResult::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
    writer.WriteBool(_KEYWORD_RESULT_, _bAttackerWon);
    writer.WriteObject(_KEYWORD_ATTACKER_, _attacker);
    writer.WriteObject(_KEYWORD_DEFENDER_, _defender);
}

void CBattleResult::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_: reader.ReadString(_sName); break;
    case _KEYWORD_LOCATION_:
    {
        std::int32_t iId = -1;
        if (reader.ReadInt(iId))
            _iLocation = iId;
        break;
    }
    case _KEYWORD_RESULT_:
    {
        const CString& sValue = reader.GetValue().GetText();
        // Other words leave the flag alone, so a defeat rests on its initial false.
        if (sValue == "yes" || sValue == "win")
            _bAttackerWon = true;
        break;
    }
    case _KEYWORD_ATTACKER_: reader.ReadObject(_attacker); break;
    case _KEYWORD_DEFENDER_: reader.ReadObject(_defender); break;
    default: LogUnknown(reader); break;
    }
}

void CBattleResult::SwapSides()
{
    // The losses mode needs no swap, being the same on both sides. A new strength field has to be
    // added here as well as to the sum, the writer and the reader.
    std::swap(_attacker._iInfantry, _defender._iInfantry);
    std::swap(_attacker._iCavalry, _defender._iCavalry);
    std::swap(_attacker._iArtillery, _defender._iArtillery);
    std::swap(_attacker._iBigShip, _defender._iBigShip);
    std::swap(_attacker._iLightShip, _defender._iLightShip);
    std::swap(_attacker._iGalley, _defender._iGalley);
    std::swap(_attacker._iTransport, _defender._iTransport);
    std::swap(_attacker._iLosses, _defender._iLosses);
    _bAttackerWon = !_bAttackerWon;
}
