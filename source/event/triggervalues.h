// The value bases of the condition language: a test keyword derives from the base of the
// value its line takes, which reads that value once when the line is read. Every base marks
// a value written as the keyword this (the test then speaks of the root scope).
//
// - CIntTrigger: a whole number, the text's leading digits (0 when none);
// - CBoolTrigger: true only for the keyword yes;
// - CFixedTrigger: the text as a double, narrowed to single precision, then rounded to the
//   nearest thousandth (so 10.0005 reads as 10.000);
// - CCountryTagTrigger: a country tag in any letter case, the null tag when unknown;
// - CCultureTrigger: a culture by name, null when unknown;
// - CFlagTrigger: a flag name as written.
#pragma once

#include "database/countrytag.h"
#include "event/trigger.h"
#include "foundation/fixedpoint.h"
#include "foundation/string.h"

#include <cstdint>

class CCulture;

class CIntTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    std::int32_t GetValue() const { return _iValue; }

private:
    std::int32_t _iValue = 0;
};

class CBoolTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    bool GetValue() const { return _bValue; }

private:
    bool _bValue = false;
};

class CFixedTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    CFixedPoint GetValue() const { return _fValue; }

private:
    CFixedPoint _fValue;
};

class CCountryTagTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    const CCountryTag& GetValue() const { return _tag; }

private:
    CCountryTag _tag;
};

class CCultureTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    const CCulture* GetValue() const { return _pCulture; }

private:
    const CCulture* _pCulture = nullptr;    // the culture database's; null when unknown
};

class CFlagTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override;
    const CString& GetValue() const { return _sFlag; }

private:
    CString _sFlag;
};
