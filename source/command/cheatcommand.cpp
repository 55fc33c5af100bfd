/*
 * Turns a console word into a change of the game state, with a country, a province, an amount and
 * a table tag as its possible arguments. Two word lists and the envoy table decide which words
 * exist and which arguments each one needs; IsValid and Execute both go by them. IsValid has to
 * pass first, since Execute looks up the province without testing its id again. In Execute one
 * chain of branches picks the effect, and a word whose country or province is missing does
 * nothing.
 */
#include "command/cheatcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/distributionsetting.h"
#include "database/gamelogchannel.h"
#include "database/technologydatabase.h"
#include "database/technologytable.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/playerrecord.h"
#include "military/revolts.h"
#include "province/province.h"
#include "session/session.h"

#include <algorithm>
#include <string>

namespace
{
    // The envoy words by kind (0 colonists, 1 merchants, 2 missionaries, 3 spies, 4 diplomats).
    const char* const ENVOY_WORDS[5] = {"colonist", "merchant", "missionary", "spy", "diplomat"};
    // The words that need a country. "discover" and "undiscover" stand in the province list too,
    // so they need both. A new word belongs in the list for each argument it needs, and needs its
    // branch in Execute.
    const char* const COUNTRY_WORDS[] = {"die", "cash", "stability", "prestige", "discover", "undiscover", "invest"};
    const char* const PROVINCE_WORDS[] = {"native", "discover", "undiscover", "revolt"};

    bool OneOf(const CString& sWord, const char* const* apWords, std::size_t iCount)
    {
        return std::any_of(apWords, apWords + iCount, [&](const char* pWord) { return sWord == pWord; });
    }

    // The index in the table is the envoy kind handed to the country, so the order of the table
    // matters: "missionary" gives 2. A word that names no envoy gives -1.
    int EnvoyKind(const CString& sWord)
    {
        for (int i = 0; i < 5; ++i)
            if (sWord == ENVOY_WORDS[i])
                return i;
        return -1;
    }
}

// Delegates with an empty word and the default arguments: province -1, amount 0, no table.
// HandleToken then fills in what it reads.
CCheatCommand::CCheatCommand() : CCheatCommand(CString(), CCountryTag()) {}

CCheatCommand::CCheatCommand(const CString& sWord, const CCountryTag& country, std::int32_t iProvince, float fAmount,
                             const CString& sTable)
    : CCommand(_TYPE_, false, 0, 0), _sWord(sWord), _country(country), _iProvince(iProvince), _fAmount(fAmount),
      _sTable(sTable)
{
}

void CCheatCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sWord);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    writer.WriteFloat(_KEYWORD_AMOUNT_, _fAmount);
    writer.WriteString(_KEYWORD_TYPE_, _sTable);
}

void CCheatCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sWord);
        break;
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_PROVINCE_:
        reader.ReadInt(_iProvince);
        break;
    case _KEYWORD_AMOUNT_:
        reader.ReadFloat(_fAmount);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadString(_sTable);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CCheatCommand::IsCheatWord(const CString& sWord)
{
    // "morehumans" is tested on its own because it needs neither a country nor a province.
    return OneOf(sWord, COUNTRY_WORDS, std::size(COUNTRY_WORDS)) || OneOf(sWord, PROVINCE_WORDS, std::size(PROVINCE_WORDS))
           || EnvoyKind(sWord) >= 0 || sWord == "morehumans";
}

bool CCheatCommand::NeedsProvince() const { return OneOf(_sWord, PROVINCE_WORDS, std::size(PROVINCE_WORDS)); }

// Gives null for a tag that names no country or whose index lies past the game's countries, so the
// index is tested before it is used.
CCountry* CCheatCommand::FindCountry() const
{
    CGameState& state = GetGameState();
    if (!_country.NamesCountry() || _country.GetIndex() >= state.GetCountryCount())
        return nullptr;
    return state.GetCountry(_country.GetIndex());
}

