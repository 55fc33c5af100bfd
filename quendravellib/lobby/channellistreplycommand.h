// CChannelListReplyCommand ("channellistreply", 219): the server's chat channels, written
// only when there is one as "channellist" with one "channel" block per channel (without its
// password). It never deletes the channels: on the server they are the server's, on the
// client they pass to the channel list window (28, 29), which keeps them.
#pragma once

#include "foundation/list.h"
#include "lobby/lobbyanswer.h"

class CMetaserverChannel;

class CChannelListReplyCommand : public CLobbyAnswer
{
public:
    CChannelListReplyCommand();
    CChannelListReplyCommand(std::uint32_t iAddress, std::uint16_t iPort, const CList<CMetaserverChannel*>& aChannels);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CList<CMetaserverChannel*>& GetChannels() const { return _aChannels; }

private:
    CList<CMetaserverChannel*> _aChannels;  // not owned
};
