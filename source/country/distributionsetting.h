// CDistributionSetting: one target of a country's monthly budget (the treasury, stability or
// one technology table) with the share of the income it takes. The country owns its settings
// in a fixed order (treasury, stability, one per technology table in table order) and invests
// its month's income through them; a setting changes nothing but its own country.
//
// Promises: the descriptions (title, progress, level, tooltip, estimated date) only read; a
// tooltip is built for the share it is given, never the stored one. Investing runs alike on
// every machine; only the news of a new technology level (a sound and a "TECH" message, for
// the local player's country while a screen is up) is local, and it draws no random number.
#pragma once

#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/string.h"
#include "gamestate/tooltips.h"

class CCountry;
class CTechnologyTable;

class CDistributionSetting
{
public:
    explicit CDistributionSetting(CCountry* pCountry) : _fShare(0), _pCountry(pCountry) {}
    // Virtual: the country deletes each setting through this base.
    virtual ~CDistributionSetting() = default;
    CDistributionSetting(const CDistributionSetting&) = delete;
    CDistributionSetting& operator=(const CDistributionSetting&) = delete;

    CFixedPoint GetValue() const { return _fShare; }
    void SetValue(CFixedPoint fShare) { _fShare = fShare; }

    // Invests amount x share into the target; returns what was not invested, which the caller
    // puts into the treasury.
    virtual CFixedPoint Invest(CFixedPoint fAmount) = 0;
    // The target can take no more money.
    virtual bool IsAtMaximum() const = 0;
    virtual CString GetName() const = 0;
    // Towards the next step; negative when no progress is shown.
    virtual CFixedPoint GetProgress() const = 0;
    // The slider's tooltip for a share the player is about to choose.
    virtual CTooltip GetTooltip(CFixedPoint fShare) const = 0;
    virtual int GetLevel() const { return 0; }
    // When the next step comes; 1.1.1 for a target without steps.
    virtual CDate GetEstimatedDate() const { return CDate(); }
    // The slider's localised title.
    virtual CString GetTitle() const = 0;

protected:
    CCountry* GetCountry() const { return _pCountry; }

private:
    CFixedPoint _fShare;
    CCountry* _pCountry;    // not owned
};

class CTreasurySetting : public CDistributionSetting
{
public:
    using CDistributionSetting::CDistributionSetting;
    CFixedPoint Invest(CFixedPoint fAmount) override { return fAmount * GetValue(); }
    bool IsAtMaximum() const override { return false; }
    CString GetName() const override { return CString("treasury"); }
    CFixedPoint GetProgress() const override { return CFixedPoint(-1); }
    // The inflation that share of the income brings, with the gold's and the reduction.
    CTooltip GetTooltip(CFixedPoint fShare) const override;
    CString GetTitle() const override;
};

class CStabilitySetting : public CDistributionSetting
{
public:
    using CDistributionSetting::CDistributionSetting;
    // The stability_investment modifier is added on every call, even with a share of 0.
    CFixedPoint Invest(CFixedPoint fAmount) override;
    bool IsAtMaximum() const override;
    CString GetName() const override { return CString("stability"); }
    CFixedPoint GetProgress() const override;
    // The date of the next level at that share, the money in and the monthly amount.
    CTooltip GetTooltip(CFixedPoint fShare) const override;
    CString GetTitle() const override;
};

class CTechnologySetting : public CDistributionSetting
{
public:
    CTechnologySetting(CCountry* pCountry, const CTechnologyTable* pTable) : CDistributionSetting(pCountry), _pTable(pTable) {}
    // At most one level per call; the table's investment modifier is added on every call.
    CFixedPoint Invest(CFixedPoint fAmount) override;
    bool IsAtMaximum() const override;
    CString GetName() const override;
    CFixedPoint GetProgress() const override;
    // The date of the next level at that share, the money in, and what the level brings.
    CTooltip GetTooltip(CFixedPoint fShare) const override;
    int GetLevel() const override;
    // The next level's date if the whole estimated monthly income went to this table, with
    // the table's monthly investment modifier: what the computer players compare to choose a
    // table. 9999.1.1 when that pace is 0 or less or too slow for the calendar.
    CDate GetEstimatedDate() const override;
    CString GetTitle() const override;
    const CTechnologyTable* GetTable() const { return _pTable; }

private:
    // What the next level brings the country; callers make sure there is one.
    CString GetNextLevelEffect() const;

    const CTechnologyTable* _pTable;    // not owned
};
