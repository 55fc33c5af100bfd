// CEventScope: the context every trigger is tested and every effect executed in: a country
// (the null tag for a province scope), a province (0 for none), the date the script speaks of,
// and a random generator of its own that is reset to a stored seed.
//
// A value type: triggers take it by reference, a scope change makes a copy. The root is the
// scope an evaluation started from ("this" speaks of it): a fresh scope is its own root, and a
// copy keeps the root of its source as it is, so a copy lives no longer than that root unless
// MakeRoot is called on it. The written form holds country, province and seed only; reading
// changes neither the generator, the date, the flags nor the root. Nothing here draws from the
// synchronised game generator.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/persistent.h"
#include "foundation/random.h"

#include <cstdint>

class CProvince;

class CEventScope : public CPersistent
{
public:
    // The first output of a generator whose state is 1.
    static constexpr std::int32_t _DEFAULT_SEED_ = 41;

    // The null country, province 0, the date's default, valid, seed 41, its own root; the
    // generator reset to the seed.
    CEventScope();
    CEventScope(const CEventScope& other) = default;
    CEventScope& operator=(const CEventScope& other) = default;
    ~CEventScope() override;

    // "country" (only for a tag that names a country), "province" (only when not 0), "seed".
    void WriteMembers(CPersistentWriter& writer) const override;
    // Those three keys; others are skipped. An unknown tag reads as the null tag.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Generator state = seed.
    void ResetRandom();
    // The scope becomes its own root (for a copy kept beyond its source); a kept scope looks
    // its province up again.
    void MakeRoot() { _pRoot = this; _pProvince = nullptr; }

    // The country "this" stands for: the root's country when it names one, else the owner of
    // the root's province when it has one, else the root's (null) tag.
    CCountryTag GetCountryTag() const;
    // The scope's country, or the owner of its province, is the local player's country. Game
    // rules never ask it: it differs between machines.
    bool IsPlayerScope() const;

    const CCountryTag& GetCountry() const { return _country; }
    void SetCountry(const CCountryTag& tag) { _country = tag; }
    std::int32_t GetProvince() const { return _iProvince; }
    void SetProvince(std::int32_t iProvince) { _iProvince = iProvince; _pProvince = nullptr; }
    // The same, from a caller that holds the game state's province of that id.
    void SetProvince(std::int32_t iProvince, CProvince* pProvince) { _iProvince = iProvince; _pProvince = pProvince; }
    // The province of the scope as FindProvince finds it; taken from the setter when it gave it.
    CProvince* GetProvinceObject() const { return _pProvince != nullptr ? _pProvince : FindProvince(_iProvince); }
    CRandom& GetRandom() { return _random; }
    const CDate& GetDate() const { return _date; }
    void SetDate(const CDate& date) { _date = date; }
    bool IsValid() const { return _bValid; }
    void SetValid(bool bValid) { _bValid = bValid; }
    bool IsUnresolved() const { return _bUnresolved; }
    void SetUnresolved(bool bUnresolved) { _bUnresolved = bUnresolved; }
    std::int32_t GetSeed() const { return _iSeed; }
    void SetSeed(std::int32_t iSeed) { _iSeed = iSeed; }
    const CEventScope& GetRoot() const { return *_pRoot; }

    // The province of an id of the game state's list; null for 0 and for an id outside it
    // (logged by the map as a reference to a province that does not exist).
    static CProvince* FindProvince(std::int32_t iProvince);
    // The owner of that province; the null tag without one.
    static CCountryTag GetOwnerOf(std::int32_t iProvince);

private:
    CCountryTag _country;       // "---" in a province scope
    std::int32_t _iProvince;    // 0 = none
    CProvince* _pProvince;      // the province of _iProvince when the setter gave it; not owned
    CRandom _random;            // the scope's own generator
    CDate _date;                // the event manager sets the game date
    bool _bValid;               // false: a scope target did not resolve
    bool _bUnresolved;          // the key was no scope target
    std::int32_t _iSeed;        // what ResetRandom seeds with
    const CEventScope* _pRoot;  // not owned; this for a fresh scope
};
