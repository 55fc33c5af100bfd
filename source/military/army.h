// CArmy: a land unit of regiments. It may be carried by a navy; the navy's list of carried
// armies and the army's transport link always agree (CNavy::LoadArmy, CNavy::UnloadArmy). A
// carried army is saved inside its navy's block, never on its own. The computer player's
// planning values (staging province, target, invasion) are saved with it.
#pragma once

#include "military/unit.h"

#include <cstdint>

class CNavy;

class CArmy : public CUnit
{
public:
    CArmy();
    // A carried army leaves its navy's list first.
    ~CArmy() override;

    // The unit's keys, then "invasion=yes" when set, "target" and "staging_province".
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    CArmy* AsArmy() override { return this; }

    // Each regiment towards full by at most the rate (land maintenance x the reinforcement
    // define) and, unless mercenary, the manpower left; the manpower used.
    CFixedPoint GetReinforcement(bool bApply) override;
    CFixedPoint GetReinforcementRate() const;
    // At sea only aboard a navy there that can carry it; an evicted army may march through
    // the land of its location's owner; else the unit's rule.
    bool CanEnter(const CProvince* pProvince) const override;
    CFixedPoint GetReinforcementNeed() override { return GetReinforcement(false); }
    // Each regiment as GetReinforcement caps it, with the manpower given in place of the owner's.
    CFixedPoint GetPendingReinforcement(CFixedPoint fManpower) const override;
    // The sum over the regiments of 1 minus strength.
    CFixedPoint GetMissingStrength() const override;
    // The men count.
    CString GetSizeText() const override;

    // The navy carrying the army; null on land.
    CNavy* GetTransport() const { return _pTransport; }
    // Only the link; CNavy::LoadArmy and UnloadArmy keep the navy's list in step.
    void SetTransport(CNavy* pNavy) { _pTransport = pNavy; }
    bool IsTransported() const { return _pTransport != nullptr; }

    // Computer-player planning: where the army gathers and its goal (province ids, 0 none),
    // and whether it takes part in an invasion.
    std::int32_t GetStagingProvince() const { return _iStagingProvince; }
    void SetStagingProvince(std::int32_t iProvince) { _iStagingProvince = iProvince; }
    std::int32_t GetTarget() const { return _iTarget; }
    void SetTarget(std::int32_t iProvince) { _iTarget = iProvince; }
    bool IsInvasion() const { return _bInvasion; }
    void SetInvasion(bool bValue) { _bInvasion = bValue; }

    // The computer player's own copy of those three, never saved: read and written at once by
    // its plans, while the saved ones change only when set_army_plans executes on every
    // machine. A change marks the copy until the next set_army_plans carries it.
    std::int32_t GetPlannedStaging() const { return _iPlannedStaging; }
    void SetPlannedStaging(std::int32_t iProvince);
    std::int32_t GetPlannedTarget() const { return _iPlannedTarget; }
    void SetPlannedTarget(std::int32_t iProvince);
    bool IsPlannedInvasion() const { return _bPlannedInvasion; }
    void SetPlannedInvasion(bool bValue);
    bool HasPlanChanged() const { return _bPlanChanged; }
    void ClearPlanChanged() { MarkPlanChanged(false); }
    // The copy from the saved fields, unmarked (when a computer player takes the army over).
    void LoadPlansFromSaved();
    // The armies marked, counted as the marks come and go: none marked, a walk for them finds
    // nothing.
    static int GetPlanChangedCount() { return s_iPlanChanged; }

private:
    void MarkPlanChanged(bool bValue)
    {
        if (bValue != _bPlanChanged)
            s_iPlanChanged += bValue ? 1 : -1;
        _bPlanChanged = bValue;
    }

    static inline int s_iPlanChanged = 0;
    std::int32_t _iStagingProvince; // "staging_province"
    std::int32_t _iTarget;          // "target"
    bool _bInvasion;                // "invasion"
    std::int32_t _iPlannedStaging = 0;  // the computer player's copies; not saved
    std::int32_t _iPlannedTarget = 0;
    bool _bPlannedInvasion = false;
    bool _bPlanChanged = false;         // since the last set_army_plans
    CNavy* _pTransport;             // not owned
};
