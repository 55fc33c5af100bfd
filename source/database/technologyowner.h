// CTechnologyOwner: what a country's technology state asks of its country: the group whose
// speed divides its costs, its number of cities, its modifier totals, the year of the game,
// and where a level set with record goes into history. The country implements it; tests
// give their own.
#pragma once

#include "foundation/fixedpoint.h"

class CTechnologyGroup;
class CTechnologyTable;

class CTechnologyOwner
{
public:
    virtual ~CTechnologyOwner() = default;

    // Never null: the null group when the country has none.
    virtual const CTechnologyGroup* GetTechnologyGroup() const = 0;
    virtual int GetCityCount() const = 0;
    // The total of one modifier kind in the country's sum holder.
    virtual CFixedPoint GetModifierTotal(int iKind) const = 0;
    // The year of the game's current date.
    virtual int GetCurrentYear() const = 0;
    // Adds a technology history entry of the table at this level, dated today.
    virtual void RecordTechnologyLevel(const CTechnologyTable& table, int iLevel) = 0;
};
