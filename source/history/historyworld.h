// CHistoryWorld: the live objects that history changes, as the history sees them: the
// provinces by id, the countries by their index in the country database (index 0 the null
// country "---"), the diplomacy and the empire. The game state and the country database
// stand behind it in the game; CHistoryTargetSet is a plain set of targets.
//
// The wars history reads are made by the world (MakeWar); a starting game may take them over
// (HandOverWar), after which the history database no longer owns them. So are the advisors
// (ReadAdvisor): the history entry that brings one into the game owns him.
//
// One world is current at a time (SetHistoryWorld); the entries find countries through it.
// Without a current world no tag names a country.
#pragma once

#include "foundation/date.h"
#include "foundation/string.h"

class CCountryHistoryTarget;
class CDiplomacyHistoryTarget;
class CEmpireHistoryTarget;
class CHistoryBlock;
class CIdObject;
class CPersistentReader;
class CProvinceHistoryTarget;
class CWarHistoryBlock;
class CWarHistoryTarget;

class CHistoryWorld
{
public:
    virtual ~CHistoryWorld();

    virtual int GetProvinceCount() const = 0;
    // Null outside 0 .. count - 1.
    virtual CProvinceHistoryTarget* GetProvince(int iId) = 0;
    virtual int GetCountryCount() const = 0;
    // The index of the country of that tag, 0 when none.
    virtual int FindCountryIndex(const CString& sTag) const = 0;
    virtual CString GetCountryTag(int iIndex) const = 0;
    // The localised name, for messages.
    virtual CString GetCountryName(int iIndex) const = 0;
    // Null outside 0 .. count - 1.
    virtual CCountryHistoryTarget* GetCountry(int iIndex) = 0;
    virtual CDiplomacyHistoryTarget* GetDiplomacy() = 0;
    virtual CEmpireHistoryTarget* GetEmpire() = 0;

    // The history roots of the live game that a starting game hands the history over to;
    // null where the live object keeps none.
    virtual CHistoryBlock* GetLiveProvinceHistory(int iId);
    virtual CHistoryBlock* GetLiveCountryHistory(int iIndex);
    virtual CHistoryBlock* GetLiveDiplomacyHistory();

    // The advisors of the history: the live game's advisors, a plain CHistoryPerson keeping
    // the block by default. The caller owns what ReadAdvisor returns.
    virtual CIdObject* ReadAdvisor(CPersistentReader& reader);
    // The province he appears in (0 when none is given) and the date he appears.
    virtual int GetAdvisorLocation(const CIdObject* pAdvisor) const;
    virtual CDate GetAdvisorDate(const CIdObject* pAdvisor) const;

    // A new, empty war whose history links into the global war root; the caller owns it.
    // By default a plain CWarHistoryTarget.
    virtual CWarHistoryTarget* MakeWar(CWarHistoryBlock* pGlobalRoot);
    // Offers a war made by MakeWar to the live game, as a running (bActive) or an ended
    // war. True when the game took it over (it then owns it); by default it takes nothing.
    virtual bool HandOverWar(CWarHistoryTarget* pWar, bool bActive);
};

void SetHistoryWorld(CHistoryWorld* pWorld);
CHistoryWorld* GetHistoryWorld();

// The tag's letters, upper-cased, name a country of the current world: its index is not 0
// and it is not the placeholder "XXX".
bool IsHistoryCountryTag(const CString& sTag);
bool IsPlaceholderTag(const CString& sTag);

// The advisor operations of the current world; without one, those of the plain records.
CIdObject* ReadHistoryAdvisor(CPersistentReader& reader);
int GetHistoryAdvisorLocation(const CIdObject* pAdvisor);
CDate GetHistoryAdvisorDate(const CIdObject* pAdvisor);
