// The action keywords that change the scope's province: tax base, city size, manpower, the
// natives, culture, trade goods, buildings, cores, membership of the empire, discovery, its
// centre of trade; and revolts and pirates there. Every change records the province's dated
// history where its setter records one.
//
// The core effects work from either side: in a country scope they name a province by number
// (a number that is no province is logged while reading and touches nothing), in a province
// scope `this` (the country the root scope stands for) or, for add_core, `emperor`.
#pragma once

#include "event/effectregistry.h"
#include "event/effectlist.h"

#include <cstdint>

class CProvince;

class CAddCoreEffect : public CEffectList
{
public:
    // remove_core takes neither `emperor` nor its own key's texts.
    explicit CAddCoreEffect(bool bRemove) : _bRemove(bRemove) {}

    void ReadValue(CToken value) override;
    void Execute(CEventScope& scope) const override;
    CString GetHeaderText(CEventScope& scope) const override;

    bool IsEmperor() const { return _bEmperor; }
    std::int32_t GetProvinceNumber() const { return _iProvince; }

private:
    // The province the core goes to or leaves: the scope's for this and emperor, else the
    // numbered one; null when it is none.
    CProvince* FindTarget(const CEventScope& scope) const;

    bool _bRemove;
    bool _bEmperor = false;
    std::int32_t _iProvince = 0;
};

void RegisterProvinceEffects(CEffectTable& table);
