// CEmpire: the empire of the world: its emperor and which provinces belong to it (one flag
// per province of the game state, by id), and its electors.
#pragma once

#include "database/countrytag.h"
#include "database/staticmodifier.h"

#include <functional>

#include <vector>

class CCountry;

class CEmpire
{
public:
    CEmpire();
    ~CEmpire();

    // No emperor; one member flag per province of the game state, all clear.
    void Reset();
    // Marks the province of that id a member; ids outside the flags change nothing.
    void AddProvince(int iProvinceId);
    // Clears the province's member flag; ids outside the flags change nothing.
    void RemoveProvince(int iProvinceId);
    bool IsMember(int iProvinceId) const;
    int GetMemberFlagCount() const { return static_cast<int>(_abMembers.size()); }
    // With the history flag the new emperor's country records an emperor entry, dated today.
    void SetEmperor(const CCountryTag& tag, bool bHistory);
    CCountryTag GetEmperor() const { return _emperor; }
    // The emperor names a country: index not 0 and not "XXX".
    bool HasEmperor() const;

private:
    CCountryTag _emperor;
    std::vector<bool> _abMembers;   // by province id

public:
    // The electors, in the order they were added; emptied by Reset. No test for a tag that
    // is there already. With the history flag the elector's country records an elector entry
    // (yes, or no when removed), dated today; the country history's own entries pass false.
    void AddElector(const CCountryTag& tag, bool bHistory);
    // The first elector with the tag's index.
    void RemoveElector(const CCountryTag& tag, bool bHistory);
    bool IsElector(const CCountryTag& tag) const;
    const std::vector<CCountryTag>& GetElectors() const { return _aElectors; }

    // --- member states and elections ---
    // The countries that exist and whose capital is a member province.
    int CountMembers() const;
    // The emperor's modifier from "states_in_hre", scaled by the member states; keeps its
    // values when that static modifier is missing.
    void ApplyStatesInHre();
    // What ApplyStatesInHre would make the modifier now, written into the copy; the empire's
    // own modifier stays as it is (a screen's tooltip asks).
    void FillStatesInHreModifier(CStaticModifier& copy) const;
    const CStaticModifier& GetModifier() const { return _modifier; }
    // The country an elector votes for.
    using CVote = std::function<CCountryTag(const CCountry&)>;
    // 100 per vote of an elector with land for a country with land (a vote for none or for a
    // country without land is not counted), 0.5 to the emperor while he holds land; the
    // highest total of the lowest country index wins, the emperor on a tie. With no vote
    // and no emperor with land the winner is none ("---"): the empire then has no emperor
    // until a history entry names one, for only the emperor's daily update holds elections.
    CCountryTag FindCandidate(const CVote& vote) const;
    // The winner becomes emperor, with a history entry when he was not emperor before, and
    // is announced where the local player has discovered his capital, also when he was.
    void ElectEmperor(const CVote& vote);

private:
    std::vector<CCountryTag> _aElectors;
    CStaticModifier _modifier;      // the emperor's
};
