// CGuiClickable: the widget that reports to listeners: buttons and their variants, icons and
// shields. Its listener list (the event source, its second base) is where window code adds
// its handler objects. The state and the operations after the element's are the derived
// widgets' to give meaning to; the defaults here do nothing.
#pragma once

#include <cstdint>

#include "gui/guielement.h"
#include "gui/guieventsource.h"

class CGuiClickable : public CGuiElement, public CGuiEventSource
{
public:
    virtual std::uint32_t GetState() const = 0;
    virtual void SetState(std::uint32_t iState) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Set3dPosition(float fX, float fY, float fZ) = 0;
    virtual void SetPosition(const CPoint16& position) = 0;
    virtual void SetText(const CString& sText, const CString& sFont) = 0;
    // The caption's font; empty for none.
    virtual CString GetFont() const = 0;
    virtual void ReservedArgumentHook(std::int32_t iValue);
    // Replaces the display object by one of the sprite type.
    virtual void SetSprite(const CString& sSpriteType);
    // The caption; one shared empty text here.
    virtual const CString& GetText() const;
    // The sprite's size; (0, 0) here.
    virtual void GetSize(CPoint16& size) const;
    virtual void ReservedLastHook(std::int32_t iValue);

    using CGuiElement::GetSize;

protected:
    CGuiClickable(CGuiType* pType, CGuiManager* pManager);
    ~CGuiClickable() override;
};
