// The containers of the condition language: CTriggerList (a top-level block and "and": every
// line holds), COrTrigger ("or": some line holds) and CNotTrigger ("not": no line holds). Each
// stops at the first line that decides it, so the lines after it are not tested.
#pragma once

#include "event/trigger.h"

class CTriggerList : public CTrigger
{
public:
    CTriggerList();
    ~CTriggerList() override;

    // True when every line holds; an empty list holds.
    bool Evaluate(CEventScope& scope) const override;
    // A list of pure lines, whatever scopes it tests them in.
    bool IsPure() const override { return AllChildrenPure(); }
    bool IsBlockOfLines() const override { return true; }
    bool IsEmpty() const { return GetChildren().IsEmpty(); }
};

class COrTrigger : public CTrigger
{
public:
    // True when some line holds; an empty block does not.
    bool Evaluate(CEventScope& scope) const override;
    bool IsPure() const override { return AllChildrenPure(); }
    bool IsBlockOfLines() const override { return true; }
};

class CNotTrigger : public CTrigger
{
public:
    // True when no line holds; an empty block holds.
    bool Evaluate(CEventScope& scope) const override;
    bool IsPure() const override { return AllChildrenPure(); }
    bool ReadsProvinceValues() const override { return AllChildrenReadProvinceValues(); }
    bool IsBlockOfLines() const override { return true; }
    // Keeps, line by line, the subjects a line does not hold for.
    void KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override;
};
