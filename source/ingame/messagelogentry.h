// CMessageLogEntry: one row of the in-game message log, made from the row template "logtext".
// It owns its copy of the message, whose activation (the sender's callback) a left click on
// the row runs; the copy goes with the row. Main thread only.
#pragma once

#include "gui/listentry.h"

class CEngineButton;
class CMessage;

class CMessageLogEntry : public CListEntry
{
public:
    static constexpr const char* TEMPLATE = "logtext";
    static constexpr const char* BUTTON = "messagelogbutton";

    // Takes ownership of the copy.
    CMessageLogEntry(CGuiManager* pManager, CScene* pScene, CMessage* pMessage);
    ~CMessageLogEntry() override;
    CMessageLogEntry(const CMessageLogEntry&) = delete;
    CMessageLogEntry& operator=(const CMessageLogEntry&) = delete;

    // The row's "messagelogbutton", or null when the template lacks it.
    CEngineButton* GetButton() const;
    CMessage* GetMessage() const { return _pMessage; }

private:
    CMessage* _pMessage;    // owned; never null
};
