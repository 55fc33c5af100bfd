// CCountryEntry: what the country database needs of a country record, which lives in the
// country library above this one. The database creates the records through the factory
// that library installs, reads their files through CPersistent, and hands them to the game.
#pragma once

#include "foundation/persistent.h"

class CCountry;
class CCountryTag;
class CDataColor;

class CCountryEntry : public CPersistent
{
public:
    ~CCountryEntry() override;

    virtual CCountry* AsCountry() = 0;
    // After every country exists: one relation record per country of the database.
    virtual void CreateRelations(int iCountryCount) = 0;
    // After its block or file is read: what the file set up, which a game reset brings back.
    virtual void KeepSetup() {}
    virtual int GetLeaderNameCount() const = 0;
    virtual int GetShipNameCount() const = 0;
    virtual int GetMonarchNameCount() const = 0;
    virtual bool HasColor() const = 0;
    // Colour 0, 1 or 2 of the three that country_colors.txt gives.
    virtual void SetCountryColor(int iIndex, const CDataColor& color) = 0;
};

// Makes the record of a country; installed by the country library before loading.
using CCountryFactory = CCountryEntry* (*)(const CCountryTag& tag);
void SetCountryFactory(CCountryFactory pFactory);
CCountryFactory GetCountryFactory();
