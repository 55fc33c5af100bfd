// CListBoxType: the `listBoxType` element type, a scrolling list: its background, position,
// size, border, the scroll bar type it uses, priority, direction, drop-down and heading
// names, the row step (`step` and `spacing` set the same value), the orientation (kept as
// its keyword), the member name, an offset and whether it is always transparent.
//
// Resolve inherits size, position, background, step, border and orientation along the
// `parent` chain. Orientation always counts as set and step never does, so step comes from
// every ancestor in turn and the last one reached gives it; the walk ends at the chain's end.
#pragma once

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "gui/guitype.h"
#include "gui/guitypemap.h"

#include <cstdint>

class CListBox;

class CListBoxType : public CGuiType
{
public:
    CListBoxType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CListBoxType() override;
    CListBoxType(const CListBoxType&) = delete;
    CListBoxType& operator=(const CListBoxType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;
    // The list box of the type, not registered.
    CListBox* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager);

    // Whether an inheritable key counts as set, and its value copied from another type.
    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const CListBoxType& from);

    const CPoint16& GetSize() const { return _Size; }
    const CPoint16& GetPosition() const { return _Position; }
    const CPoint16& GetBorderSize() const { return _BorderSize; }
    const CString& GetScrollbarType() const { return _sScrollbarType; }
    float GetPriority() const { return _fPriority; }
    bool IsHorizontal() const { return _bHorizontal; }
    const CString& GetBackground() const { return _sBackground; }
    const CString& GetDropDown() const { return _sDropDown; }
    const CString& GetHeading() const { return _sHeading; }
    std::int32_t GetStep() const { return _iStep; }
    // The orientation value of the keyword.
    std::int32_t GetOrientation() const { return ReadOrientation(_sOrientation); }
    const CString& GetMemberName() const { return _sMemberName; }
    const CIntPair& GetOffset() const { return _Offset; }
    // True unless `allwaystransparent`.
    bool IsOpaque() const { return !_bAlwaysTransparent; }

private:
    CPoint16 _Size;
    CPoint16 _Position;
    CPoint16 _BorderSize;
    CString _sParent;
    CString _sScrollbarType;
    float _fPriority;               // 0 unless read
    bool _bHorizontal;
    CString _sBackground;
    CString _sDropDown;
    CString _sHeading;
    std::int32_t _iStep;            // 1 unless read; keys step and spacing
    CString _sOrientation;          // as read
    CString _sMemberName;
    CIntPair _Offset;               // the widget takes it as 16-bit
    bool _bAlwaysTransparent;
    CGuiTypeMap _Children;          // no key fills it
};
