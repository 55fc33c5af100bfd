/*
 * Delivers one chat line, of whatever line class, to the chat window's sink. The command holds the
 * line by base pointer and owns it from construction or reading until its destructor, so copying,
 * replacing and deleting the line all happen here.
 */
#include "lobby/distributechatcommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "lobby/chatmessagereader.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"
#include "lobby/standardchatmessage.h"

CDistributeChatCommand::CDistributeChatCommand()
    : CLobbyAnswer(_KEYWORD_DISTRIBUTECHAT_, 0, 0), _pLine(nullptr), _bNotice(false)
{
}

CDistributeChatCommand::CDistributeChatCommand(const CString& sText, std::uint32_t iAddress, std::uint16_t iPort,
                                               bool bNotice)
    : CLobbyAnswer(_KEYWORD_DISTRIBUTECHAT_, iAddress, iPort), _pLine(new CStandardChatMessage(sText)),
      _bNotice(bNotice)
{
}

// The line is cloned, not shared: both commands delete their line, and a shared pointer would be
// freed twice.
CDistributeChatCommand::CDistributeChatCommand(const CDistributeChatCommand& other)
    : CLobbyAnswer(other), _pLine(other._pLine != nullptr ? other._pLine->Clone() : nullptr), _bNotice(other._bNotice)
{
}

CDistributeChatCommand::~CDistributeChatCommand()
{
    delete _pLine;
}

void CDistributeChatCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    if (_pLine != nullptr)
        writer.WriteObject(_KEYWORD_STANDARDCHATMESSAGE_, *_pLine);
    writer.WriteBool(_KEYWORD_TYPE_, _bNotice);
}

void CDistributeChatCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // This key is the command's own, so it is taken before the line factory sees it.
    if (iKey == _KEYWORD_TYPE_)
    {
        reader.ReadBool(_bNotice);
        return;
    }
    // Null means that the key names no chat line; it is then offered to the base class.
    CPersistent* pObject = CChatMessageReader::GetShared().HandleToken(reader, iKey);
    if (pObject == nullptr)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    CChatMessage* pLine = static_cast<CChatMessage*>(pObject);
    if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        pLine->Read(reader);
    else
        reader.ReportMalformed();
    // A second line in the same command replaces the first. A line without its block is reported
    // as malformed but still kept, with the values it was created with.
    delete _pLine;
    _pLine = pLine;
}

void CDistributeChatCommand::Execute()
{
    if (_pLine == nullptr)
        return;
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CHAT_HANDLER))
        pSink->OnChatLine(*_pLine, _bNotice);
}

std::uint32_t CDistributeChatCommand::GetType() const { return _KEYWORD_DISTRIBUTECHAT_; }

CCommand* CDistributeChatCommand::Clone(const CString& sSessionName) const
{
    CDistributeChatCommand* pCopy = new CDistributeChatCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
