/*
 * Looks up localised texts for the national history, fills in their arguments, and finds the
 * player country and province names. A sentence object fetches its text once, takes named
 * arguments through chained setters and picks the language only when the finished string is read.
 */
#include "nationalhistory/narrativetext.h"

#include "country/country.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "province/province.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

CNarrativeSentence::CNarrativeSentence(const CString& sKey) : _Text(CTextRequest(__FILE__, __LINE__).GetText(sKey)) {}

CNarrativeSentence& CNarrativeSentence::Set(const char* pName, const CString& sValue)
{
    _Text.SetArgument(CString(pName), sValue);
    return *this;
}

CNarrativeSentence& CNarrativeSentence::Set(const char* pName, std::int32_t iValue)
{
    _Text.SetArgument(CString(pName), iValue);
    return *this;
}

CNarrativeSentence& CNarrativeSentence::SetNumbered(const char* pName, const char* pPrefix, int iNumber)
{
    return Set(pName, GetNumberedText(pPrefix, iNumber));
}

CString CNarrativeSentence::GetString() const { return _Text.GetString(GetQevSettings().GetLanguage()); }

CString GetNarrativeText(const CString& sKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(sKey).GetString(GetQevSettings().GetLanguage());
}

CString GetNumberedText(const char* pPrefix, int iNumber) { return GetNarrativeText(CString(pPrefix) + CString(iNumber)); }

// The count must not be zero, as it divides the draw. With a count of 5, a draw of 7 gives 7 % 5 +
// 1 = 3.
int DrawVariant(CRandom& random, int iCount) { return random.Next() % iCount + 1; }

const CCountry* GetNarratedCountry()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return nullptr;
    const CCountryTag player = pState->GetPlayerTag();
    // The bound keeps a tag whose index lies past the country list from being used for the lookup.
    return player.NamesCountry() && player.GetIndex() < pState->GetCountryCount() ? pState->GetCountry(player.GetIndex())
                                                                                   : nullptr;
}

CString GetProvinceName(int iProvince)
{
    const CProvince* pProvince = CProvince::FindProvince(iProvince);
    return pProvince != nullptr ? pProvince->GetName() : CString();
}
