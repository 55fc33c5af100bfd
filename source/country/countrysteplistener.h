// CCountryStepListener: told of each step of a country's day, month and year as the step
// begins, with the step's number in its written order. Nothing listens in a game; a tool or a
// test that follows the order installs one for the program run (one at a time, not owned).
#pragma once

class CCountry;

class CCountryStepListener
{
public:
    enum EUpdate
    {
        _DAY_ = 0,
        _MONTH_ = 1,
        _YEAR_ = 2
    };

    virtual ~CCountryStepListener() = default;
    virtual void OnCountryStep(const CCountry& country, EUpdate eUpdate, int iStep) = 0;
};

// Null removes the listener.
void SetCountryStepListener(CCountryStepListener* pListener);
