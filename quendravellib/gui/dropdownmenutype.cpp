/*
 * Reads one drop-down definition token by token, then completes it against a registry of types.
 * HandleToken stores the values it knows and leaves other keys to CGuiType. Resolve belongs after
 * the reading: it fills unset inheritable values from the parent chain and turns the orientation
 * keyword into its number.
 */
#include "gui/dropdownmenutype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

namespace
{
// A key added here needs a case in both IsKeySet and CopyKey: their defaults report it as unset
// and copy nothing, so it would never be inherited.
const std::uint32_t INHERITABLE_KEYS[] = {_KEYWORD_BACKGROUND_, _KEYWORD_POSITION_, _KEYWORD_SIZE_};

// (5, 0) counts as unset, and CopyKey then replaces the whole pair, the 5 included.
bool IsPairSet(const CPoint16& pair) { return pair.x != 0 && pair.y != 0; }
}

CDropDownMenuType::CDropDownMenuType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _Position(0, 0), _Size(0, 0), _fPriority(0.0f), _sOrientation("UPPER_LEFT"),
      _iOrientation(0)
{
}

CDropDownMenuType::~CDropDownMenuType() { _Nested.DeleteAll(); }

void CDropDownMenuType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_PARENT_: reader.ReadString(_sParent); break;
    case _KEYWORD_DROPDOWN_: reader.ReadString(_sDropDown); break;
    case _KEYWORD_HEADING_: reader.ReadString(_sHeading); break;
    case _KEYWORD_POSITION_: reader.ReadObject(_Position); break;
    case _KEYWORD_PRIORITY_: reader.ReadFloat(_fPriority); break;
    case _KEYWORD_ORIENTATION_: reader.ReadString(_sOrientation); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

bool CDropDownMenuType::IsKeySet(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_BACKGROUND_: return !_sBackground.IsEmpty();
    case _KEYWORD_POSITION_: return IsPairSet(_Position);
    case _KEYWORD_SIZE_: return IsPairSet(_Size);
    default: return false;
    }
}

void CDropDownMenuType::CopyKey(std::uint32_t iKey, const CDropDownMenuType& from)
{
    switch (iKey)
    {
    case _KEYWORD_BACKGROUND_: _sBackground = from._sBackground; break;
    case _KEYWORD_POSITION_: _Position = from._Position; break;
    case _KEYWORD_SIZE_: _Size = from._Size; break;
    default: break;
    }
}

void CDropDownMenuType::Resolve(const CGuiTypeMap& registry)
{
    ResolveAll(_Nested);
    // The walk is the bounded one of every type: it stops at a cycle or a missing parent.
    if (!AreKeysSet(*this, INHERITABLE_KEYS) && !_sParent.IsEmpty())
        WalkParents<CDropDownMenuType>(registry, _sParent, [this](const CDropDownMenuType& from) {
            return CopyUnsetKeys(*this, from, INHERITABLE_KEYS);
        });
    // Outside the test above, since the keyword is the type's own and needs its number with or
    // without a parent.
    _iOrientation = ReadOrientation(_sOrientation);
}

CString CDropDownMenuType::GetParent() const { return _sParent; }
