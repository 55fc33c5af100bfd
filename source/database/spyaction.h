// CSpyAction: a mission a spy can be sent on against a province of another country, from one
// block of spies.txt: its conditions, cost, difficulty and the prestige and badboy it costs.
// The chances are computed from the modifier values the caller reads off the countries and
// the province involved.
#pragma once

#include "database/countrytag.h"
#include "database/scriptblocks.h"
#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>

class CSpyAction : public CPersistent
{
public:
    // Registers the tag as a script keyword.
    explicit CSpyAction(const CString& sTag);
    ~CSpyAction() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The localised text of the tag.
    virtual CString GetName() const;
    // The localised text of tag + "_desc".
    CString GetDesc() const;

    const CString& GetTag() const { return _sTag; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    bool NeedsCapital() const { return _bNeedsCapital; }
    bool NeedsPort() const { return _bNeedsPort; }
    int GetDifficulty() const { return _iDifficulty; }
    CFixedPoint GetPrestige() const { return _fPrestige; }
    int GetBadboy() const { return _iBadboy; }
    int GetBaseCost() const { return _iCost; }
    // Null when the block is absent.
    const CScriptConditions* GetConditions() const { return _pConditions.get(); }
    const CScriptEffects* GetEffects() const { return _pEffects.get(); }

    // The cost times 1 + the acting country's spies_cost modifier, truncated.
    int GetCost(CFixedPoint fSpiesCost) const;
    // In percent, 1..99; 0 when the target needs a capital or a port it is not or has not.
    // The defences are the controller's global_spy_defence and the province's local one.
    int GetSuccessChance(bool bIsOwnersCapital, bool bHasPort, CFixedPoint fGlobalDefence, CFixedPoint fLocalDefence) const;
    // In percent, 1..99, from the spy_efficiency of the province's controller and the actor.
    static int GetDiscoveryChance(CFixedPoint fControllerEfficiency, CFixedPoint fActorEfficiency);

    // The conditions, evaluated with the acting country and the target province in scope
    // (always possible without conditions).
    bool IsPossible(const CCountryTag& actor, int iProvince) const;
    // The tooltip: the description, a blank line, then SPYCOST, SPYSUCCESS and SPYDISCOVER on
    // a line each, filled with the numbers GetCost and the chances gave for this target.
    CString GetCostText(int iCost, int iSuccessChance, int iDiscoveryChance) const;

private:
    CString _sTag;
    bool _bNeedsCapital;
    bool _bNeedsPort;
    std::uint32_t _iKeyword;
    int _iDifficulty;
    CFixedPoint _fPrestige;
    int _iCost;
    int _iBadboy;
    std::unique_ptr<CScriptEffects> _pEffects;
    std::unique_ptr<CScriptConditions> _pConditions;
};
