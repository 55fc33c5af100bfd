/*
 * Copies four default tables into lists whose lengths stay fixed from then on, since reading only
 * overwrites entries. HandleToken picks the list by the statement's key, and ReadList writes the
 * block's numbers into it by position. Load starts this on a file and changes the object in place.
 * GetDefines hands out one shared object, so whatever is loaded into it is seen by all its users.
 */
#include "database/defines.h"

#include "database/gamelogchannel.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"

#include <cstdlib>
#include <ostream>

namespace
{
    // As the built-in floats: each goes through the same float conversion as a file value.
    const float ECONOMY_DEFAULTS[CDefines::ECONOMY_COUNT] = {
        0.1f, -0.01f, 6.0f, 20.0f, 100.0f, 35.0f, 0.4f, 0.0025f, 5.0f, 12.0f, 5.0f, 0.1f, 0.025f,
        10.0f, 0.25f, 0.35f, 0.5f, 0.0f, 6.0f, 50.0f, 400.0f, 0.6f, 0.35f, 100.0f, 720.0f, 2.0f,
    };
    const float MILITARY_DEFAULTS[CDefines::MILITARY_COUNT] = {
        1000.0f, 0.1f, 0.01f, 4.0f, 1.0f, 2.0f, 1.0f, 1.5f, 0.75f, 1.0f, 1.5f, 0.75f, 1.0f, 9.0f, 21.0f, 30.0f,
        50.0f, 20.0f, 10.0f, 12.0f, 60.0f, 90.0f, 120.0f, 365.0f, 180.0f, 180.0f, 180.0f, 2.0f, 0.05f, 0.1f,
        0.3f, 0.2f,
    };
    const float DIPLOMACY_DEFAULTS[CDefines::DIPLOMACY_COUNT] = {1000.0f, 0.01f, 0.01f};
    const float COUNTRY_DEFAULTS[CDefines::COUNTRY_COUNT] = {
        20.0f, 30.0f, 0.1f, 0.2f, 10.0f, 30.0f, 0.1f, 50.0f, 25.0f, 100.0f, 0.125f, 100.0f, 0.03f,
    };

    // The table must hold iCount values. One with fewer initialisers than its count constant still
    // compiles and its tail becomes 0, so change the two together.
    std::vector<CFixedPoint> MakeList(const float* pDefaults, int iCount)
    {
        std::vector<CFixedPoint> aList;
        for (int i = 0; i < iCount; ++i)
            aList.push_back(CFixedPoint(pDefaults[i]));
        return aList;
    }

    CDefines* s_pDefines = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseDefines();
    }
}

CDefines::CDefines()
    : _aEconomy(MakeList(ECONOMY_DEFAULTS, ECONOMY_COUNT)),
      _aMilitary(MakeList(MILITARY_DEFAULTS, MILITARY_COUNT)),
      _aDiplomacy(MakeList(DIPLOMACY_DEFAULTS, DIPLOMACY_COUNT)),
      _aCountry(MakeList(COUNTRY_DEFAULTS, COUNTRY_COUNT))
{
}

CDefines::~CDefines() = default;

CFixedPoint CDefines::ConvertNumber(const CString& sText)
{
    // strtod as the C library reads it: text that is no number gives 0.
    const double fValue = std::strtod(sText.CStr(), nullptr);
    // The step through float matters: the defaults are floats, so the same number written in the
    // file gives the same fixed-point value, while converting the double directly could round
    // differently. Trailing text is dropped: "12abc" counts as 12.
    return CFixedPoint(static_cast<float>(fValue));
}

void CDefines::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_ECONOMY_:
        ReadList(reader, _aEconomy);
        break;
    case _KEYWORD_MILITARY_:
        ReadList(reader, _aMilitary);
        break;
    case _KEYWORD_DIPLOMACY_:
        ReadList(reader, _aDiplomacy);
        break;
    case _KEYWORD_COUNTRY_:
        ReadList(reader, _aCountry);
        break;
    default:
        reader.SkipValue();
        break;
    }
}

void CDefines::ReadList(CPersistentReader& reader, std::vector<CFixedPoint>& aList)
{
    // A single value in place of a block sets nothing; the next statement is read as usual.
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        return;
    // With { 5 6 } for diplomacy, entries 0 and 1 change and entry 2 keeps what it had, be it the
    // default or a value from an earlier block.
    std::size_t iPosition = 0;
    while (!reader.AtBlockEnd())
    {
        reader.NextToken();
        const CToken& token = reader.GetLexer().GetToken();
        if (token.Is(_TOKEN_OPEN_BRACE_))
        {
            // A nested block is no number: skip it whole so its brace does not end the list.
            int iDepth = 1;
            // In { 1 { 2 { 3 } } 4 } the depth goes 1, 2, 1, 0, and 4 then lands at position 1,
            // because the nested block takes up no position. Running out of input ends the loop as
            // well.
            while (iDepth > 0 && reader.NextToken() != 0)
            {
                const CToken& inner = reader.GetLexer().GetToken();
                iDepth += inner.Is(_TOKEN_OPEN_BRACE_) ? 1 : (inner.Is(_TOKEN_CLOSE_BRACE_) ? -1 : 0);
            }
            continue;
        }
        // The bound also keeps the list's length unchanged, which the unchecked getters rely on.
        if (iPosition < aList.size())
            aList[iPosition++] = ConvertNumber(token.GetText());
    }
    // Consumes the list's closing brace, so that the next statement starts behind it.
    reader.NextToken();
}

void CDefines::Load(const CString& sPath)
{
    // Catches file exceptions only; others reach the caller. Nothing is reset beforehand or rolled
    // back afterwards, so loading a second file overlays the values of the first.
    try
    {
        CPersistentReader reader(new CTextLexer(sPath), sPath);
        Read(reader);
    }
    catch (const CFileException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << exception.GetDescription() << std::endl;
    }
}

CDefines* GetDefines()
{
    if (!s_pDefines)
    {
        // Registers the handler once, however often the object is released and made again; after
        // an explicit release the ownership flag makes it do nothing.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDefines = new CDefines;
        s_bOwned = true;
    }
    return s_pDefines;
}

// Pointers obtained from GetDefines are invalid after this. The next GetDefines starts from the
// built-in defaults again, so the file's values are gone until it is loaded anew.
void ReleaseDefines()
{
    s_bOwned = false;
    delete s_pDefines;
    s_pDefines = nullptr;
}
