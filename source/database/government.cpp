/*
 * Reads one government from its script block and answers questions about its policy limit and
 * conversions. HandleToken sends the limit and conversion blocks to their own readers and leaves
 * keys it doesn't know to the modifier base. Conversions stay as tags until ResolveConversions
 * turns them into a table indexed by government id, which the conversion queries read. The limit
 * becomes a number of excess slider steps, then a revolt risk modifier. One shared null government
 * is made on demand and clears its own pointer when destroyed.
 */
#include "database/government.h"

#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/governmentdatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <ostream>

namespace
{
    // Modifier kind that GetPolicyRestriction hands to SetModifier; it must agree with the
    // numbering used there.
    constexpr int KIND_GLOBAL_REVOLT_RISK = 2;

    CNullGovernment* s_pNullGovernment = nullptr;
}

CGovernment::CGovernment(const CString& sTag, int iId)
    : _pLimitPolicy(nullptr),
      _bMaximumLimit(false),
      _iLimitValue(0),
      _iKeyword(AddKeyword(sTag)),
      _sTag(sTag),
      _iId(iId),
      _bRepublicanName(false),
      _bRoyalMarriage(true),
      _bReligious(false)
{
}

CGovernment::~CGovernment() = default;

// Flags count as set only for the value yes; anything else reads as false. Royal marriage starts
// as true, so leaving the key out permits it, while the other two flags start as false.
void CGovernment::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_ADM_EFFICIENCY_:
        reader.ReadFixedPoint(_fAdmEfficiency);
        break;
    case _KEYWORD_MINIMUM_POLICY_:
        ReadLimit(reader, false);
        break;
    case _KEYWORD_MAXIMUM_POLICY_:
        ReadLimit(reader, true);
        break;
    case _KEYWORD_ALLOWED_CONVERSION_:
        ReadConversions(reader);
        break;
    case _KEYWORD_RELIGION_:
        _bReligious = reader.GetValue().Is(_KEYWORD_YES_);
        reader.SkipValue();
        break;
    case _KEYWORD_ROYAL_MARRIAGE_:
        _bRoyalMarriage = reader.GetValue().Is(_KEYWORD_YES_);
        reader.SkipValue();
        break;
    case _KEYWORD_REPUBLICAN_NAME_:
        _bRepublicanName = reader.GetValue().Is(_KEYWORD_YES_);
        reader.SkipValue();
        break;
    default:
        CModifierHolder::HandleToken(reader, iKey);
        break;
    }
}

// The minimum and maximum keys share one set of fields, so a later limit block replaces the
// direction and value of an earlier one. A value that isn't a block is reported and leaves the
// current limit untouched.
void CGovernment::ReadLimit(CPersistentReader& reader, bool bMaximum)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    _bMaximumLimit = bMaximum;
    bool bFirst = true;
    while (!reader.AtBlockEnd())
    {
        reader.ReadStatement();
        // Only the first statement sets the limit. Further ones are reported but their values are
        // still skipped, so the loop can reach the end of the block.
        if (bFirst)
        {
            // One statement: a policy tag with the limit's position.
            bFirst = false;
            const CString sPolicy = reader.GetKey().GetText();
            if (CPolicy* pPolicy = GetPolicyDatabase()->Find(sPolicy))
                _pLimitPolicy = pPolicy;
            else
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown policy >'" << sPolicy
                                                            << "'<==  as limiter for government." << GetName()
                                                            << std::endl;
            }
            _iLimitValue = reader.GetValue().ToInt();
        }
        else
            reader.ReportMalformed();
        reader.SkipValue();
    }
    reader.NextToken();
}

void CGovernment::ReadConversions(CPersistentReader& reader)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    while (!reader.AtBlockEnd())
    {
        reader.ReadStatement();
        CFixedPoint fValue;
        reader.ReadFixedPoint(fValue);
        // Kept as text because the target may stand later in the file and not exist yet.
        _aConversionsRead.emplace_back(reader.GetKey().GetText(), fValue);
        reader.SkipValue();
    }
    reader.NextToken();
}

CString CGovernment::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CGovernment::GetEffectText() const
{
    return GetDatabaseText("ADM_EFF_EFFECT", __FILE__, __LINE__) + " : " + CString(_fAdmEfficiency.ToInt()) + "\n" +
           CModifierHolder::GetEffectText();
}

