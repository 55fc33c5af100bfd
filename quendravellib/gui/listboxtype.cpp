/*
 * Reads a list box's description key by key, completes it from its ancestors and builds the widget
 * from it. HandleToken stores the keys it knows in members and leaves the others to the base type.
 * Resolve then fills the gaps, with IsKeySet telling which inheritable values are missing and
 * CopyKey taking them over. CreateWidget passes the type itself to the new list box, which keeps a
 * pointer to it without owning it.
 */
#include "gui/listboxtype.h"

#include "gui/listbox.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

namespace
{
    // A key added here also needs a case in IsKeySet and in CopyKey: their default branches report
    // it as unset and copy nothing.
    const std::uint32_t INHERITABLE_KEYS[] = {_KEYWORD_SIZE_, _KEYWORD_POSITION_,   _KEYWORD_BACKGROUND_,
                                              _KEYWORD_STEP_, _KEYWORD_BORDERSIZE_, _KEYWORD_ORIENTATION_};

    // A zero in either coordinate makes the whole pair unset: (0, 40) is as open to inheritance as
    // (0, 0), while (5, 40) is kept.
    bool IsPairSet(const CPoint16& pair) { return pair.x != 0 && pair.y != 0; }
}

CListBoxType::CListBoxType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _fPriority(0.0f), _bHorizontal(false), _iStep(1), _bAlwaysTransparent(false)
{
}

CListBoxType::~CListBoxType()
{
    _Children.DeleteAll();
}

void CListBoxType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_: reader.ReadObject(_Size); break;
    case _KEYWORD_POSITION_: reader.ReadObject(_Position); break;
    case _KEYWORD_BORDERSIZE_: reader.ReadObject(_BorderSize); break;
    case _KEYWORD_PARENT_: reader.ReadString(_sParent); break;
    case _KEYWORD_SCROLLBARTYPE_: reader.ReadString(_sScrollbarType); break;
    case _KEYWORD_PRIORITY_: reader.ReadFloat(_fPriority); break;
    case _KEYWORD_HORIZONTAL_: reader.ReadBool(_bHorizontal); break;
    case _KEYWORD_BACKGROUND_: reader.ReadString(_sBackground); break;
    case _KEYWORD_DROPDOWN_: reader.ReadString(_sDropDown); break;
    case _KEYWORD_HEADING_: reader.ReadString(_sHeading); break;
    // Both keys write _iStep, so the one read later wins.
    case _KEYWORD_STEP_:
    case _KEYWORD_SPACING_: reader.ReadInt(_iStep); break;
    case _KEYWORD_ORIENTATION_: reader.ReadString(_sOrientation); break;
    case _KEYWORD_MEMBERNAME_: reader.ReadString(_sMemberName); break;
    case _KEYWORD_OFFSET_: ReadPair16(reader, _Offset); break;
    case _KEYWORD_ALLWAYSTRANSPARENT_: reader.ReadBool(_bAlwaysTransparent); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

bool CListBoxType::IsKeySet(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_: return IsPairSet(_Size);
    case _KEYWORD_POSITION_: return IsPairSet(_Position);
    case _KEYWORD_BORDERSIZE_: return IsPairSet(_BorderSize);
    case _KEYWORD_PRIORITY_: return _fPriority != 0.0f;
    case _KEYWORD_PARENT_: return !_sParent.IsEmpty();
    case _KEYWORD_BACKGROUND_: return !_sBackground.IsEmpty();
    case _KEYWORD_DROPDOWN_: return !_sDropDown.IsEmpty();
    case _KEYWORD_HEADING_: return !_sHeading.IsEmpty();
    case _KEYWORD_ORIENTATION_: return true;
    default: return false;
    }
}

void CListBoxType::CopyKey(std::uint32_t iKey, const CListBoxType& from)
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_: _Size = from._Size; break;
    case _KEYWORD_POSITION_: _Position = from._Position; break;
    case _KEYWORD_BACKGROUND_: _sBackground = from._sBackground; break;
    case _KEYWORD_STEP_: _iStep = from._iStep; break;
    case _KEYWORD_BORDERSIZE_: _BorderSize = from._BorderSize; break;
    case _KEYWORD_ORIENTATION_: _sOrientation = from._sOrientation; break;
    default: break;
    }
}

void CListBoxType::Resolve(const CGuiTypeMap& registry)
{
    ResolveAll(_Children);
    if (!AreKeysSet(*this, INHERITABLE_KEYS) && !_sParent.IsEmpty())
    {
        // A pair or background counts as set once a usable value is copied, so later ancestors
        // leave it alone. With the size unset here, (0, 0) in the parent and (200, 90) in the
        // grandparent, it ends as (200, 90).
        WalkParents<CListBoxType>(registry, _sParent,
                                  [this](const CListBoxType& from) { return CopyUnsetKeys(*this, from, INHERITABLE_KEYS); });
    }
}

CString CListBoxType::GetParent() const
{
    return _sParent;
}

CListBox* CListBoxType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager)
{
    return new CListBox(this, pGraphics, pManager);
}
