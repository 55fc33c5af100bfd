/*
 * Sorts the keys of a policy block into three modifier holders, left, right and general, and
 * manages the null policy, which is made on demand and can be released and made again.
 */
#include "database/policy.h"

#include "database/databaseload.h"
#include "database/databasetext.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

namespace
{
    CNullPolicy* s_pNullPolicy = nullptr;
}

CPolicy::CPolicy(const CString& sTag, int iId) : _iKeyword(AddKeyword(sTag)), _iId(iId), _sTag(sTag) {}

CPolicy::~CPolicy() = default;

void CPolicy::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_LEFT_SPECIFIC_:
        ReadDatabaseBlock(reader, _leftModifiers);
        break;
    case _KEYWORD_RIGHT_SPECIFIC_:
        ReadDatabaseBlock(reader, _rightModifiers);
        break;
    // Any other key goes to the general holder, which decides itself what to do with one it does
    // not know.
    default:
        _generalModifiers.HandleToken(reader, iKey);
        break;
    }
}

CString CPolicy::GetName() const
{
    // Looked up at each call, unlike a native type's name, which is fixed at construction.
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CPolicy::GetLeftName() const
{
    return GetDatabaseText(_sTag + "_left", __FILE__, __LINE__);
}

CString CPolicy::GetRightName() const
{
    return GetDatabaseText(_sTag + "_right", __FILE__, __LINE__);
}

bool CPolicy::IsValid() const
{
    return true;
}

CNullPolicy::CNullPolicy() : CPolicy("nopolicy", 0) {}

CNullPolicy::~CNullPolicy()
{
    if (s_pNullPolicy == this)
        s_pNullPolicy = nullptr;
}

bool CNullPolicy::IsValid() const
{
    return false;
}

CPolicy* GetNullPolicy()
{
    if (!s_pNullPolicy)
        s_pNullPolicy = new CNullPolicy;
    return s_pNullPolicy;
}

void ReleaseNullPolicy()
{
    // The destructor clears s_pNullPolicy, so no reset is needed here; with no null policy made,
    // the delete does nothing.
    delete s_pNullPolicy;
}
