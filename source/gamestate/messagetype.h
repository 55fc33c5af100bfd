// CMessageType: one kind of game message and where it is shown (popup, map text, message
// log). Its name is the stem of its text keys ("_LOG", "_MAP", "_HEADER", "_1".."_6",
// "_BTN1".."_BTN3", "_SETUP"). A block that omits a key keeps its default: log on, the rest
// off.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

class CMessageType : public CPersistent
{
public:
    explicit CMessageType(const CString& sName);
    ~CMessageType() override;

    // log, onmap, popup, idle, option, in this order.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CString& GetName() const { return _sName; }
    bool IsOnMap() const { return _bOnMap; }
    bool IsLogged() const { return _bLog; }
    bool IsPopup() const { return _bPopup; }
    bool IsIdle() const { return _bIdle; }
    bool HasOption() const { return _bOption; }
    void SetOnMap(bool bValue) { _bOnMap = bValue; }
    void SetLogged(bool bValue) { _bLog = bValue; }
    void SetPopup(bool bValue) { _bPopup = bValue; }
    void SetIdle(bool bValue) { _bIdle = bValue; }
    void SetOption(bool bValue) { _bOption = bValue; }

private:
    bool _bOnMap;       // floating text over the message's province
    bool _bLog;         // a line of the in-game message log
    bool _bPopup;       // a popup window
    bool _bIdle;        // kept and written; nothing reads it
    CString _sName;     // the block's key, in capitals
    bool _bOption;      // the popup offers two buttons
};
