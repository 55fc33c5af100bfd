// CProvinceHistoryAdapter: a live province as the history sees it. Values, owner,
// controller, cores, culture, religion, goods, town, empire flag, discovery and buildings go
// straight to the CProvince through its setters without history entries, so the province's
// rules hold (values not below 0, city size capped, owners' lists kept in step). A tag that
// names no country reads as "---"; a database name that names nothing sets the null object.
// The centre of trade is the game state's centre-of-trade manager's centre seated here
// (founded and removed without history entries). Advisors go into the game state's advisor
// pool and out of it again. What the province cannot hold (unknown technology groups and
// buildings, advisors that are not the game's) stays in the plain target's own fields.
#pragma once

#include "history/provincehistorytarget.h"

class CProvince;

class CProvinceHistoryAdapter : public CProvinceHistoryTarget
{
public:
    explicit CProvinceHistoryAdapter(CProvince& province);
    ~CProvinceHistoryAdapter() override;

    CProvince& GetProvince() const { return _province; }

    CString GetName() const override;

    CFixedPoint GetBaseTax() const override;
    void SetBaseTax(CFixedPoint fValue) override;
    CFixedPoint GetManpower() const override;
    void SetManpower(CFixedPoint fValue) override;
    CFixedPoint GetRevoltRisk() const override;
    void SetRevoltRisk(CFixedPoint fValue) override;
    CFixedPoint GetCitySize() const override;
    void SetCitySize(CFixedPoint fValue) override;
    CFixedPoint GetNativeSize() const override;
    void SetNativeSize(CFixedPoint fValue) override;
    int GetNativeFerocity() const override;
    void SetNativeFerocity(int iValue) override;
    int GetNativeHostileness() const override;
    void SetNativeHostileness(int iValue) override;

    CString GetOwner() const override;
    CString GetController() const override;
    void ChangeOwner(const CString& sTag) override;
    void SetOwner(const CString& sTag) override;
    void SetController(const CString& sTag) override;
    bool HasCore(const CString& sTag) const override;
    void AddCore(const CString& sTag) override;
    void RemoveCore(const CString& sTag) override;

    CString GetCulture() const override;
    void SetCulture(const CString& sTag) override;
    CString GetReligion() const override;
    void SetReligion(const CString& sTag) override;
    CString GetTradeGoods() const override;
    void SetTradeGoods(const CString& sTag) override;
    CString GetTownName() const override;
    void SetTownName(const CString& sName) override;

    bool IsInEmpire() const override;
    void SetInEmpire() override;
    void RemoveFromEmpire() override;
    bool IsCenterOfTrade() const override;
    void AddCenter() override;
    void RemoveCenter() override;

    CDate GetDiscoveryDate(const CString& sGroup) const override;
    void SetDiscoveryDate(const CString& sGroup, const CDate& date, bool bForce) override;
    void Discover(const CString& sTag, const CString& sGroup, const CDate& date) override;
    void Undiscover(const CString& sTag) override;
    bool IsDiscoveredBy(const CString& sTag) const override;
    CString GetCountryTechnologyGroup(const CString& sTag) const override;

    bool HasBuilding(const CString& sTag) const override;
    void AddBuilding(const CString& sTag) override;
    void RemoveBuilding(const CString& sTag) override;
    bool IsOwnerCapital() const override;

    void AddAdvisor(CIdObject* pAdvisor) override;
    void RemoveAdvisor(CIdObject* pAdvisor) override;

private:
    CProvince& _province;
};
