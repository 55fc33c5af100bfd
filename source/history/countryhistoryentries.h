// The country history entries of the country's own: one change of a country (or of the
// empire, for the elector and emperor entries) each, applied forward with the replaced value
// remembered, undone backward. Entries of one value shape share a class; GetType tells the
// keyword. The culture, religion, government, technology group, capital, accepted culture,
// idea and flag entries are the shared ones of historyentries.h.
#pragma once

#include "history/countryhistory.h"
#include "history/historyentries.h"

class CIdObject;

// A policy slider (bTechnology false) or a technology table's level (true), keyed by the
// policy's or table's tag.
class CCountryHistoryLevel : public CCountryHistory
{
public:
    CCountryHistoryLevel(CCountryHistoryTarget* pCountry, std::uint32_t iKey, const CString& sTag, bool bTechnology, int iValue);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iKey; }
    void Apply(bool bForward) override;
    const CString& GetTag() const { return _sTag; }
    bool IsTechnology() const { return _bTechnology; }
    int GetValue() const { return _iValue; }
    // The level replaced when last applied forward; 0 before.
    int GetOldValue() const { return _iOld; }

private:
    std::uint32_t _iKey;
    CString _sTag;
    bool _bTechnology;
    int _iValue;
    int _iOld = 0;
};

// monarch: a ruler takes over; the one he replaces becomes a previous ruler. A ruler who
// leads troops brings his own leader into the country's leaders. The entry owns its ruler
// when it says so (the reader's rulers and the country's new ones); the ruler it replaced
// belongs to another entry.
class CCountryHistoryMonarch : public CCountryHistory
{
public:
    CCountryHistoryMonarch(CCountryHistoryTarget* pCountry, CIdObject* pMonarch, bool bOwned);
    ~CCountryHistoryMonarch() override;
    CCountryHistoryMonarch(const CCountryHistoryMonarch&) = delete;
    CCountryHistoryMonarch& operator=(const CCountryHistoryMonarch&) = delete;
    // Nothing for a placeholder ruler.
    void Write(CPersistentWriter& writer) const override;
    // The ruler is the country's to change: fixed while he tells his mark of it. Whether he
    // is written (a real person of the target) is his kind's, which does not change.
    bool HasFixedWrite() const override;
    void ClaimMarks(const CChangeWatch& watch) const override;
    std::uint32_t GetType() const override;
    void Apply(bool bForward) override;
    CIdObject* GetMonarch() const { return _pMonarch; }

private:
    CIdObject* _pMonarch;
    bool _bOwned;
    CIdObject* _pOld = nullptr;     // the ruler replaced when last applied forward
};

// leader: a leader enters the country's service on the entry's date.
class CCountryHistoryLeader : public CCountryHistory
{
public:
    CCountryHistoryLeader(CCountryHistoryTarget* pCountry, CIdObject* pLeader, bool bOwned);
    ~CCountryHistoryLeader() override;
    CCountryHistoryLeader(const CCountryHistoryLeader&) = delete;
    CCountryHistoryLeader& operator=(const CCountryHistoryLeader&) = delete;
    // Nothing for a placeholder leader.
    void Write(CPersistentWriter& writer) const override;
    // As the ruler's entry.
    bool HasFixedWrite() const override;
    void ClaimMarks(const CChangeWatch& watch) const override;
    std::uint32_t GetType() const override;
    void Apply(bool bForward) override;
    CIdObject* GetLeader() const { return _pLeader; }

private:
    CIdObject* _pLeader;
    bool _bOwned;
};

// elector, emperor.
class CCountryHistoryEmpire : public CCountryHistory
{
public:
    CCountryHistoryEmpire(CCountryHistoryTarget* pCountry, std::uint32_t iType, bool bYes);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;
    bool IsYes() const { return _bYes; }

private:
    std::uint32_t _iType;
    bool _bYes;
    CString _sOldEmperor = "---";
};
