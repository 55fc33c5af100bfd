// CTutorialEffectCommand ("tutorial", 974): the effects of a tutorial page, run on the tick as
// an order through the session, so that the page on the screen writes no game state. It names
// the page, not its effects: every machine reads the same tutorial file again, finds the page
// and runs its "effect" block on the country. Tutorials play in a single-player session only:
// on every machine of a network game it is refused (logged, dropped), and a host never takes
// it from a client (MayClientSend stays no).
//
// Fields, after the base keys: "file" (25) the tutorial's bare file name in the folder
// "tutorial", "page" (979) the page's index counted from 0, "country" (513) the scope's
// country. A name with a folder part or "..", a page the file lacks, a file that cannot be read
// or a country the game lacks is logged and the command does nothing.
#pragma once

#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "foundation/string.h"
#include "session/command.h"

#include <cstdint>

class CTutorialEffectCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_TUTORIAL_;

    CTutorialEffectCommand();
    CTutorialEffectCommand(const CString& sFile, std::int32_t iPage, const CCountryTag& country);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override { return false; }
    CCommand* Clone(const CString& sSessionName) const override;
    // A single-player session (the refusal logged), a bare name, a page index of 0 or more and
    // a country of the game.
    bool IsValid() override;

    // A file name without a folder part: not empty, not ".", no separator, no drive colon, no "..".
    static bool IsBareFileName(const CString& sName);

    const CString& GetFile() const { return _sFile; }
    std::int32_t GetPage() const { return _iPage; }
    const CCountryTag& GetCountry() const { return _country; }

private:
    CString _sFile;           // "file"
    std::int32_t _iPage;      // "page"
    CCountryTag _country;     // "country"
};
