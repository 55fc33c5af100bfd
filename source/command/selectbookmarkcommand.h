// CSelectBookmarkCommand ("selectbookmark", 380): the set-up shows a bookmark; the game setup
// window then moves the world to the bookmark's date (sethistoricaldate). Kept by the
// session and replayed on a machine that joins later. The host alone sets the game up.
//
// Fields, after the base keys: "bookmark" (379), the whole bookmark as a nested block with
// its own keys, so the copy read on another machine is the same bookmark.
#pragma once

#include "database/bookmark.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CSelectBookmarkCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SELECTBOOKMARK_;

    CSelectBookmarkCommand();
    // Carries a copy of every member of the bookmark.
    explicit CSelectBookmarkCommand(const CBookmark& bookmark);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The current screen's SelectBookmark with the carried bookmark.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;

    const CBookmark& GetBookmark() const { return _bookmark; }

private:
    CBookmark _bookmark;    // "bookmark"
};
