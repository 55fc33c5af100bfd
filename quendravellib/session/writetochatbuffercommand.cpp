/*
 * Carries one chat line to the chat buffer of the machine that executes it. WriteMembers and
 * HandleToken form a pair: a key or format changed in one must be changed in the other. The target
 * is held as an id only, and IsValid and Execute each look the buffer up when they run.
 */
#include "session/writetochatbuffercommand.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "session/chatlinesink.h"

CWriteToChatBufferCommand::CWriteToChatBufferCommand()
    : CCommand(_TYPE_, false, 0, 0)
{
}

CWriteToChatBufferCommand::CWriteToChatBufferCommand(const CId& chatBuffer, const CString& sText, const CString& sUser)
    : CCommand(_TYPE_, false, 0, 0), _ChatBuffer(chatBuffer), _sText(sText), _sUser(sUser)
{
}

void CWriteToChatBufferCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteKey(_KEYWORD_CHATBUFFER_);
    writer.WriteId(_ChatBuffer.GetId());
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    writer.WriteString(_KEYWORD_CHATTEXT_, _sText);
    writer.WriteString(_KEYWORD_USER_, _sUser);
}

// Each call takes the value of one key, so the order of the fields in the stream does not matter.
void CWriteToChatBufferCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_CHATBUFFER_:
    {
        CId id;
        reader.ReadId(id);
        _ChatBuffer.SetId(id);
        _ChatBuffer.SetReaderName(reader.GetFileName());
        break;
    }
    case _KEYWORD_CHATTEXT_:
        reader.ReadString(_sText);
        break;
    case _KEYWORD_USER_:
        reader.ReadString(_sUser);
        break;
    // Keys that are not this command's own go to the base class, the counterpart of the base call
    // in WriteMembers.
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

// User "Ann" with text "hi" adds the line "Ann> hi"; without a buffer the line is dropped
// silently.
void CWriteToChatBufferCommand::Execute()
{
    // Looked up again: the buffer found by IsValid may have gone since.
    if (CChatLineSink* pBuffer = _ChatBuffer.Resolve())
        pBuffer->AddLine(_sUser + "> " + _sText);
}

std::uint32_t CWriteToChatBufferCommand::GetType() const { return _TYPE_; }

bool CWriteToChatBufferCommand::IsLobbyCommand() const { return true; }

std::size_t CWriteToChatBufferCommand::GetKeptLimit() const { return _KEPT_LINES_; }

// The copy constructor takes over all fields, so a new member needs no change here; only the
// session name differs in the copy.
CCommand* CWriteToChatBufferCommand::Clone(const CString& sSessionName) const
{
    CWriteToChatBufferCommand* pCopy = new CWriteToChatBufferCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

bool CWriteToChatBufferCommand::IsValid()
{
    return _ChatBuffer.Resolve() != nullptr;
}

bool CWriteToChatBufferCommand::MayClientSend() const
{
    return true;
}
