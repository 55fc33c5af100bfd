/*
 * Reads a scroll bar's definition, completes it from its parents and builds the bar and its parts.
 * HandleToken fills the fields, Resolve copies what is still unset from the parent types, and
 * CreateWidget passes the fields on as they stand, so it belongs after Resolve. CreateSlider,
 * CreateArrow and CreateTrack each look up a button type by name and go through MakePart, which
 * registers the new widget with the manager.
 */
#include "gui/scrollbartype.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "gui/button.h"
#include "gui/buttontype.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/scrollbar.h"

#include <ostream>

namespace
{
    // What a type can take from its parents. Each key here needs a case in both IsKeySet and
    // CopyKey: without them it counts as unset for good and copying it does nothing. The lockable
    // and drag flags are not listed, so they remain the type's own.
    const std::uint32_t INHERITABLE_KEYS[] = {
        _KEYWORD_HORIZONTAL_, _KEYWORD_STARTVALUE_, _KEYWORD_STEPSIZE_,   _KEYWORD_MINVALUE_, _KEYWORD_MAXVALUE_,
        _KEYWORD_BORDERSIZE_, _KEYWORD_SIZE_,       _KEYWORD_PRIORITY_,   _KEYWORD_POSITION_, _KEYWORD_LEFTBUTTON_,
        _KEYWORD_RIGHTBUTTON_, _KEYWORD_SLIDER_,    _KEYWORD_TRACK_};

    // Both halves must be non-zero: a position of (0, 40) counts as unset.
    bool IsPairSet(const CPoint16& pair) { return pair.x != 0 && pair.y != 0; }
}

// The zeros double as the mark for "not set" that IsKeySet tests; dragging is on unless the
// definition turns it off.
CScrollbarType::CScrollbarType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _fMaxValue(0.0f), _fMinValue(0.0f), _fStepSize(0.0f), _fStartValue(0.0f),
      _fPriority(0.0f), _iHorizontal(0), _bLockable(false), _bDrag(true)
{
}

CScrollbarType::~CScrollbarType()
{
    // The nested button types were created in HandleToken and belong to this type.
    _Parts.DeleteAll();
}

void CScrollbarType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SLIDER_: reader.ReadString(_sSlider); break;
    case _KEYWORD_TRACK_: reader.ReadString(_sTrack); break;
    case _KEYWORD_RIGHTBUTTON_: reader.ReadString(_sRightButton); break;
    case _KEYWORD_LEFTBUTTON_: reader.ReadString(_sLeftButton); break;
    case _KEYWORD_PARENT_: reader.ReadString(_sParent); break;
    case _KEYWORD_POSITION_: reader.ReadObject(_Position); break;
    case _KEYWORD_SIZE_: reader.ReadObject(_Size); break;
    case _KEYWORD_BORDERSIZE_: reader.ReadObject(_BorderSize); break;
    case _KEYWORD_MAXVALUE_: reader.ReadFloat(_fMaxValue); break;
    case _KEYWORD_MINVALUE_: reader.ReadFloat(_fMinValue); break;
    case _KEYWORD_STEPSIZE_: reader.ReadFloat(_fStepSize); break;
    case _KEYWORD_STARTVALUE_: reader.ReadFloat(_fStartValue); break;
    case _KEYWORD_PRIORITY_: reader.ReadFloat(_fPriority); break;
    case _KEYWORD_HORIZONTAL_: reader.ReadUnsignedShort(_iHorizontal); break;
    case _KEYWORD_LOCKABLE_: reader.ReadBool(_bLockable); break;
    case _KEYWORD_DRAG_: reader.ReadBool(_bDrag); break;
    case _KEYWORD_GUIBUTTONTYPE_:
    {
        // The object has to exist before the block is read, as the block's content goes straight
        // into it; _Parts then keeps it for FindPartType.
        CButtonType* pPart = new CButtonType(GetGraphics(), GetManager());
        reader.ReadObject(*pPart);
        _Parts.Add(pPart, GetFileName(reader));
        break;
    }
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

bool CScrollbarType::IsKeySet(std::uint32_t iKey) const
{
    switch (iKey)
    {
    // 0 means vertical and cannot be told from a missing key, so the type's own value counts as
    // set in either case.
    case _KEYWORD_HORIZONTAL_: return true;
    // Zero stands for "missing" in the numbers below, so a minimum of 0 written in the definition
    // looks the same as none and leaves room for a parent's value.
    case _KEYWORD_STARTVALUE_: return _fStartValue != 0.0f;
    case _KEYWORD_STEPSIZE_: return _fStepSize != 0.0f;
    case _KEYWORD_MINVALUE_: return _fMinValue != 0.0f;
    case _KEYWORD_MAXVALUE_: return _fMaxValue != 0.0f;
    case _KEYWORD_BORDERSIZE_: return IsPairSet(_BorderSize);
    case _KEYWORD_SIZE_: return IsPairSet(_Size);
    case _KEYWORD_PRIORITY_: return _fPriority != 0.0f;
    case _KEYWORD_POSITION_: return IsPairSet(_Position);
    case _KEYWORD_LEFTBUTTON_: return !_sLeftButton.IsEmpty();
    case _KEYWORD_RIGHTBUTTON_: return !_sRightButton.IsEmpty();
    case _KEYWORD_SLIDER_: return !_sSlider.IsEmpty();
    case _KEYWORD_TRACK_: return !_sTrack.IsEmpty();
    default: return false;
    }
}

