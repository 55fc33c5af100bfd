// CAIProvinceRequest and CAISafeProvinceRequest: a plan asks for one province of the source's
// lists (its first list, or its second for a province not under siege), the one nearest the
// province it names, preferring its own province group and then linked ones. A plan that
// gives one up asks its King for another of its own choosing (none when it names none).
#pragma once

#include "ai/airequest.h"

class CProvince;

class CAIProvinceRequest : public CAIRequest
{
public:
    CAIProvinceRequest(CAIPlan* pOwner, CProvince* pProvince);

    void Fulfil(CAIObject* pSource) override;

    CProvince* GetProvince() const { return _pProvince; }
    void SetProvince(CProvince* pProvince) { _pProvince = pProvince; }

protected:
    CAIProvinceRequest(int iCategory, CAIPlan* pOwner, CProvince* pProvince);
    // The lowest score of the source's list (the first of equal ones) goes to the owner.
    void FulfilFrom(CAIObject& source, bool bSafe);
    // The province's score as a choice (lowest wins); negative: never.
    virtual float Score(const CProvince& candidate) const;

    CProvince* _pProvince;  // not owned
};

class CAISafeProvinceRequest : public CAIProvinceRequest
{
public:
    CAISafeProvinceRequest(CAIPlan* pOwner, CProvince* pProvince);

    void Fulfil(CAIObject* pSource) override;

protected:
    float Score(const CProvince& candidate) const override;
};
