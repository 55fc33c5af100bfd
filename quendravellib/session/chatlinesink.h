// CChatLineSink: what a chat buffer offers the session's "writetochatbuffer" command: one
// finished line to append. The game's chat buffer is an id object that also implements this,
// so the command finds it by id without the engine knowing the game's class.
#pragma once

class CString;

class CChatLineSink
{
public:
    virtual ~CChatLineSink();
    // Appends one line to the buffer's text.
    virtual void AddLine(const CString& sLine) = 0;
};
