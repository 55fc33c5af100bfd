// CLoadGameCommand ("loadgame", 382): the host sends the saved game it starts to every machine
// of the set-up, which hands it to its current screen. Kept by the session and replayed on a
// machine that joins later. The host alone sets the game up.
//
// Fields, after the base keys: "game" (232), the whole save as a data block (base64 text in
// quoted pieces). The save is bounded like a large data transfer (MAX_GAME_BYTES): a larger
// block reads as no save, and a command without a save is dropped. The command owns its
// bytes; a copy gets its own.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "session/command.h"
#include "session/largeblob.h"

#include <cstdint>
#include <memory>

class CLoadGameCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_LOADGAME_;
    static constexpr std::uint32_t MAX_GAME_BYTES =
        static_cast<std::uint32_t>(CLargeBlob::_CHUNK_SIZE_) * static_cast<std::uint32_t>(CLargeBlob::_MAX_CHUNKS_);

    CLoadGameCommand();
    // Copies the bytes.
    explicit CLoadGameCommand(const CByteBuffer& game);
    CLoadGameCommand(const CLoadGameCommand& other);
    CLoadGameCommand& operator=(const CLoadGameCommand&) = delete;
    ~CLoadGameCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A copy of the bytes to the current screen's LoadGame, which owns it.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // It holds a save of at most MAX_GAME_BYTES.
    bool IsValid() override;

    // Null without a save.
    const CByteBuffer* GetGame() const { return _pGame.get(); }

private:
    std::unique_ptr<CByteBuffer> _pGame;    // "game"; owned; null without a save
};
