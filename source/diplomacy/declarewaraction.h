// CDeclareWarAction ("declarewar", text keyword "WAR"): the actor declares war on the recipient.
// Nobody answers it: when its command executes the war starts at once, the actor pays in
// stability and badboy, third countries get casus belli against it, the ties between the two end
// and both sides call their allies to arms, each call executed at once on every machine.
//
// DeclareWar runs the same effect without a command (no diplomat, no pause): the risen
// country's war, the succession war and the event effects start their wars through it.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/fixedpoint.h"

class CDeclareWarAction : public CDiplomaticAction
{
public:
    CDeclareWarAction();
    CDeclareWarAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);

    std::uint32_t GetType() const override { return _KEYWORD_DECLAREWAR_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    // The start of the war, whatever the stage.
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // The actor's relation towards the recipient holds no war.
    bool IsPossible() const override;
    // Diplomats, pause, no war, alliance or union between them, stability at least -2, not on
    // the rebels, no regent, not a junior union partner, a subject only on its overlord.
    bool CanSend() const override;
    CString GetKeyword() const override { return "WAR"; }

    // The stability the actor loses by this declaration (0 or more), one line per reason
    // appended to the text.
    CFixedPoint GetStabilityCost(CString& sText) const;
    // Every ally of the country not at war with the enemy yet is called to arms against it.
    static void CallAllies(const CCountryTag& country, const CCountryTag& enemy);

private:
    CDeclareWarAction(const CDeclareWarAction& other);
};

// The actor declares war on the recipient today, without a command; false (and nothing done)
// when either is not a country of the game, they are the same or already at war.
bool DeclareWar(const CCountryTag& actor, const CCountryTag& recipient);
