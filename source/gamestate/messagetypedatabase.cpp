/*
 * Keeps the message types by name and turns dispatched messages into popups, map texts and log
 * lines. Load fills a hash table for lookup and a list that keeps the reading order and owns the
 * types; Find walks the table, while SaveCustom and GetTypes use the list. Dispatch asks
 * CanDispatch once, then calls the Add methods that the type's flags select and ends with
 * WriteGameLog. The shared instance is made by the first call of GetMessageTypeDatabase and starts
 * empty, so LoadFiles has to run before names can be found.
 */
#include "gamestate/messagetypedatabase.h"

#include "database/gamelogchannel.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "foundation/textrequest.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagevalue.h"
#include "gamestate/nullmessagetype.h"
#include "shell/qevsettings.h"

#include <ostream>

namespace
{
    CMessageTypeDatabase* g_pMessageTypes = nullptr;

    void LoadFile(CMessageTypeDatabase& database, const CString& sPath)
    {
        // A file exception ends the reading of this file only: types added before it stay in the
        // database, and LoadFiles goes on with the next file.
        try
        {
            CPersistentReader reader(new CTextLexer(sPath), sPath);
            database.Load(reader);
        }
        catch (const CFileException& exception)
        {
            CLogStream("messagehandler", __LINE__, _LOG_ERROR_)
                << "Failed to read message types " << exception.GetDescription() << std::endl;
        }
    }
}

// The chains must start as null, since Load, Find and the destructor walk them until they meet a
// null pointer.
CMessageTypeDatabase::CMessageTypeDatabase()
    : _iEntryCount(0), _iBucketCount(BUCKET_COUNT), _apBuckets{}, _iPopupSlot(0), _bEnabled(true)
{
}

CMessageTypeDatabase::~CMessageTypeDatabase()
{
    for (SNode*& pHead : _apBuckets)
    {
        while (pHead != nullptr)
        {
            SNode* pNext = pHead->_pNext;
            delete pHead;
            pHead = pNext;
        }
    }
    // The nodes only pointed at the types, so the types are still there and are freed here through
    // the list.
    _types.DeleteAll();
}

void CMessageTypeDatabase::LoadFiles()
{
    const CString sCustomHost = CHostPath::ForReading(CUSTOM_FILE);
    if (CHostPath::Exists(sCustomHost))
        LoadFile(*this, CUSTOM_FILE);
    LoadFile(*this, BASE_FILE);
}

void CMessageTypeDatabase::Load(CPersistentReader& reader)
{
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CMessageType* pType = new CMessageType(reader.GetKey().GetText());
        reader.ReadObject(*pType);
        // An error ends the load, and only the type being read is dropped: if the third block is
        // bad, the first two stay and nothing after it is read.
        if (!reader.HasNoErrors())
        {
            CLogStream("messagehandler", __LINE__, _LOG_ERROR_) << "Failed to read message types" << std::endl;
            delete pType;
            return;
        }
        // Find must use the same hash and divisor: a hash of 1000 gives bucket 1000 % 511 = 489 in
        // both.
        const std::uint32_t iBucket = pType->GetName().Hash() % _iBucketCount;
        bool bKnown = false;
        for (SNode* pNode = _apBuckets[iBucket]; pNode != nullptr && !bKnown; pNode = pNode->_pNext)
            bKnown = pNode->_pType->GetName() == pType->GetName();
        if (bKnown)
        {
            // The duplicate was never linked into the table or the list, so nothing else would
            // free it.
            delete pType;
            continue;
        }
        // The node goes to the front of its chain, which may be empty, but the type goes to the
        // tail of the list, so SaveCustom writes in reading order.
        _apBuckets[iBucket] = new SNode{pType, _apBuckets[iBucket]};
        ++_iEntryCount;
        _types.AddTail(pType);
    }
}

CMessageType* CMessageTypeDatabase::Find(const CString& sName) const
{
    for (SNode* pNode = _apBuckets[sName.Hash() % _iBucketCount]; pNode != nullptr; pNode = pNode->_pNext)
    {
        if (pNode->_pType->GetName() == sName)
            return pNode->_pType;
    }
    CLogStream("messagehandler", __LINE__, _LOG_ERROR_) << "Failed to find message type: " << sName << std::endl;
    return GetNullMessageType();
}

bool CMessageTypeDatabase::SaveCustom() const
{
    try
    {
        // The list holds base types as well as custom ones, so the file written here is complete.
        // At the next start its definitions win, and the base file adds only names it lacks.
        CPersistentWriter writer(CUSTOM_FILE, false, false, 0);
        for (CMessageType* pType : _types)
            writer.WriteNamedObject(pType->GetName(), *pType);
        return true;
    }
    catch (const CFileException& exception)
    {
        CLogStream("messagehandler", __LINE__, _LOG_ERROR_)
            << "Failed to write message types " << exception.GetDescription() << std::endl;
        return false;
    }
}

