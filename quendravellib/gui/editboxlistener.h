// CEditBoxListener: what the owner of an edit control is told: the text changed (after
// every insertion and every backspace), or Return was pressed. A listener leaves the
// control's list before it is destroyed.
#pragma once

class CEditBox;

class CEditBoxListener
{
public:
    virtual ~CEditBoxListener();
    virtual void OnTextChanged(CEditBox& source);
    virtual void OnEnter(CEditBox& source);
};
