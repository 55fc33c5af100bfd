/*
 * Fills a type from one block of an interface file: Read goes through the statements, GetKeyword
 * names each key, and the virtual HandleToken stores the value, so a derived type sees a key first
 * and passes on what it does not know. Clamped numbers and refused texture names are logged with
 * file and line. ResolveAll belongs after the reading. NextAncestor and LogWalkStop do the untyped
 * part of the header's WalkParents, one checked step at a time.
 */
#include "gui/guitype.h"

#include "foundation/intpair.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textform.h"
#include "foundation/textrequest.h"
#include "gui/guimanager.h"
#include "gui/guitypemap.h"

#include <ostream>

namespace
{
    // A word's index is its value, so reordering the list changes the results; ReadOrientation's
    // loop counts on seven entries.
    const char* const ORIENTATIONS[] = {"UPPER_LEFT", "UPPER_RIGHT", "LOWER_LEFT", "LOWER_RIGHT",
                                        "CENTER",     "CENTER_UP",   "CENTER_DOWN"};

    std::int32_t Clamp16(CPersistentReader& reader, const CString& sFile, std::int32_t iValue)
    {
        // 40000 comes back as 32767; cut to 16 bits unclamped it would wrap to -25536.
        const std::int32_t iClamped = iValue < -32768 ? -32768 : (iValue > 32767 ? 32767 : iValue);
        if (iClamped != iValue)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "GUI value " << iValue << " out of range in file " << sFile << " near line "
                << reader.GetLineNumber() << ", taken as " << iClamped << std::endl;
        }
        return iClamped;
    }

    bool IsConfinedName(const CString& sFile)
    {
        if (sFile.IsEmpty())
            return true;
        const char cFirst = sFile.GetAt(0);
        if (cFirst == '/' || cFirst == '\\')
            return false;
        // A colon in second place marks a drive, so "c:icon" is refused even without a slash.
        if (sFile.Length() > 1 && sFile.GetAt(1) == ':')
            return false;
        // A plain substring test: "a..b" is refused just as "../a" is.
        return sFile.Find(CString("..")) == CString::npos;
    }

    void ResolveOne(CGuiType* pType, void* pArgument)
    {
        pType->Resolve(*static_cast<const CGuiTypeMap*>(pArgument));
    }
}

CGuiType::CGuiType(CGraphics* pGraphics, CGuiManager* pManager) : _pGraphics(pGraphics), _pManager(pManager) {}

CGuiType::~CGuiType() = default;

void CGuiType::WriteMembers(CPersistentWriter&) const {}

void CGuiType::Read(CPersistentReader& reader)
{
    // The value returned here must reach the matching EndObject, whose answer decides whether
    // PostRead runs.
    const std::size_t iOuterErrors = reader.BeginObject();
    while (!reader.AtBlockEnd())
    {
        reader.ReadStatement();
        HandleToken(reader, GetKeyword(reader));
        reader.EndStatement();
    }
    // Moves past the token that ended the loop, so reading goes on behind the block.
    reader.NextToken();
    if (reader.EndObject(iOuterErrors))
        PostRead();
}

std::uint32_t CGuiType::GetKeyword(const CPersistentReader& reader)
{
    const CToken& key = reader.GetKey();
    if (key.Is(_TOKEN_NUMBER_))
    {
        const CString& sText = key.GetText();
        // A 0 from the table counts as not found; the key then keeps its token kind, as a real
        // number does.
        if (const std::uint32_t iId = GetKeywordIndex().Find(sText.CStr(), sText.Length()))
            return iId;
    }
    return key.GetKind();
}

void CGuiType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sName);
    else
        reader.SkipValue();
}

std::int32_t CGuiType::ReadOrientation(const CString& sKeyword)
{
    for (std::int32_t i = 0; i < 7; ++i)
    {
        if (sKeyword == CString(ORIENTATIONS[i]))
            return i;
    }
    // A misspelt word gives the same 0 as UPPER_LEFT, without a log line.
    return 0;
}

