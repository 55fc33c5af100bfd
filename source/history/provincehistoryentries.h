// The province history entries of the province's own: one change of a province each, applied
// forward (the old value remembered in the entry) and undone backward (the old value put
// back, or the opposite operation for the entries that keep none). Entries of one value shape
// share a class; GetType tells the keyword. The text, whole-number and core entries are the
// shared ones of historyentries.h, which the building entry builds on.
#pragma once

#include <memory>

#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"
#include "history/historyentries.h"
#include "history/provincehistory.h"

class CHistoryRecord;

// base_tax, manpower, revolt_risk, citysize, native_size. Undoing restores the full value
// that the entry replaced.
class CProvinceHistoryNumber : public CProvinceHistory
{
public:
    CProvinceHistoryNumber(CProvinceHistoryTarget* pProvince, std::uint32_t iType, float fValue);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;
    float GetValue() const { return _fValue; }

private:
    CFixedPoint Get() const;
    void Set(CFixedPoint fValue) const;

    std::uint32_t _iType;
    float _fValue;
    CFixedPoint _fOld;
};

class CProvinceHistoryOwner : public CProvinceHistory
{
public:
    CProvinceHistoryOwner(CProvinceHistoryTarget* pProvince, const CString& sTag);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override;
    const CProvinceHistoryOwner* AsProvinceOwner() const override { return this; }
    void Apply(bool bForward) override;
    // The tag's letters as read or given.
    const CString& GetTag() const { return _sTag; }

private:
    CString _sTag;
    CString _sOldOwner = "---";
    CString _sOldController = "---";
};

class CProvinceHistoryController : public CProvinceHistory
{
public:
    CProvinceHistoryController(CProvinceHistoryTarget* pProvince, const CString& sTag);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override;
    const CProvinceHistoryController* AsProvinceController() const override { return this; }
    void Apply(bool bForward) override;
    // The tag's letters as read or given.
    const CString& GetTag() const { return _sTag; }

private:
    CString _sTag;
    CString _sOld = "---";
};

// hre, cot.
class CProvinceHistoryFlag : public CProvinceHistory
{
public:
    CProvinceHistoryFlag(CProvinceHistoryTarget* pProvince, std::uint32_t iType, bool bYes);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;

private:
    std::uint32_t _iType;
    bool _bYes;
};

class CProvinceHistoryDiscoveredBy : public CProvinceHistory
{
public:
    // A technology group's tag, or else a country tag.
    CProvinceHistoryDiscoveredBy(CProvinceHistoryTarget* pProvince, const CString& sGroup, const CString& sTag);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override;
    void Apply(bool bForward) override;

private:
    CString GetGroup() const;

    CString _sGroup;
    CString _sTag = "---";
    CDate _oldDate;
};

// The entry that brings an advisor into the game owns him: pools and countries only point
// to him, and he goes with the history that holds the entry.
class CProvinceHistoryAdvisor : public CProvinceHistory
{
public:
    // Takes the advisor over.
    CProvinceHistoryAdvisor(CProvinceHistoryTarget* pProvince, CIdObject* pAdvisor);
    ~CProvinceHistoryAdvisor() override;
    void Write(CPersistentWriter& writer) const override;
    // The advisor is the pools' and countries' to change: fixed while he tells his mark.
    bool HasFixedWrite() const override;
    void ClaimMarks(const CChangeWatch& watch) const override;
    std::uint32_t GetType() const override;
    void Apply(bool bForward) override;
    CIdObject* GetAdvisor() const { return _pAdvisor.get(); }

private:
    std::unique_ptr<CIdObject> _pAdvisor;
};

// A building: the shared presence entry, and a log line when a capital-only building ends up
// outside the owner's capital.
class CProvinceHistoryBuilding : public CHistoryPresenceEntry
{
public:
    CProvinceHistoryBuilding(CProvinceHistoryTarget* pProvince, std::uint32_t iKey, const CString& sBuilding, bool bYes, bool bCapitalOnly);
    void Apply(bool bForward) override;

private:
    void CheckCapital() const;

    bool _bCapitalOnly;
};
