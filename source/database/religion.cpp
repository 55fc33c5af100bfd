/*
 * Reads a religion's block, weighs its worth for a country and keeps its state in the running
 * game. Conversion targets stay names while the block is read and become pointers in
 * ResolveConversions, which has to wait until the database's map holds the religions they name.
 * The null religion is made on the first GetNullReligion call and enters itself in the null group.
 */
#include "database/religion.h"

#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/modifiervaluation.h"
#include "database/religiondatabase.h"
#include "database/religiongroup.h"
#include "database/valuationcountry.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"

namespace
{
    CNullReligion* s_pNullReligion = nullptr;
}

CReligion::CReligion(CReligionGroup* pGroup, int iId, const CString& sTag)
    : _iId(iId), _iProvinceCount(0), _sTag(sTag), _sName(GetDatabaseText(sTag, __FILE__, __LINE__)),
      _iKeyword(AddKeyword(sTag)), _pGroup(pGroup), _sDefenderTag("---"), _iDefenderIndex(0), _bEnabled(true),
      _bPapacy(false), _bAnnex(false)
{
}

CReligion::~CReligion() = default;

void CReligion::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_DATE_:
    {
        _enableDate = CDate(reader.GetValue().GetText());
        // A dated religion stays off until Enable is called, which the database does in
        // EnableForDate.
        _bEnabled = false;
        break;
    }
    case _KEYWORD_PAPACY_:
        _bPapacy = IsYesValue(reader);
        break;
    case _KEYWORD_ANNEX_:
        _bAnnex = IsYesValue(reader);
        break;
    case _KEYWORD_COLOR_:
        _color.Read(reader);
        break;
    case _KEYWORD_ALLOWED_CONVERSION_:
        ReadNameBlock(reader, _asConversionNames);
        break;
    default:
        CModifierHolder::HandleToken(reader, iKey);
        break;
    }
}

CString CReligion::GetName() const
{
    return _sName;
}

bool CReligion::IsValid() const
{
    return true;
}

CFixedPoint CReligion::GetAiValue(const CValuationCountry& country) const
{
    CFixedPoint fValue = CModifierValuation::GetAiValue(*this, country);
    // A country without provinces divides by zero: the fixed-point quotient answers raw -1.
    const CFixedPoint fShare =
        CFixedPoint(country.GetProvinceCountOfReligion(this)) / CFixedPoint(country.GetOwnedProvinceCount());
    // The raw 50 is 0.05, so a religion without provinces in the country keeps a little of its
    // worth. The cardinals are added after this weighting, but before the doubling: worth 10 with
    // 4 of 8 provinces gives 5.5, 2 cardinals make it 25.5, and the capital 51.
    fValue = fValue * (CFixedPoint::FromRaw(50) + fShare);
    if (_bPapacy)
        fValue = fValue + CFixedPoint(10) * CFixedPoint(country.GetCardinalCount());
    if (country.GetCapitalReligion() == this)
        fValue = fValue * CFixedPoint(2);
    return fValue;
}

void CReligion::ResolveConversions()
{
    for (const CString& sName : _asConversionNames)
    {
        // The lookup goes to the shared database, whatever object is being loaded.
        CReligion* pFound = GetReligionDatabase()->Find(sName);
        if (pFound && pFound != this)
            _allowedConversions.AddTail(pFound);
    }
    // With the names gone, a second call adds nothing twice.
    _asConversionNames.clear();
}

void CReligion::SetDefender(const CString& sTag, int iCountryIndex)
{
    _sDefenderTag = sTag;
    _iDefenderIndex = iCountryIndex;
}

bool CReligion::HasDefender() const
{
    return _iDefenderIndex != 0 && !(_sDefenderTag == "XXX");
}

void CReligion::ResetForGame()
{
    SetDefender("---", 0);
    _iProvinceCount = 0;
    // The default date counts as an enable date too, so undated religions also go off here and
    // need EnableForDate afterwards.
    if (HasEnableDate())
        Disable();
}

CNullReligion::CNullReligion() : CReligion(GetNullReligionGroup(), 0, "noreligion")
{
    GetNullReligionGroup()->GetReligions().AddTail(this);
}

CNullReligion::~CNullReligion()
{
    // The null group outlives this object and must not keep a pointer to it.
    CList<CReligion*>& religions = GetNullReligionGroup()->GetReligions();
    if (auto* pNode = religions.Find(this))
        religions.Remove(pNode);
    if (s_pNullReligion == this)
        s_pNullReligion = nullptr;
}

bool CNullReligion::IsValid() const
{
    return false;
}

CReligion* GetNullReligion()
{
    if (!s_pNullReligion)
        s_pNullReligion = new CNullReligion;
    return s_pNullReligion;
}
