// CScrollbarType: the `scrollbarType` element type: the button types of its parts (slider,
// track, the two arrow buttons) by name, position, size, border, the value range, priority,
// whether it lies horizontally, and whether the slider locks or drags (it drags unless told
// otherwise). Its nested `guiButtonType` blocks live in its own registry, so a part's name
// is looked up there first and then among the parts of the parent type.
//
// Resolve resolves the parts against the own registry, then inherits from the `parent`
// chain every key that is still unset (a number 0, a pair with a zero half, an empty
// string); `horizontal` is never inherited.
#pragma once

#include "foundation/point16.h"
#include "gui/guitype.h"
#include "gui/guitypemap.h"

#include <cstdint>

class CButton;
class CButtonType;
class CGraphicsObject;
class CMultiSpriteButton;
class CPlainButton;
class CScrollBar;

class CScrollbarType : public CGuiType
{
public:
    CScrollbarType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CScrollbarType() override;
    CScrollbarType(const CScrollbarType&) = delete;
    CScrollbarType& operator=(const CScrollbarType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    // The part type of a name: the own parts, then the parts of the scroll bar type the
    // parent names (in the manager's registry); null when neither has a button type of it.
    CButtonType* FindPartType(const CString& sName) const;
    CGuiType* GetNestedType(const CString& sName) const { return _Parts.Find(sName); }

    // The bar of the type, not registered; its parts are.
    CScrollBar* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager);
    // A part by its type name under the parent, registered with the manager: the slider a
    // plain button, an arrow a multi-sprite button, the track the plain button variant. A
    // name found nowhere is logged and gives null.
    CButton* CreateSlider(const CString& sName, CGraphics* pGraphics, CGuiManager* pManager,
                          CGraphicsObject* pParent) const;
    CMultiSpriteButton* CreateArrow(const CString& sName, CGraphics* pGraphics, CGuiManager* pManager,
                                    CGraphicsObject* pParent) const;
    CPlainButton* CreateTrack(const CString& sName, CGraphics* pGraphics, CGuiManager* pManager,
                              CGraphicsObject* pParent) const;

    const CString& GetSlider() const { return _sSlider; }
    const CString& GetTrack() const { return _sTrack; }
    const CString& GetRightButton() const { return _sRightButton; }
    const CString& GetLeftButton() const { return _sLeftButton; }
    const CPoint16& GetPosition() const { return _Position; }
    const CPoint16& GetSize() const { return _Size; }
    const CPoint16& GetBorderSize() const { return _BorderSize; }
    float GetMaxValue() const { return _fMaxValue; }
    float GetMinValue() const { return _fMinValue; }
    float GetStepSize() const { return _fStepSize; }
    float GetStartValue() const { return _fStartValue; }
    float GetPriority() const { return _fPriority; }
    std::uint16_t GetHorizontal() const { return _iHorizontal; }
    bool IsLockable() const { return _bLockable; }
    bool IsDraggable() const { return _bDrag; }

    // Whether an inheritable key counts as set, and its value copied from another type.
    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const CScrollbarType& from);

private:
    // The part type of a name, or null and one logged line.
    CButtonType* FindPartOrLog(const CString& sName) const;
    // A part made from its type and registered; null for a name found nowhere.
    template <typename TPart, typename FMake>
    TPart* MakePart(const CString& sName, CGuiManager* pManager, FMake make) const;

    CString _sSlider;
    CString _sTrack;
    CString _sRightButton;
    CString _sLeftButton;
    CString _sParent;
    CPoint16 _Position;
    CPoint16 _Size;
    CPoint16 _BorderSize;
    float _fMaxValue;
    float _fMinValue;
    float _fStepSize;
    float _fStartValue;
    float _fPriority;
    CGuiTypeMap _Parts;             // owned nested button types
    std::uint16_t _iHorizontal;     // 0 vertical
    bool _bLockable;
    bool _bDrag;                    // true unless read
};
