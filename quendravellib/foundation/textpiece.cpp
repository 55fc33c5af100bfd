/*
 * Supplies the default answers for pieces without a form or arguments.
 */
#include "foundation/textpiece.h"

CTextPiece::~CTextPiece() = default;

CTextForm CTextPiece::GetForm() const
{
    return CTextForm();
}

std::vector<CString> CTextPiece::GetArgumentNames() const
{
    return std::vector<CString>();
}
