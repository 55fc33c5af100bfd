// CProvinceHistoryTarget: what a province history entry changes, until the live province
// takes its place. It keeps each value the entries set, with the province setters' own
// rules where the entries rely on them (a negative native size becomes 0, a discovery date
// is lowered only unless forced, ChangeOwner hands over owner and controller).
// Tags are country tag letters, "---" for none; database objects are their tags.
#pragma once

#include <map>
#include <vector>

#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/string.h"
#include "history/historytarget.h"

class CIdObject;

class CProvinceHistoryTarget : public CHistoryTarget
{
public:
    explicit CProvinceHistoryTarget(int iId = 0);
    ~CProvinceHistoryTarget() override;

    // The shared entries' values: culture, religion, trade_goods and capital (the town name)
    // as text, native_ferocity and native_hostileness as numbers, the cores as the add_core
    // list, the buildings as things.
    CString GetText(std::uint32_t iKey) const override;
    void SetText(std::uint32_t iKey, const CString& sValue) override;
    int GetInteger(std::uint32_t iKey) const override;
    void SetInteger(std::uint32_t iKey, int iValue) override;
    void AddToList(std::uint32_t iList, const CString& sName) override;
    void RemoveFromList(std::uint32_t iList, const CString& sName) override;
    bool HasThing(const CString& sTag) const override;
    void AddThing(const CString& sTag) override;
    void RemoveThing(const CString& sTag) override;

    int GetId() const { return _iId; }
    virtual CString GetName() const;
    void SetName(const CString& sName) { _sName = sName; }

    virtual CFixedPoint GetBaseTax() const { return _fBaseTax; }
    virtual void SetBaseTax(CFixedPoint fValue) { _fBaseTax = fValue; }
    virtual CFixedPoint GetManpower() const { return _fManpower; }
    virtual void SetManpower(CFixedPoint fValue) { _fManpower = fValue; }
    virtual CFixedPoint GetRevoltRisk() const { return _fRevoltRisk; }
    virtual void SetRevoltRisk(CFixedPoint fValue) { _fRevoltRisk = fValue; }
    virtual CFixedPoint GetCitySize() const { return _fCitySize; }
    virtual void SetCitySize(CFixedPoint fValue) { _fCitySize = fValue; }
    virtual CFixedPoint GetNativeSize() const { return _fNativeSize; }
    // A negative size becomes 0.
    virtual void SetNativeSize(CFixedPoint fValue);
    virtual int GetNativeFerocity() const { return _iNativeFerocity; }
    virtual void SetNativeFerocity(int iValue) { _iNativeFerocity = iValue; }
    virtual int GetNativeHostileness() const { return _iNativeHostileness; }
    virtual void SetNativeHostileness(int iValue) { _iNativeHostileness = iValue; }

    virtual CString GetOwner() const { return _sOwner; }
    virtual CString GetController() const { return _sController; }
    // The hand-over of a province: owner and controller.
    virtual void ChangeOwner(const CString& sTag);
    virtual void SetOwner(const CString& sTag) { _sOwner = sTag; }
    virtual void SetController(const CString& sTag) { _sController = sTag; }
    virtual bool HasCore(const CString& sTag) const;
    virtual void AddCore(const CString& sTag);
    virtual void RemoveCore(const CString& sTag);
    const std::vector<CString>& GetCores() const { return _aCores; }

    virtual CString GetCulture() const { return _sCulture; }
    virtual void SetCulture(const CString& sTag) { _sCulture = sTag; }
    virtual CString GetReligion() const { return _sReligion; }
    virtual void SetReligion(const CString& sTag) { _sReligion = sTag; }
    virtual CString GetTradeGoods() const { return _sTradeGoods; }
    virtual void SetTradeGoods(const CString& sTag) { _sTradeGoods = sTag; }
    virtual CString GetTownName() const { return _sTownName; }
    virtual void SetTownName(const CString& sName) { _sTownName = sName; }

    virtual bool IsInEmpire() const { return _bInEmpire; }
    virtual void SetInEmpire() { _bInEmpire = true; }
    virtual void RemoveFromEmpire() { _bInEmpire = false; }
    // The centre-of-trade manager's centre in this province.
    virtual bool IsCenterOfTrade() const { return _bCenterOfTrade; }
    virtual void AddCenter() { _bCenterOfTrade = true; }
    virtual void RemoveCenter() { _bCenterOfTrade = false; }

    // DATE_NEVER for a group that has not discovered the province.
    virtual CDate GetDiscoveryDate(const CString& sGroup) const;
    // Takes effect when the date is earlier than the stored one, or when forced.
    virtual void SetDiscoveryDate(const CString& sGroup, const CDate& date, bool bForce);
    // Discovery by a country of that technology group.
    virtual void Discover(const CString& sTag, const CString& sGroup, const CDate& date);
    virtual void Undiscover(const CString& sTag);
    virtual bool IsDiscoveredBy(const CString& sTag) const;
    // The technology group of a country, for discoveries named by tag.
    virtual CString GetCountryTechnologyGroup(const CString& sTag) const;

    virtual bool HasBuilding(const CString& sTag) const;
    virtual void AddBuilding(const CString& sTag);
    virtual void RemoveBuilding(const CString& sTag);
    // The province is the capital of the country of its owner tag.
    virtual bool IsOwnerCapital() const { return false; }

    // The advisors waiting for hire: the game state's advisor pool in the game. The history
    // entries own the advisors; the target only points to them.
    virtual void AddAdvisor(CIdObject* pAdvisor);
    virtual void RemoveAdvisor(CIdObject* pAdvisor);
    const std::vector<CIdObject*>& GetAdvisors() const { return _aAdvisors; }

    // Every value as text, one line each, for comparing two states.
    CString Describe() const;

private:
    int _iId;
    CString _sName;
    CFixedPoint _fBaseTax;
    CFixedPoint _fManpower;
    CFixedPoint _fRevoltRisk;
    CFixedPoint _fCitySize;
    CFixedPoint _fNativeSize;
    int _iNativeFerocity = 0;
    int _iNativeHostileness = 0;
    CString _sOwner = "---";
    CString _sController = "---";
    std::vector<CString> _aCores;
    CString _sCulture;
    CString _sReligion;
    CString _sTradeGoods;
    CString _sTownName;
    bool _bInEmpire = false;
    bool _bCenterOfTrade = false;
    std::map<CString, CDate> _mDiscoveries;        // by technology group
    std::vector<CString> _aDiscoverers;             // country tags
    std::vector<CString> _aBuildings;
    std::vector<CIdObject*> _aAdvisors;
};
