// CDropDownMenuType: the `dropDownMenuType` element type: the names of a drop-down's parts
// (its drop-down and heading), its position, priority and orientation. Background,
// position and size are inherited along the `parent` chain (a string counts as set when
// not empty, a pair when both halves are non-zero); no key sets background or size, so
// only a parent's defaults reach them. No widget is made from it: it is read and resolved.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "gui/guitype.h"
#include "gui/guitypemap.h"

class CDropDownMenuType : public CGuiType
{
public:
    CDropDownMenuType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CDropDownMenuType() override;
    CDropDownMenuType(const CDropDownMenuType&) = delete;
    CDropDownMenuType& operator=(const CDropDownMenuType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const CDropDownMenuType& from);

    const CString& GetBackground() const { return _sBackground; }
    const CString& GetDropDown() const { return _sDropDown; }
    const CString& GetHeading() const { return _sHeading; }
    const CPoint16& GetPosition() const { return _Position; }
    const CPoint16& GetSize() const { return _Size; }
    float GetPriority() const { return _fPriority; }
    // Set by Resolve from the keyword.
    std::int32_t GetOrientation() const { return _iOrientation; }

private:
    CString _sParent;
    CString _sBackground;       // inheritable only
    CString _sDropDown;
    CString _sHeading;
    CPoint16 _Position;
    CPoint16 _Size;             // inheritable only
    float _fPriority;
    CGuiTypeMap _Nested;        // no key fills it
    CString _sOrientation;      // "UPPER_LEFT" unless read
    std::int32_t _iOrientation;
};
