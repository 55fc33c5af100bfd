// The records of one reign of the national history (CReignHistory keeps them): plain values
// copied out of the game state (names, dates, ids, numbers), never pointers into it. Each
// kind tells itself as one sentence of the reign's text; a sentence's variants come from a
// generator of its own, seeded from the record, so one record always reads the same.
//
// The names a record keeps are localised names (religion, government, culture); the
// ids are checked when a sentence reads through them, an unknown one reads as empty.
// The weights are kept for the kinds; the end-of-game screen reads none. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/date.h"
#include "foundation/string.h"

// The base of every record kind of a reign.
class CReignRecord
{
public:
    virtual ~CReignRecord();
    virtual int GetWeight() const = 0;
};

class CReligionChangeRecord : public CReignRecord
{
public:
    CReligionChangeRecord(const CString& sNewReligion, const CString& sOldReligion, const CDate& date);
    int GetWeight() const override { return 100; }
    // "bg_rel1" to "bg_rel4" by the player's country's religion group and whether its
    // religion is still the new one.
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    CString _sOldReligion;
    CString _sNewReligion;
    CDate _dDate;
};

class CGovernmentChangeRecord : public CReignRecord
{
public:
    CGovernmentChangeRecord(const CString& sNewGovernment, const CString& sOldGovernment);
    int GetWeight() const override { return 10; }
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    CString _sNewGovernment;
    CString _sOldGovernment;
};

class CCultureAcceptedRecord : public CReignRecord
{
public:
    explicit CCultureAcceptedRecord(const CString& sCulture);
    int GetWeight() const override { return 1; }
    CString GetSentence() const;

    CString _sCulture;
};

class CCultureRemovedRecord : public CReignRecord
{
public:
    explicit CCultureRemovedRecord(const CString& sCulture);
    int GetWeight() const override { return 1; }
    CString GetSentence() const;

    CString _sCulture;
};

class CCapitalChangeRecord : public CReignRecord
{
public:
    CCapitalChangeRecord(int iNewCapital, int iOldCapital);
    int GetWeight() const override { return 2; }
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    std::int32_t _iNewCapital;
    std::int32_t _iOldCapital;
};

class CElectorRecord : public CReignRecord
{
public:
    CElectorRecord(bool bElector, const CDate& date);
    int GetWeight() const override { return 3; }
    // Empty for a seat lost.
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    CDate _dDate;
    bool _bElector;
};

class CEmperorRecord : public CReignRecord
{
public:
    CEmperorRecord(bool bEmperor, const CDate& date);
    int GetWeight() const override { return 3; }
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    CDate _dDate;
    bool _bEmperor;
};

class CPolicyChangeRecord : public CReignRecord
{
public:
    CPolicyChangeRecord(int iAmount, int iPolicy);
    int GetWeight() const override { return 2; }
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    std::int32_t _iAmount;      // signed; the sum of the slider positions
    std::int32_t _iPolicy;      // the index in the policy database
};

class CIdeaRecord : public CReignRecord
{
public:
    explicit CIdeaRecord(const CString& sIdea);
    int GetWeight() const override { return 10; }

    CString _sIdea;
};

class CBuildingRecord : public CReignRecord
{
public:
    CBuildingRecord(int iBuilding, int iProvince);
    int GetWeight() const override { return 0; }
    // Empty for a building the map does not show.
    CString GetSentence(const CString& sName, const CString& sTitle) const;

    std::int32_t _iBuilding;    // the index in the building database
    std::int32_t _iProvince;
};