void CScrollbarType::CopyKey(std::uint32_t iKey, const CScrollbarType& from)
{
    switch (iKey)
    {
    case _KEYWORD_HORIZONTAL_: _iHorizontal = from._iHorizontal; break;
    case _KEYWORD_STARTVALUE_: _fStartValue = from._fStartValue; break;
    case _KEYWORD_STEPSIZE_: _fStepSize = from._fStepSize; break;
    case _KEYWORD_MINVALUE_: _fMinValue = from._fMinValue; break;
    case _KEYWORD_MAXVALUE_: _fMaxValue = from._fMaxValue; break;
    case _KEYWORD_BORDERSIZE_: _BorderSize = from._BorderSize; break;
    case _KEYWORD_SIZE_: _Size = from._Size; break;
    case _KEYWORD_PRIORITY_: _fPriority = from._fPriority; break;
    case _KEYWORD_POSITION_: _Position = from._Position; break;
    case _KEYWORD_LEFTBUTTON_: _sLeftButton = from._sLeftButton; break;
    case _KEYWORD_RIGHTBUTTON_: _sRightButton = from._sRightButton; break;
    case _KEYWORD_SLIDER_: _sSlider = from._sSlider; break;
    case _KEYWORD_TRACK_: _sTrack = from._sTrack; break;
    default: break;
    }
}

void CScrollbarType::Resolve(const CGuiTypeMap& registry)
{
    ResolveAll(_Parts);
    // The walk is needed only while some key is unset and there is a parent to ask; the nested
    // parts are resolved in either case.
    if (!AreKeysSet(*this, INHERITABLE_KEYS) && !_sParent.IsEmpty())
        WalkParents<CScrollbarType>(registry, _sParent, [this](const CScrollbarType& from) { return CopyUnsetKeys(*this, from, INHERITABLE_KEYS); });
}

CString CScrollbarType::GetParent() const
{
    return _sParent;
}

CButtonType* CScrollbarType::FindPartType(const CString& sName) const
{
    CGuiType* pType = _Parts.Find(sName);
    // A part name copied from the parent may refer to a button type nested in the parent's own
    // block, so that is searched next. The search goes one level up, to the direct parent, and the
    // type's own parts win over the parent's.
    if (pType == nullptr && GetManager() != nullptr)
    {
        if (const CScrollbarType* pParent = dynamic_cast<const CScrollbarType*>(GetManager()->FindType(_sParent)))
            pType = pParent->_Parts.Find(sName);
    }
    // A type of that name which is not a button type gives null too.
    return dynamic_cast<CButtonType*>(pType);
}

CButtonType* CScrollbarType::FindPartOrLog(const CString& sName) const
{
    CButtonType* pType = FindPartType(sName);
    if (pType == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Scroll bar \"" << GetName() << "\": no button type \"" << sName << "\" for a part; it has none."
            << std::endl;
    // Null is passed on after logging, so one missing part costs the bar that part and not the
    // whole widget.
    return pType;
}

CScrollBar* CScrollbarType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager)
{
    // Maximum, minimum, start and step are all floats in a row, so the compiler would not notice
    // two of them swapped. The bar is not registered here; the caller does that, as the scroll bar
    // group does with AddObject.
    return new CScrollBar(this, pGraphics, pManager, _sSlider, _sTrack, _sRightButton, _sLeftButton, _Position, _Size,
                          _BorderSize, _fMaxValue, _fMinValue, _fStartValue, _fStepSize, _sParent, _iHorizontal != 0,
                          _bLockable, _bDrag);
}

// The common path of the three part makers: make runs only when the button type was found, and its
// result is registered before it is returned. The manager must not be null. As the template's body
// stands in this source file, it can be used only from here.
template <typename TPart, typename FMake>
TPart* CScrollbarType::MakePart(const CString& sName, CGuiManager* pManager, FMake make) const
{
    CButtonType* pType = FindPartOrLog(sName);
    if (pType == nullptr)
        return nullptr;
    TPart* pPart = make(*pType);
    pManager->AddObject(pPart);
    return pPart;
}

CButton* CScrollbarType::CreateSlider(const CString& sName, CGraphics* pGraphics, CGuiManager* pManager,
                                      CGraphicsObject* pParent) const
{
    return MakePart<CButton>(sName, pManager,
                             [&](CButtonType& type) { return type.CreateButton(pGraphics, pManager, pParent); });
}

CMultiSpriteButton* CScrollbarType::CreateArrow(const CString& sName, CGraphics* pGraphics, CGuiManager* pManager,
                                                CGraphicsObject* pParent) const
{
    // Arrows also take the screen size, which the slider and the track do without. The lambda may
    // hold it by reference because MakePart calls it before this method returns.
    const CIntPair screen = pManager->GetScreenSize();
    return MakePart<CMultiSpriteButton>(sName, pManager, [&](CButtonType& type) {
        return type.CreateMultiSpriteButton(pGraphics, pManager, pParent, screen.x, screen.y);
    });
}

CPlainButton* CScrollbarType::CreateTrack(const CString& sName, CGraphics* pGraphics, CGuiManager* pManager,
                                          CGraphicsObject* pParent) const
{
    return MakePart<CPlainButton>(sName, pManager,
                                  [&](CButtonType& type) { return type.CreatePlainButton(pGraphics, pManager, pParent); });
}
