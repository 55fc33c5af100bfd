// The panels' edit boxes hold at most a number of bytes: what is typed or pasted past it is
// cut off again at once.
#pragma once

#include <cstddef>

#include "gui/editboxlistener.h"

// True when the text was longer and has been cut (the box then tells its listeners again).
bool CutToLength(CEditBox& box, std::size_t iMaxLength);

class CBoundedEditListener : public CEditBoxListener
{
public:
    explicit CBoundedEditListener(std::size_t iMaxLength) : _iMaxLength(iMaxLength) {}
    void OnTextChanged(CEditBox& source) override { CutToLength(source, _iMaxLength); }

private:
    std::size_t _iMaxLength;
};
