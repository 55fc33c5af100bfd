/*
 * Answers which country or province a script is about. Ids are resolved through FindProvince and
 * GetOwnerOf builds on it, so a bad id ends as a null province and then as the null tag.
 * GetCountryTag works from the root, IsPlayerScope from the scope itself.
 */
#include "event/eventscope.h"

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <ostream>

CEventScope::CEventScope()
    : _iProvince(0), _pProvince(nullptr), _bValid(true), _bUnresolved(false), _iSeed(_DEFAULT_SEED_), _pRoot(this)
{
    // ResetRandom reads _iSeed, so it runs in the body, once the seed is set.
    ResetRandom();
}

CEventScope::~CEventScope() = default;

void CEventScope::WriteMembers(CPersistentWriter& writer) const
{
    if (_country.NamesCountry())
        writer.WriteString(_KEYWORD_COUNTRY_, _country.GetText());
    if (_iProvince != 0)
        writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    writer.WriteInt(_KEYWORD_SEED_, _iSeed);
}

void CEventScope::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_PROVINCE_:
        reader.ReadInt(_iProvince);
        // The cached pointer belongs to the old id; if it stayed, GetProvinceObject would go on
        // answering the old province.
        _pProvince = nullptr;
        break;
    case _KEYWORD_COUNTRY_:
    {
        CString sTag;
        reader.ReadString(sTag);
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        _country = pCountries != nullptr ? pCountries->FindTag(sTag) : CCountryTag();
        break;
    }
    // Only the number changes; the generator takes it up at the next ResetRandom.
    case _KEYWORD_SEED_:
        reader.ReadInt(_iSeed);
        break;
    default:
        reader.SkipValue();
        break;
    }
}

void CEventScope::ResetRandom()
{
    _random.Seed(static_cast<std::uint32_t>(_iSeed));
}

CCountryTag CEventScope::GetCountryTag() const
{
    const CEventScope& root = *_pRoot;
    if (root._country.NamesCountry())
        return root._country;
    if (root._iProvince != 0)
        return GetOwnerOf(root._iProvince);
    return root._country;
}

bool CEventScope::IsPlayerScope() const
{
    const CCountryTag player = GetGameState().GetPlayerTag();
    // Without this test a scope with the null tag would match a machine that has no player
    // country.
    if (!player.NamesCountry())
        return false;
    if (_country.GetIndex() == player.GetIndex())
        return true;
    return _iProvince != 0 && GetOwnerOf(_iProvince).GetIndex() == player.GetIndex();
}

CProvince* CEventScope::FindProvince(std::int32_t iProvince)
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || iProvince == 0)
        return nullptr;
    // Ids run from 1 to the count less one: of 100 provinces 99 is found, while 100 and -1 are
    // logged and give null. 0 means no province and has already returned without a log line.
    if (iProvince < 0 || iProvince >= pState->GetProvinceCount())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Province " << iProvince << " referenced but does nor exist"
                                                    << std::endl;
        return nullptr;
    }
    return pState->GetProvince(iProvince);
}

CCountryTag CEventScope::GetOwnerOf(std::int32_t iProvince)
{
    const CProvince* pProvince = FindProvince(iProvince);
    return pProvince != nullptr ? pProvince->GetOwnerTag() : CCountryTag();
}
