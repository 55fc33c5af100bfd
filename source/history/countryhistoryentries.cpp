/*
 * Carries out and takes back the changes of a country's history. Apply(true) sets the new value,
 * first noting the old one where undoing needs it; Apply(false) puts it back. An entry must
 * therefore be applied forward before it is undone, and entries must be undone in the reverse of
 * the order they were applied. Changes go through the CCountryHistoryTarget, or straight to the
 * history world's empire for the emperor. Without a target, Apply does nothing.
 */
#include "history/countryhistoryentries.h"

#include "foundation/idobject.h"
#include "foundation/keywords.h"
#include "foundation/persistentwriter.h"
#include "history/countryhistorytarget.h"
#include "history/historyworld.h"

namespace
{
CEmpireHistoryTarget* GetEmpire()
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    return pWorld != nullptr ? pWorld->GetEmpire() : nullptr;
}
}

CCountryHistoryLevel::CCountryHistoryLevel(CCountryHistoryTarget* pCountry, std::uint32_t iKey, const CString& sTag, bool bTechnology, int iValue)
    : CCountryHistory(pCountry), _iKey(iKey), _sTag(sTag), _bTechnology(bTechnology), _iValue(iValue)
{
}

void CCountryHistoryLevel::Write(CPersistentWriter& writer) const
{
    // Put together from tokens because the key is the tag's text, not the number kept in _iKey.
    writer.Indent();
    writer.WriteToken(CToken(_sTag));
    writer.WriteTokenKind(_TOKEN_EQUALS_);
    writer.WriteToken(CToken(static_cast<std::int32_t>(_iValue)));
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}

void CCountryHistoryLevel::Apply(bool bForward)
{
    CCountryHistoryTarget* pCountry = GetCountry();
    if (pCountry == nullptr)
        return;
    // Only the forward run may note the old level. If a slider stands at 3 and the entry holds 5,
    // forward keeps 3 and sets 5, and backward sets 3 again; noting it while undoing would keep
    // the 5 instead.
    if (bForward)
        _iOld = _bTechnology ? pCountry->GetTechnologyLevel(_sTag) : pCountry->GetPolicy(_sTag);
    const int iValue = bForward ? _iValue : _iOld;
    if (_bTechnology)
        pCountry->SetTechnologyLevel(_sTag, iValue);
    else
        pCountry->SetPolicy(_sTag, iValue);
}

CCountryHistoryMonarch::CCountryHistoryMonarch(CCountryHistoryTarget* pCountry, CIdObject* pMonarch, bool bOwned)
    : CCountryHistory(pCountry), _pMonarch(pMonarch), _bOwned(bOwned)
{
}

CCountryHistoryMonarch::~CCountryHistoryMonarch()
{
    if (_bOwned)
        delete _pMonarch;
}

std::uint32_t CCountryHistoryMonarch::GetType() const
{
    return _KEYWORD_MONARCH_;
}

void CCountryHistoryMonarch::Write(CPersistentWriter& writer) const
{
    if (GetCountry() != nullptr && GetCountry()->IsRealPerson(_pMonarch))
        writer.WriteObject(_KEYWORD_MONARCH_, *_pMonarch);
}

bool CCountryHistoryMonarch::HasFixedWrite() const
{
    return _pMonarch == nullptr || _pMonarch->IsChangeMarked();
}

void CCountryHistoryMonarch::ClaimMarks(const CChangeWatch& watch) const
{
    CCountryHistory::ClaimMarks(watch);
    if (_pMonarch != nullptr)
        _pMonarch->ClaimMarks(watch);
}