CList<CMessageType*> CMessageTypeDatabase::GetTypes() const
{
    return _types;
}

int CMessageTypeDatabase::NextSlot()
{
    // Stepping before the test makes the first slot 1; from 10 the step gives 11, which wraps to
    // 0, so eleven slots are in use.
    ++_iPopupSlot;
    if (_iPopupSlot > 10)
        _iPopupSlot = 0;
    return _iPopupSlot;
}

void CMessageTypeDatabase::ShowMapText(CProvince* pProvince, const CString& sText)
{
    CGameIdler* pScreen = GetGameState().GetScreen();
    if (pScreen != nullptr && pProvince != nullptr)
        pScreen->AddMessageMapText(pProvince, sText);
}

// AddPopup and AddLogRow use the screen without a null check and rely on this test having passed
// first.
bool CMessageTypeDatabase::CanDispatch() const { return _bEnabled && GetGameState().GetScreen() != nullptr; }

void CMessageTypeDatabase::AddPopup(CMessage* pCopy, bool bCallback)
{
    GetGameState().GetScreen()->AddMessagePopup(pCopy, bCallback);
}

void CMessageTypeDatabase::AddMapText(const CMessage& message)
{
    // Without an actor, a target or a province there is nothing to place the text over.
    const bool bActor = message.GetActor().NamesCountry();
    const bool bTarget = message.GetTarget().NamesCountry();
    CProvince* pProvince = message.GetProvince();
    if (!bActor && !bTarget && pProvince == nullptr)
        return;
    // The key is the type's name plus a suffix: a type named BATTLE takes its text from
    // BATTLE_MAP.
    CText text = CTextRequest(__FILE__, __LINE__).GetText(message.GetType()->GetName() + "_MAP");
    for (const CMessageValue& value : message.GetValues())
        value.ApplyTo(text);
    // An actor without a capital gives no place, even when there is a target.
    if (pProvince == nullptr && bActor)
        pProvince = GetGameState().GetCapitalProvince(message.GetActor());
    else if (pProvince == nullptr && bTarget)
        pProvince = GetGameState().GetCapitalProvince(message.GetTarget());
    if (pProvince != nullptr)
        ShowMapText(pProvince, text.GetString(GetQevSettings().GetLanguage()));
}

void CMessageTypeDatabase::AddLogRow(CMessage* pCopy) { GetGameState().GetScreen()->AddLogText(pCopy); }

void CMessageTypeDatabase::WriteGameLog(const CMessage& message)
{
    CLogStream("messagehandler", __LINE__, _LOG_GAME_) << message.GetLogText() << std::endl;
}

void CMessageTypeDatabase::JumpToMessage(const CMessage& message)
{
    CProvince* pProvince = message.GetProvince();
    if (pProvince == nullptr && message.GetActor().NamesCountry())
        pProvince = GetGameState().GetCapitalProvince(message.GetActor());
    else if (pProvince == nullptr && message.GetTarget().NamesCountry())
        pProvince = GetGameState().GetCapitalProvince(message.GetTarget());
    // As a callback this can run long after the dispatch, so the screen is fetched and tested
    // again.
    CGameIdler* pScreen = GetGameState().GetScreen();
    if (pProvince != nullptr && pScreen != nullptr)
        pScreen->CenterOnProvince(pProvince);
}

void CMessageTypeDatabase::JumpToObject(const CMessage& message)
{
    // Ids of type 65534 are treated like the null id, and the lookup below drops an id that no
    // longer finds an object.
    const CId id = message.GetObjectId();
    if (id.IsNull() || id.GetType() == 65534)
        return;
    CGameIdler* pScreen = GetGameState().GetScreen();
    // Only units are selected; the unit classes decide that when they register.
    if (FindIdObject(id) != nullptr && pScreen != nullptr)
        pScreen->SelectUnit(id);
}

CMessageTypeDatabase* GetMessageTypeDatabase()
{
    if (g_pMessageTypes == nullptr)
        g_pMessageTypes = new CMessageTypeDatabase();
    return g_pMessageTypes;
}

void ReleaseMessageTypeDatabase()
{
    // Types handed out by Find or GetTypes dangle after this, except the null type, which is not
    // owned here. Clearing the pointer lets the next GetMessageTypeDatabase make a new, empty
    // database.
    delete g_pMessageTypes;
    g_pMessageTypes = nullptr;
}

CString GetMessageText(const CString& sKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(sKey).GetString(GetQevSettings().GetLanguage());
}