// The session is tested before the word, so in a game that is not local even an unknown word is
// logged as refused. The later refusals are silent.
bool CCheatCommand::IsValid()
{
    const CSession* pSession = GetGameState().GetScreenSession();
    if (pSession == nullptr || pSession->GetMode() != CSession::_MODE_LOCAL_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Cheat \"" << _sWord << "\" refused: not a single-player game"
                                                    << std::endl;
        return false;
    }
    if (!IsCheatWord(_sWord))
        return false;
    const bool bNeedsCountry = OneOf(_sWord, COUNTRY_WORDS, std::size(COUNTRY_WORDS)) || EnvoyKind(_sWord) >= 0;
    if (bNeedsCountry && FindCountry() == nullptr)
        return false;
    // With 100 provinces the ids 0 to 99 pass, if a province stands behind the id. The default of
    // -1 fails here.
    if (NeedsProvince() && (_iProvince < 0 || _iProvince >= GetGameState().GetProvinceCount()
                            || GetGameState().GetProvince(_iProvince) == nullptr))
        return false;
    return true;
}

void CCheatCommand::Execute()
{
    CGameState& state = GetGameState();
    CCountry* pCountry = FindCountry();
    // Looked up just for words that need it; for the others the id may be -1, which must not reach
    // GetProvince.
    CProvince* pProvince = NeedsProvince() ? state.GetProvince(_iProvince) : nullptr;
    if (const int iKind = EnvoyKind(_sWord); iKind >= 0 && pCountry != nullptr)
        pCountry->AddEnvoys(iKind, CFixedPoint(5));
    else if (_sWord == "die" && pCountry != nullptr)
    {
        // The ruler is entered among the previous monarchs before OnNewMonarch runs, while
        // GetMonarch still gives the one who dies.
        pCountry->AddPreviousMonarch(pCountry->GetMonarch());
        pCountry->OnNewMonarch();
    }
    else if (_sWord == "native" && pProvince != nullptr)
        state.NativeUprising(pProvince, true);
    else if (_sWord == "cash" && pCountry != nullptr)
        pCountry->AddIncome(13, CFixedPoint(5000));
    else if (_sWord == "stability" && pCountry != nullptr)
        pCountry->ChangeStability(CFixedPoint(6));
    else if (_sWord == "prestige" && pCountry != nullptr)
        pCountry->AddPrestige(CFixedPoint(0.17459f));
    else if (_sWord == "discover" && pCountry != nullptr && pProvince != nullptr)
        pProvince->Discover(_country, state.GetDate(), false, false);
    else if (_sWord == "undiscover" && pCountry != nullptr && pProvince != nullptr)
        pProvince->Undiscover(_country);
    else if (_sWord == "revolt" && pProvince != nullptr)
        GetRevolts().StartRevolt(*pProvince, 3);
    else if (_sWord == "invest" && pCountry != nullptr)
    {
        // The table's tag is not part of IsValid; a tag that finds no table ends the order here
        // without effect.
        const CTechnologyTable* pTable = GetTechnologyDatabase()->FindTable(_sTable);
        if (pTable == nullptr)
            return;
        for (const auto& pSetting : pCountry->GetDistribution())
        {
            // The budget entry is matched to the table by name. The first match takes the whole
            // amount and ends the search.
            if (pSetting != nullptr && pSetting->GetName() == pTable->GetTag())
            {
                pSetting->Invest(CFixedPoint(_fAmount));
                break;
            }
        }
    }
    else if (_sWord == "morehumans")
    {
        // With 5 players 27 slots are free, so an amount of 40 adds 27 and an amount of 3.9 adds
        // 3, as the cast drops the fraction. A count of zero or less adds none.
        const int iFree = MAX_PLAYERS - static_cast<int>(state.GetPlayers().GetCount());
        const int iCount = std::min(static_cast<int>(_fAmount), iFree);
        // The placeholders are named "0", "1" and so on, numbered from 10 upwards, and hold no
        // country.
        for (int i = 0; i < iCount; ++i)
            state.AddPlayer(CPlayerRecord(CString(std::to_string(i).c_str()), i + 10, CCountryTag(), false));
    }
}

std::uint32_t CCheatCommand::GetType() const { return _TYPE_; }

CCommand* CCheatCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
