/*
 * Runs the effects of one tutorial page by reading that page out of its file at execution time.
 * IsValid restricts the order to a local session, a bare file name, an index that is not negative
 * and an existing country, and logs each refusal. Execute then drives two nested readers: the page
 * finder counts pages and hands the wanted one to the page reader, which keeps its effect block.
 * The effects run only after the whole file has been read, so a file error leaves the game state
 * untouched.
 */
#include "command/tutorialeffectcommand.h"

#include "command/commandfields.h"
#include "database/gamelogchannel.h"
#include "event/effectlist.h"
#include "event/eventscope.h"
#include "foundation/exception.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "gamestate/gamestate.h"
#include "session/session.h"

#include <string>

namespace
{
    // The "effect" blocks of one page; every other key of the page is stepped over.
    class CPageEffects : public CPersistent
    {
    public:
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            // An unwanted value must still be consumed, or its contents would be taken for keys of
            // the page.
            if (iKey == _KEYWORD_EFFECT_)
                reader.ReadObject(_effects);
            else
                reader.SkipValue();
        }
        CEffectList _effects;
    };

    // The tutorial file's pages, counted in file order; only the wanted one is read.
    class CPageFinder : public CPersistent
    {
    public:
        explicit CPageFinder(std::int32_t iPage) : _iWanted(iPage) {}
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            // The increment runs for page keys alone, since && stops at any other key. With page 1
            // wanted, the first page compares 0 and is skipped, the second compares 1 and is read.
            // Later pages still count, so after a full read _iSeen is the number of pages in the
            // file.
            if (iKey == _KEYWORD_PAGE_ && _iSeen++ == _iWanted)
            {
                reader.ReadObject(_page);
                _bFound = true;
            }
            else
                reader.SkipValue();
        }
        std::int32_t _iWanted;
        std::int32_t _iSeen = 0;
        bool _bFound = false;
        CPageEffects _page;
    };
}

// The empty name and page -1 fail IsValid, so a command whose fields were not filled in is
// refused.
CTutorialEffectCommand::CTutorialEffectCommand() : CTutorialEffectCommand(CString(), -1, CCountryTag()) {}

CTutorialEffectCommand::CTutorialEffectCommand(const CString& sFile, std::int32_t iPage, const CCountryTag& country)
    : CCommand(_TYPE_, false, 0, 0), _sFile(sFile), _iPage(iPage), _country(country)
{
}

void CTutorialEffectCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_FILE_, _sFile);
    writer.WriteInt(_KEYWORD_PAGE_, _iPage);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CTutorialEffectCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FILE_:
        reader.ReadString(_sFile);
        break;
    case _KEYWORD_PAGE_:
        reader.ReadInt(_iPage);
        break;
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CTutorialEffectCommand::IsBareFileName(const CString& sName)
{
    const std::string sText = sName.CStr();
    // "intro.txt" passes, while "a/b.txt" and "c:x" do not. Two dots in a row are refused anywhere
    // in the name, even in "a..b".
    return !sText.empty() && sText != "." && sText.find_first_of("/\\:") == std::string::npos && sText.find("..") == std::string::npos;
}

bool CTutorialEffectCommand::IsValid()
{
    const CSession* pSession = GetGameState().GetScreenSession();
    if (pSession == nullptr || pSession->GetMode() != CSession::_MODE_LOCAL_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial page " << _iPage << " of \"" << _sFile
                                                    << "\" refused: not a single-player game" << std::endl;
        return false;
    }
    if (!IsBareFileName(_sFile) || _iPage < 0)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial page " << _iPage << " of \"" << _sFile
                                                    << "\" refused: not a page of a tutorial file" << std::endl;
        return false;
    }
    CGameState& state = GetGameState();
    // The order matters: the tag must name a country and its index lie below the count before
    // GetCountry uses it, and a slot in range may still be null.
    if (!_country.NamesCountry() || _country.GetIndex() >= state.GetCountryCount()
        || state.GetCountry(_country.GetIndex()) == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial page " << _iPage << " of \"" << _sFile
                                                    << "\" refused: no country " << _country.GetText() << std::endl;
        return false;
    }
    return true;
}

void CTutorialEffectCommand::Execute()
{
    // The session checked the rest; the name alone decides what is opened.
    if (!IsBareFileName(_sFile))
        return;
    const CString sPath = CString("tutorial\\") + _sFile;
    CPageFinder finder(_iPage);
    try
    {
        CPersistentReader reader(new CTextLexer(sPath), sPath);
        finder.Read(reader);
    }
    catch (const CFileException& e)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial page " << _iPage << " of " << sPath
                                                    << " not run: " << e.GetDescription() << std::endl;
        return;
    }
    // An index of 3 in a file of three pages ends here, since its pages are 0 to 2.
    if (!finder._bFound)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial page " << _iPage << " of " << sPath
                                                    << " not run: the file has " << finder._iSeen << " pages"
                                                    << std::endl;
        return;
    }
    CEventScope scope;
    scope.SetCountry(_country);
    scope.SetDate(GetGameState().GetDate());
    finder._page._effects.Execute(scope);
}

std::uint32_t CTutorialEffectCommand::GetType() const { return _TYPE_; }

CCommand* CTutorialEffectCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
