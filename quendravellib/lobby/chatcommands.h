// The chat requests.
//
// "joinchannel" (223): "user" (the requester's user id), "channel", "handler" (the asking
// window; the server does not use it) and "password" (the channel's, empty for none). The
// user enters the channel and leaves the one he was in.
//
// "message" (226): "chattext" and "user": said in the user's channel, or a chat command.
//
// Both do nothing when the user id is not the sender's own.
#pragma once

#include "lobby/handlerref.h"
#include "lobby/metaservercommand.h"

class CJoinChannelCommand : public CMetaServerCommand
{
public:
    CJoinChannelCommand();
    CJoinChannelCommand(const CString& sChannel, std::uint32_t iUserId, const CString& sChannelPassword,
                        const CString& sUser, const CString& sPassword, const CHandlerRef& handler);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sChannel;          // "channel"
    std::uint32_t _iUserId;     // "user"
    CHandlerRef _Handler;       // "handler"
    CString _sChannelPassword;  // "password"
};

class CMessageCommand : public CMetaServerCommand
{
public:
    CMessageCommand();
    CMessageCommand(const CString& sText, std::uint32_t iUserId, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sText;             // "chattext"
    std::uint32_t _iUserId;     // "user"
};
