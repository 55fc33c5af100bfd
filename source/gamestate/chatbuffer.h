// CChatBuffer: the chat of a game or a lobby window, an id object registered under a fixed id
// that is the same on every machine (the game's: 22, 26), so that the chat commands name it by
// id. "writetochatbuffer" appends a finished line to its text box; "chatmessage" hands it a
// chat line, of which it keeps a copy and tells its listeners.
//
// The lines come from peers: the buffer keeps at most MAX_STORED_LINES of them, the oldest
// going first, so that a talkative peer cannot make it grow without end (the largest chat log
// of a window keeps 100 lines, so no window shows fewer lines for it).
#pragma once

#include "foundation/id.h"
#include "foundation/idobject.h"
#include "foundation/string.h"
#include "session/chatlinesink.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CChatMessage;

// Where a buffer writes its lines: the window's text element.
class CChatTextBox
{
public:
    virtual ~CChatTextBox();
    virtual void Append(const CString& sText) = 0;
};

// A window that shows the chat: told of every line the buffer keeps.
class CChatListener
{
public:
    virtual ~CChatListener();
    virtual void OnChatMessage(const CChatMessage& line) = 0;
};

class CChatEventSource
{
public:
    virtual ~CChatEventSource();
    void AddListener(CChatListener* pListener);
    // Every entry equal to the listener.
    void RemoveListener(CChatListener* pListener);

protected:
    void Notify(const CChatMessage& line) const;
    void ClearListeners() { _apListeners.clear(); }

private:
    std::vector<CChatListener*> _apListeners; // not owned
};

class CChatBuffer : public CIdObject, public CChatLineSink, public CChatEventSource
{
public:
    static constexpr std::size_t MAX_STORED_LINES = 100;
    // The buffer of the in-game controller and of the game setup window.
    static const CId GAME_CHAT_ID;

    // Registered under the fixed id with the name; the text box (not owned) may be null.
    CChatBuffer(CChatTextBox* pTextBox, const CString& sName, const CId& id);
    ~CChatBuffer() override;
    CChatBuffer(const CChatBuffer&) = delete;
    CChatBuffer& operator=(const CChatBuffer&) = delete;

    // A line feed before every line but the first, then the text.
    void AddLine(const CString& sText) override;
    // Keeps a copy of the line and tells every listener of that copy.
    void AddMessage(const CChatMessage& line);

    std::uint16_t GetLimit() const { return _iLimit; }
    void SetLimit(std::uint16_t iLimit) { _iLimit = iLimit; }
    const std::deque<std::unique_ptr<CChatMessage>>& GetStoredLines() const { return _apLines; }

private:
    CChatTextBox* _pTextBox;                          // not owned; may be null
    std::uint16_t _iLimit;                            // lines the owner's chat log keeps
    bool _bFirstLine;                                 // nothing written to the text box yet
    std::deque<std::unique_ptr<CChatMessage>> _apLines; // oldest first, at most MAX_STORED_LINES
};
