// The tests of who a country is and how it stands with others: its tag, culture, religion,
// government, ideas, advisors, modifiers and flags; its relations, wars and neighbours; the
// empire and the papacy; and the tests keyed by a database name (a policy, a technology
// table, a building, a trade good, a religion or an advisor type used as the key). Flag
// tests leave the flag sets as they are.
#pragma once

#include "event/triggerlist.h"
#include "event/triggerregistry.h"

#include "database/countrytag.h"

class CReligion;

// Holds when its lines hold for some neighbour of the scope's country (in the order of the
// country's neighbour list, which its monthly statistics rebuild).
class CAnyNeighbourCountryTrigger : public CTriggerList
{
public:
    bool Evaluate(CEventScope& scope) const override;
};

// "religion" (a name) and "value": the religion's province count >= the value.
class CNumOfReligionTrigger : public CTrigger
{
public:
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool Evaluate(CEventScope& scope) const override;
    bool IsPure() const override { return true; }

protected:
    void SetWordingArguments(CText& text) const override;

private:
    const CReligion* _pReligion = nullptr;  // null when unknown or not given
    std::int32_t _iValue = 0;
};

// "who" (a tag or this) and "value": the scope's country's relation with that country >= the
// value.
class CRelationTrigger : public CTrigger
{
public:
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool Evaluate(CEventScope& scope) const override;
    bool IsPure() const override { return true; }

protected:
    void SetWordingArguments(CText& text) const override;

private:
    CCountryTag _who;
    bool _bWhoIsThis = false;
    std::int32_t _iValue = 0;
    bool _bUnknown = false;
};

// Every keyword of these tests gets its row, and the database names their makers.
void RegisterIdentityTriggers(CTriggerTable& table);