void CGuiType::ReadFormat(CPersistentReader& reader, std::int32_t& iFormat)
{
    // The three words are complete as read; any other value may be a block, which SkipValue passes
    // over whole.
    const CToken& value = reader.GetValue();
    if (value.Is(_KEYWORD_LEFT_))
        iFormat = 0;
    else if (value.Is(_KEYWORD_RIGHT_))
        iFormat = 1;
    else if (value.Is(_KEYWORD_CENTRE_))
        iFormat = 2;
    else
        reader.SkipValue();
}

void CGuiType::ReadLocalisedText(CPersistentReader& reader, const char* pSource, CString& sOut) const
{
    CString sKey;
    // A failed read leaves sOut with its earlier value.
    if (!reader.ReadString(sKey))
        return;
    sOut = LocaliseText(sKey, pSource, reader.GetLineNumber());
}

CString CGuiType::LocaliseText(const CString& sKey, const char* pSource, std::int32_t iLine) const
{
    if (sKey.IsEmpty())
        return sKey;
    // One shared default form serves the types built without a manager.
    static const CTextForm s_default;
    const CTextForm& form = _pManager != nullptr ? _pManager->GetTextForm() : s_default;
    return CTextRequest(pSource, iLine).GetText(sKey).GetString(form);
}

void CGuiType::ReadPair16(CPersistentReader& reader, CIntPair& pair) const
{
    reader.ReadObject(pair);
    // Clamping follows the whole pair block, so the logged line is only near the value.
    pair.x = Clamp16(reader, GetFileName(reader), pair.x);
    pair.y = Clamp16(reader, GetFileName(reader), pair.y);
}

const CString& CGuiType::GetFileName(const CPersistentReader& reader) const
{
    if (_pManager != nullptr && !_pManager->GetFileName().IsEmpty())
        return _pManager->GetFileName();
    return reader.GetFileName();
}

void CGuiType::ReadTextureFile(CPersistentReader& reader, CString& sFile) const
{
    CString sRead;
    if (!reader.ReadString(sRead))
        return;
    if (IsConfinedName(sRead))
    {
        sFile = sRead;
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Texture file " << sRead << " outside the game's folders in file " << GetFileName(reader)
        << " near line " << reader.GetLineNumber() << " ignored" << std::endl;
    // A refused name also wipes one read earlier, whereas the failed read above keeps it.
    sFile = CString();
}

void CGuiType::ResolveAll(CGuiTypeMap& registry)
{
    // The walk goes by name, so a type that sorts before its parent is resolved while that parent
    // is not.
    registry.Walk(&ResolveOne, &registry);
}

const CGuiType* CGuiType::NextAncestor(const CGuiTypeMap& registry, const CString& sParent,
                                       std::vector<const CGuiType*>& apVisited, EWalkEnd& eEnd) const
{
    if (sParent.IsEmpty())
    {
        eEnd = _WALK_CHAIN_END_;
        return nullptr;
    }
    const CGuiType* pAncestor = registry.Find(sParent);
    if (pAncestor == nullptr)
        eEnd = _WALK_MISSING_;
    else
    {
        // The list starts with the walking type itself, so a type that names itself as parent
        // stops at once. With A under B and B under A, A's walk takes what it can from B and, if
        // keys are still unset, stops when A comes up again.
        for (const CGuiType* pVisited : apVisited)
        {
            if (pVisited == pAncestor)
            {
                eEnd = _WALK_CYCLE_;
                pAncestor = nullptr;
                break;
            }
        }
    }
    // Both failures meet here with eEnd already set, so each is logged once.
    if (pAncestor == nullptr)
    {
        LogWalkStop(eEnd, sParent);
        return nullptr;
    }
    apVisited.push_back(pAncestor);
    return pAncestor;
}

void CGuiType::LogWalkStop(EWalkEnd eEnd, const CString& sParent) const
{
    // Any value but the two tested is worded as a cycle, so a new bad stop needs its own phrase
    // here.
    const char* pWhy = eEnd == _WALK_MISSING_       ? " is not defined"
                       : eEnd == _WALK_OTHER_CLASS_ ? " is a type of another kind"
                                                    : " leads back to a type already inherited from";
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_)
        << "GUI type " << _sName << ": parent " << sParent << pWhy << "; inheritance stops there" << std::endl;
}
