/*
 * Passes chat on by two separate paths: AddLine writes finished text to the text box, while
 * AddMessage stores a copy of a line and notifies the listeners. Neither path feeds the other.
 */
#include "gamestate/chatbuffer.h"

#include "lobby/chatmessage.h"

#include <algorithm>

const CId CChatBuffer::GAME_CHAT_ID(22, 26);

CChatTextBox::~CChatTextBox() = default;

CChatListener::~CChatListener() = default;

CChatEventSource::~CChatEventSource() = default;

void CChatEventSource::AddListener(CChatListener* pListener)
{
    _apListeners.push_back(pListener);
}

void CChatEventSource::RemoveListener(CChatListener* pListener)
{
    _apListeners.erase(std::remove(_apListeners.begin(), _apListeners.end(), pListener), _apListeners.end());
}

void CChatEventSource::Notify(const CChatMessage& line) const
{
    // A listener may remove itself while it is told.
    const std::vector<CChatListener*> apListeners = _apListeners;
    // The loop runs over the copy, so a listener added during the round first hears the next line.
    for (CChatListener* pListener : apListeners)
        pListener->OnChatMessage(line);
}

CChatBuffer::CChatBuffer(CChatTextBox* pTextBox, const CString& sName, const CId& id)
    : CIdObject(id, sName), _pTextBox(pTextBox), _iLimit(5), _bFirstLine(true)
{
}

CChatBuffer::~CChatBuffer()
{
    _apLines.clear();
    ClearListeners();
    Unregister();
}

void CChatBuffer::AddLine(const CString& sText)
{
    if (_pTextBox != nullptr)
    {
        if (!_bFirstLine)
            _pTextBox->Append(CString("\n"));
        _pTextBox->Append(sText);
    }
    _bFirstLine = false;
}

void CChatBuffer::AddMessage(const CChatMessage& line)
{
    _apLines.emplace_back(line.Clone());
    // One line is added per call, so dropping one is enough: the 101st pushes out the first. The
    // new line is at the back and stays stored while the listeners are told.
    if (_apLines.size() > MAX_STORED_LINES)
        _apLines.pop_front();
    Notify(*_apLines.back());
}
