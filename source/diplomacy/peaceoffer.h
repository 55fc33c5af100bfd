// CPeaceOffer: the terms one country (the proposer) puts to another (the recipient) to end their
// war. With the demand flag the recipient gives and the proposer receives, otherwise the other
// way round; every term is what the giver hands to the receiver. An offer without any term is
// a white peace.
//
// Written form: "demand", "annex", "better", "religion", "vassal", "union" (yes or no),
// "treasury", then one "province" and "core" line per province id, one "releasevassal" and
// "country" line per tag. Provinces are kept as ids and looked up when they are used, so
// reading an offer never looks at the game state; an id outside the game's provinces names
// nothing. The working side lists are not written.
#pragma once

#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CProvince;
class CWar;

class CPeaceOffer : public CPersistent
{
public:
    CPeaceOffer();

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    bool IsDemand() const { return _bDemand; }
    void SetDemand(bool bValue) { _bDemand = bValue; }
    bool IsAnnex() const { return _bAnnex; }
    void SetAnnex(bool bValue) { _bAnnex = bValue; }
    bool IsBetter() const { return _bBetter; }
    void SetBetter(bool bValue) { _bBetter = bValue; }
    bool GetReligion() const { return _bReligion; }
    void SetReligion(bool bValue) { _bReligion = bValue; }
    bool GetVassal() const { return _bVassal; }
    void SetVassal(bool bValue) { _bVassal = bValue; }
    bool GetUnion() const { return _bUnion; }
    void SetUnion(bool bValue) { _bUnion = bValue; }
    std::int32_t GetTreasury() const { return _iTreasury; }
    // A negative amount is stored as 0.
    void SetTreasury(std::int32_t iAmount) { _iTreasury = iAmount < 0 ? 0 : iAmount; }

    void AddProvince(int iProvince) { _aiProvinces.push_back(iProvince); }
    void RemoveProvince(int iProvince);
    bool HasProvince(int iProvince) const;
    const std::vector<int>& GetProvinces() const { return _aiProvinces; }
    void AddCore(int iProvince) { _aiCores.push_back(iProvince); }
    void RemoveCore(int iProvince);
    bool HasCore(int iProvince) const;
    const std::vector<int>& GetCores() const { return _aiCores; }
    void AddReleasedVassal(const CCountryTag& tag) { _aReleasedVassals.push_back(tag); }
    void RemoveReleasedVassal(const CCountryTag& tag);
    bool HasReleasedVassal(const CCountryTag& tag) const;
    const std::vector<CCountryTag>& GetReleasedVassals() const { return _aReleasedVassals; }
    void AddCountry(const CCountryTag& tag) { _aCountries.push_back(tag); }
    void RemoveCountry(const CCountryTag& tag);
    bool HasCountry(const CCountryTag& tag) const;
    const std::vector<CCountryTag>& GetCountries() const { return _aCountries; }

    // Every term copied (the side lists are not).
    void Assign(const CPeaceOffer& other);
    // The same terms, the enforceable flag aside.
    bool HasSameTerms(const CPeaceOffer& other) const;
    // No religion, vassal, union or annex term, no money and every list empty.
    bool IsWhitePeace() const;
    // The price in war-score points.
    int GetCost() const;
    // A demand, not a white peace, in a common war whose score for the proposer is above 40
    // and above the price.
    void UpdateEnforceable(const CCountryTag& proposer, const CCountryTag& recipient);
    CString Describe(const CCountryTag& receiver, const CCountryTag& giver) const;
    // The receiving side takes, the giving side gives: each war leader brings its whole side,
    // any other member only itself.
    void BuildSides(const CCountryTag& proposer, const CCountryTag& recipient);
    const CList<CCountryTag>& GetGivingSide() const { return _givingSide; }
    const CList<CCountryTag>& GetReceivingSide() const { return _receivingSide; }
    // The province's controller when it is on the receiving side, else that side's first.
    CCountryTag GetProvinceReceiver(const CProvince& province) const;
    // The choices of the peace window, each after BuildSides.
    void GetDemandableProvinces(const CCountryTag& proposer, const CCountryTag& recipient, std::vector<int>& aiOut);
    void GetDemandableCores(const CCountryTag& proposer, const CCountryTag& recipient, std::vector<int>& aiOut);
    void GetReleasableCountries(const CCountryTag& proposer, const CCountryTag& recipient,
                                std::vector<CCountryTag>& aOut);
    void GetReleasableVassals(const CCountryTag& proposer, const CCountryTag& recipient, std::vector<CCountryTag>& aOut);

    // The receiver and the giver of the terms between proposer and recipient.
    CCountryTag GetReceiver(const CCountryTag& proposer, const CCountryTag& recipient) const;
    CCountryTag GetGiver(const CCountryTag& proposer, const CCountryTag& recipient) const;

private:
    bool _bDemand = false;
    bool _bAnnex = false;
    bool _bBetter = false;
    std::vector<int> _aiProvinces;              // ceded, by id
    std::vector<int> _aiCores;                  // cores given up, by id
    std::int32_t _iTreasury = 0;
    bool _bReligion = false;
    bool _bVassal = false;
    std::vector<CCountryTag> _aReleasedVassals;
    std::vector<CCountryTag> _aCountries;       // released countries
    bool _bUnion = false;
    CList<CCountryTag> _givingSide;             // working lists; not written
    CList<CCountryTag> _receivingSide;
};
