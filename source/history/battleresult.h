// CBattleSideResult and CBattleResult: one battle a war remembers: its name, the province it
// was fought in, what each of the war's sides brought and lost, and whether the war's
// attackers won. The war history entry that holds a battle result owns it; the war lists it
// without owning it. The location is kept as a province id (this library knows no provinces;
// the simulation looks the province up).
#pragma once

#include <cstdint>

#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

class CBattleSideResult : public CPersistent
{
public:
    // bLossesInPercent: the losses key read is a share of the strengths read before it (the
    // history files' form); otherwise the count itself (a save's).
    explicit CBattleSideResult(bool bLossesInPercent = false) : _bLossesInPercent(bLossesInPercent) {}

    // Only the strengths above 0, then the losses.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    std::int32_t GetStrengthSum() const;
    // The losses over the seven strengths; 0 when they sum to 0 or less.
    CFixedPoint GetLossFraction() const;

    std::int32_t _iInfantry = 0;
    std::int32_t _iCavalry = 0;
    std::int32_t _iArtillery = 0;
    std::int32_t _iBigShip = 0;
    std::int32_t _iLightShip = 0;
    std::int32_t _iGalley = 0;
    std::int32_t _iTransport = 0;
    std::int32_t _iLosses = 0;

private:
    bool _bLossesInPercent;
};

class CBattleResult : public CPersistent
{
public:
    explicit CBattleResult(bool bLossesInPercent = false);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    CBattleSideResult& GetAttacker() { return _attacker; }
    const CBattleSideResult& GetAttacker() const { return _attacker; }
    CBattleSideResult& GetDefender() { return _defender; }
    const CBattleSideResult& GetDefender() const { return _defender; }
    bool GetAttackerWon() const { return _bAttackerWon; }
    void SetAttackerWon(bool bWon) { _bAttackerWon = bWon; }
    // The province id; -1 when none was given.
    int GetLocation() const { return _iLocation; }
    void SetLocation(int iProvince) { _iLocation = iProvince; }
    bool HasLocation() const { return _iLocation >= 0; }
    CString GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }
    // The two sides exchange strengths and losses; who won is inverted.
    void SwapSides();

private:
    CBattleSideResult _attacker;    // the war's attacking side, whoever attacked in the battle
    CBattleSideResult _defender;
    bool _bAttackerWon = false;
    int _iLocation = -1;
    CString _sName;
};