void CCountryHistoryMonarch::Apply(bool bForward)
{
    CCountryHistoryTarget* pCountry = GetCountry();
    if (pCountry == nullptr)
        return;
    CIdObject* pNewLeader = pCountry->GetRulerLeader(_pMonarch);
    if (bForward)
    {
        // Must be fetched before SetMonarch, after which the country would answer with the new
        // ruler.
        _pOld = pCountry->GetMonarch();
        if (pCountry->IsRealPerson(_pOld))
            pCountry->AddPreviousMonarch(_pOld);
        pCountry->SetMonarch(_pMonarch);
        if (pNewLeader != nullptr)
            pCountry->AddLeader(pNewLeader, GetDate());
        if (CIdObject* pOldLeader = pCountry->GetRulerLeader(_pOld))
            pCountry->RemoveLeader(pOldLeader);
    }
    else
    {
        // Takes off the ruler whom the forward run put on the list; he is the last one there only
        // if later rulers were undone first.
        if (pCountry->IsRealPerson(_pOld))
            pCountry->RemoveLastPreviousMonarch();
        pCountry->SetMonarch(_pOld);
        if (pNewLeader != nullptr)
            pCountry->RemoveLeader(pNewLeader);
        // RestoreLeader and not AddLeader, as GetDate here is the new ruler's date, not the day
        // the old ruler's leader entered service.
        if (CIdObject* pOldLeader = pCountry->GetRulerLeader(_pOld))
            pCountry->RestoreLeader(pOldLeader);
    }
}

CCountryHistoryLeader::CCountryHistoryLeader(CCountryHistoryTarget* pCountry, CIdObject* pLeader, bool bOwned)
    : CCountryHistory(pCountry), _pLeader(pLeader), _bOwned(bOwned)
{
}

CCountryHistoryLeader::~CCountryHistoryLeader()
{
    if (_bOwned)
        delete _pLeader;
}

std::uint32_t CCountryHistoryLeader::GetType() const
{
    return _KEYWORD_LEADER_;
}

void CCountryHistoryLeader::Write(CPersistentWriter& writer) const
{
    if (GetCountry() != nullptr && GetCountry()->IsRealPerson(_pLeader))
        writer.WriteObject(_KEYWORD_LEADER_, *_pLeader);
}

bool CCountryHistoryLeader::HasFixedWrite() const
{
    return _pLeader == nullptr || _pLeader->IsChangeMarked();
}

void CCountryHistoryLeader::ClaimMarks(const CChangeWatch& watch) const
{
    CCountryHistory::ClaimMarks(watch);
    if (_pLeader != nullptr)
        _pLeader->ClaimMarks(watch);
}

void CCountryHistoryLeader::Apply(bool bForward)
{
    CCountryHistoryTarget* pCountry = GetCountry();
    if (pCountry == nullptr || _pLeader == nullptr)
        return;
    if (bForward)
        pCountry->AddLeader(_pLeader, GetDate());
    else
        pCountry->RemoveLeader(_pLeader);
}

CCountryHistoryEmpire::CCountryHistoryEmpire(CCountryHistoryTarget* pCountry, std::uint32_t iType, bool bYes)
    : CCountryHistory(pCountry), _iType(iType), _bYes(bYes)
{
}

void CCountryHistoryEmpire::Write(CPersistentWriter& writer) const
{
    writer.WriteKeyword(_iType, _bYes ? _KEYWORD_YES_ : _KEYWORD_NO_);
}

// For an elector entry, direction and value combine: yes forward and no backward both add the
// country, while yes backward and no forward both remove it. An emperor entry goes by the
// direction alone.
void CCountryHistoryEmpire::Apply(bool bForward)
{
    // This check covers elector entries too, although they go through the country below.
    CEmpireHistoryTarget* pEmpire = GetEmpire();
    if (pEmpire == nullptr || GetCountry() == nullptr)
        return;
    const CString& sTag = GetCountry()->GetTag();
    if (_iType == _KEYWORD_EMPEROR_)
    {
        if (bForward)
        {
            // The title has one holder, so his tag is kept before it is overwritten.
            _sOldEmperor = pEmpire->GetEmperor();
            pEmpire->SetEmperor(sTag);
        }
        else
        {
            pEmpire->SetEmperor(_sOldEmperor);
        }
        return;
    }
    // Through the country, which may hand it on to the live empire.
    if (bForward == _bYes)
        GetCountry()->AddElector();
    else
        GetCountry()->RemoveElector();
}
