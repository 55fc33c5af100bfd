/*
 * Moves channels by pointer: WriteMembers writes the objects pointed to, HandleToken fills the
 * list with newly allocated ones, and Execute passes the list to the sink found under the fixed
 * channel list id. Constructing or cloning the command copies pointers and not channels, so a
 * channel must outlive every command that still has to write it or hand it on.
 */
#include "lobby/channellistreplycommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/channellistfactory.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"
#include "lobby/metaserverchannel.h"

CChannelListReplyCommand::CChannelListReplyCommand()
    : CLobbyAnswer(_KEYWORD_CHANNELLISTREPLY_, 0, 0)
{
}

CChannelListReplyCommand::CChannelListReplyCommand(std::uint32_t iAddress, std::uint16_t iPort,
                                                   const CList<CMetaserverChannel*>& aChannels)
    : CLobbyAnswer(_KEYWORD_CHANNELLISTREPLY_, iAddress, iPort), _aChannels(aChannels)
{
}

void CChannelListReplyCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    if (_aChannels.IsEmpty())
        return;
    writer.WriteKey(_KEYWORD_CHANNELLIST_);
    writer.BeginBlock();
    for (const CMetaserverChannel* pChannel : _aChannels)
        writer.WriteObject(_KEYWORD_CHANNEL_, *pChannel);
    writer.EndBlock();
}

void CChannelListReplyCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_CHANNELLIST_)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    // The factory makes nothing but CMetaserverChannel objects, and the static_cast below depends
    // on that; an element of another class would be treated as a channel unnoticed.
    CChannelListFactory factory;
    ReadObjectList(reader, factory,
                   [this](CPersistent* pElement) { _aChannels.AddTail(static_cast<CMetaserverChannel*>(pElement)); });
}

void CChannelListReplyCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CHANNEL_LIST))
        pSink->OnChannelList(_aChannels);
}

std::uint32_t CChannelListReplyCommand::GetType() const { return _KEYWORD_CHANNELLISTREPLY_; }

CCommand* CChannelListReplyCommand::Clone(const CString& sSessionName) const
{
    CChannelListReplyCommand* pCopy = new CChannelListReplyCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
