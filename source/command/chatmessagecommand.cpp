/*
 * Carries one chat line, together with the id of the buffer it is meant for, and adds the line to
 * that buffer when executed. The line is polymorphic: its type serves as the key on writing, and
 * on reading the same key picks the class to create. The buffer is held as an id and resolved at
 * each use.
 */
#include "command/chatmessagecommand.h"

#include "command/commandfields.h"
#include "gamestate/chatbuffer.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/chatmessage.h"
#include "lobby/chatmessagereader.h"

CChatMessageCommand::CChatMessageCommand() : CCommand(_TYPE_, false, 0, 0) {}

CChatMessageCommand::CChatMessageCommand(CChatMessage* pLine, const CId& chatBuffer)
    : CCommand(_TYPE_, false, 0, 0), _chatBuffer(chatBuffer), _pLine(pLine)
{
}

// The line is owned through a unique_ptr, so a copy needs its own clone; a command without a line
// copies as one without.
CChatMessageCommand::CChatMessageCommand(const CChatMessageCommand& other)
    : CCommand(other), _chatBuffer(other._chatBuffer), _pLine(other._pLine != nullptr ? other._pLine->Clone() : nullptr)
{
}

// Defined here because the header just forward-declares CChatMessage, and unique_ptr needs the
// complete type to delete it.
CChatMessageCommand::~CChatMessageCommand() = default;

void CChatMessageCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteReference(writer, _KEYWORD_CHATBUFFER_, _chatBuffer.GetId());
    if (_pLine != nullptr)
        writer.WriteObject(_pLine->GetType(), *_pLine);
}

void CChatMessageCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_CHATBUFFER_)
    {
        _chatBuffer.SetId(ReadReference(reader));
        return;
    }
    // The key names the line's class; any other key goes to the base.
    std::unique_ptr<CChatMessage> pLine(CreateChatMessage(iKey));
    if (pLine == nullptr)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    reader.ReadObject(*pLine);
    // Assigned after the read is done; a line held before is deleted here.
    _pLine = std::move(pLine);
}

void CChatMessageCommand::Execute()
{
    // The buffer is looked up again: it may have gone since the test.
    CChatBuffer* pBuffer = dynamic_cast<CChatBuffer*>(_chatBuffer.Resolve());
    if (pBuffer != nullptr && _pLine != nullptr)
        pBuffer->AddMessage(*_pLine);
}

std::uint32_t CChatMessageCommand::GetType() const { return _TYPE_; }

bool CChatMessageCommand::IsLobbyCommand() const { return false; }

CCommand* CChatMessageCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// The cast also turns down an id that resolves to an object of another class. The line itself is
// not tested here; Execute checks it for null.
bool CChatMessageCommand::IsValid() { return dynamic_cast<CChatBuffer*>(_chatBuffer.Resolve()) != nullptr; }

bool CChatMessageCommand::MayClientSend() const { return true; }