CString CGovernment::GetDesc() const
{
    return GetDatabaseText(_sTag + "_desc", __FILE__, __LINE__);
}

CString CGovernment::GetRulerTitle(bool bFemale) const
{
    return GetDatabaseText(_sTag + (bFemale ? "_ruler_female" : "_ruler"), __FILE__, __LINE__);
}

bool CGovernment::IsValid() const
{
    return true;
}

// The other government must not be null. An id outside the table gives zero, which also covers
// calls made before ResolveConversions has sized it.
CFixedPoint CGovernment::GetConversionValue(const CGovernment* pOther) const
{
    const int iId = pOther->GetId();
    if (iId < 0 || iId >= static_cast<int>(_aConversionValues.size()))
        return CFixedPoint();
    return _aConversionValues[static_cast<std::size_t>(iId)];
}

// Strictly greater than zero, so a government listed with a value of 0 or less is not an allowed
// target.
bool CGovernment::IsConversionAllowed(const CGovernment* pOther) const
{
    return GetConversionValue(pOther) > CFixedPoint();
}

int CGovernment::GetLegalConversionCount() const
{
    int n = 0;
    for (CFixedPoint fValue : _aConversionValues)
        n += fValue > CFixedPoint() ? 1 : 0;
    return n;
}

// Must run once all governments are in the global database, since the table gets one slot per
// entry and tags are looked up there. With the null government and three from the file the table
// has 4 slots, and a tag whose government has id 3 fills the last. Rebuilding starts from zeros,
// and if a tag is listed twice the later value stands.
void CGovernment::ResolveConversions()
{
    CGovernmentDatabase* pDatabase = GetGovernmentDatabase();
    _aConversionValues.assign(static_cast<std::size_t>(pDatabase->GetCount()), CFixedPoint());
    for (const std::pair<CString, CFixedPoint>& conversion : _aConversionsRead)
    {
        const CGovernment* pTarget = pDatabase->Find(conversion.first);
        if (pTarget && pTarget->GetId() >= 0 && pTarget->GetId() < static_cast<int>(_aConversionValues.size()))
            _aConversionValues[static_cast<std::size_t>(pTarget->GetId())] = conversion.second;
        else
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown government ==>'" << conversion.first
                                                        << "'<==  as allowed conversion for." << GetName() << std::endl;
        }
    }
}

// The null policy is fetched at each call instead of being stored, so this object holds no pointer
// to it that could outlive it.
CPolicy* CGovernment::GetLimitPolicy() const
{
    return _pLimitPolicy != nullptr ? _pLimitPolicy : GetNullPolicy();
}

// With a maximum of 3, position 5 gives 2 and position 2 gives 0; with a minimum of 3, position 1
// gives 2. A position exactly on the limit gives 0 either way.
int CGovernment::GetPolicyExcess(int iPosition) const
{
    if (!GetLimitPolicy()->IsValid())
        return 0;
    if (_bMaximumLimit)
        return iPosition > _iLimitValue ? iPosition - _iLimitValue : 0;
    return iPosition < _iLimitValue ? _iLimitValue - iPosition : 0;
}

// Builds a fresh modifier for each call. A position within the limit still yields one, with a
// revolt risk of 0; two steps beyond it yield 2.
CStaticModifier CGovernment::GetPolicyRestriction(int iPosition) const
{
    CStaticModifier restriction("policy_restricted");
    restriction.SetModifier(KIND_GLOBAL_REVOLT_RISK, CFixedPoint(GetPolicyExcess(iPosition)));
    return restriction;
}

// Goes through the normal constructor, so this tag becomes a script keyword too. Id 0 matches its
// place at the front of the database list.
CNullGovernment::CNullGovernment() : CGovernment("nogovernment", 0) {}

CNullGovernment::~CNullGovernment()
{
    // Forgets the shared object when it dies, so the next GetNullGovernment call makes a new one
    // instead of returning a dangling pointer.
    if (s_pNullGovernment == this)
        s_pNullGovernment = nullptr;
}

bool CNullGovernment::IsValid() const
{
    return false;
}

CGovernment* GetNullGovernment()
{
    if (!s_pNullGovernment)
        s_pNullGovernment = new CNullGovernment;
    return s_pNullGovernment;
}
