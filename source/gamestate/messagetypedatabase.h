// CMessageTypeDatabase: every message type by name, in reading order, and the message
// handler: it dispatches game messages by their type's flags and holds the handler's shared
// state (popup placement slot, the enabled flag).
//
// Promises: the first definition of a name wins, so the player's custom file, read first,
// overrides the base file type by type; Find never returns null (an unknown name gives the
// null message type and an "Error" line); SaveCustom writes the player's file into the user
// folder through a temporary file, and that file reads back with the same flags.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/callbackmessage.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"

#include <cstdint>

class CPersistentReader;
class CProvince;

class CMessageTypeDatabase
{
public:
    static constexpr std::uint32_t BUCKET_COUNT = 511;
    static constexpr const char* BASE_FILE = "interface\\messagetypes.txt";
    static constexpr const char* CUSTOM_FILE = "interface\\messagetypes_custom.txt";

    CMessageTypeDatabase();
    ~CMessageTypeDatabase();
    CMessageTypeDatabase(const CMessageTypeDatabase&) = delete;
    CMessageTypeDatabase& operator=(const CMessageTypeDatabase&) = delete;

    // The start-up order: the custom file when it exists, then the base file.
    void LoadFiles();
    // One message-type file: each statement's key names a type, its block the flags.
    void Load(CPersistentReader& reader);
    // The type of exactly that name (case counts), else the null message type.
    CMessageType* Find(const CString& sName) const;
    // Every type, in list order, into the custom file. False when it could not be written.
    bool SaveCustom() const;
    // A new list of every type, in list order.
    CList<CMessageType*> GetTypes() const;
    // 1, 2, ..., 10, 0, 1, ...: the placement slot of the next popup.
    int NextSlot();
    void Enable() { _bEnabled = true; }
    void Disable() { _bEnabled = false; }
    bool IsEnabled() const { return _bEnabled; }
    std::uint32_t GetCount() const { return _iEntryCount; }

    // Shows a message as its type's flags say at this moment (popup, map text, log row, in
    // that order) and writes its log text on the "Game" channel; does nothing at all without
    // a current screen or while disabled. The popup and the log row each get a copy that
    // keeps the callback (when there is one), which their activation runs.
    template <typename TObject>
    void Dispatch(CMessage message, TObject* pObject, void (TObject::*pFunction)(const CMessage&));

    // A floating text over the province, through the current screen.
    void ShowMapText(CProvince* pProvince, const CString& sText);

    // Callbacks of dispatched messages: centre on the message's province (else the capital
    // of the actor, else of the target); select the unit the message is about.
    void JumpToMessage(const CMessage& message);
    void JumpToObject(const CMessage& message);

private:
    // The parts of Dispatch that do not depend on the callback's class.
    bool CanDispatch() const;
    void AddPopup(CMessage* pCopy, bool bCallback);
    void AddMapText(const CMessage& message);
    void AddLogRow(CMessage* pCopy);
    void WriteGameLog(const CMessage& message);

    struct SNode
    {
        CMessageType* _pType;   // owned by the type list
        SNode* _pNext;
    };

    std::uint32_t _iEntryCount;             // names in the map
    std::uint32_t _iBucketCount;            // always 511
    SNode* _apBuckets[BUCKET_COUNT];        // chains, newest first
    CList<CMessageType*> _types;            // reading order; owns the types
    int _iPopupSlot;                        // round-robin popup placement
    bool _bEnabled;                         // messages are dispatched only while set
};

template <typename TObject>
void CMessageTypeDatabase::Dispatch(CMessage message, TObject* pObject, void (TObject::*pFunction)(const CMessage&))
{
    if (!CanDispatch())
        return;
    auto copy = [&]() -> CMessage* {
        if (pFunction == nullptr)
            return message.Clone();
        return new CCallbackMessage<TObject>(message, pObject, pFunction);
    };
    const CMessageType& type = *message.GetType();
    if (type.IsPopup())
        AddPopup(copy(), pFunction != nullptr);
    if (type.IsOnMap())
        AddMapText(message);
    if (type.IsLogged())
        AddLogRow(copy());
    WriteGameLog(message);
}

CMessageTypeDatabase* GetMessageTypeDatabase();
void ReleaseMessageTypeDatabase();

// The localised text of a key in the language of the settings, without arguments.
CString GetMessageText(const CString& sKey);
