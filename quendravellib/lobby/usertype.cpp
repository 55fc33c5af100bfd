/*
 * Turns account type texts into EUserType numbers and back, where "admin" reads as 2 but is
 * written back as "administrator".
 */
#include "lobby/usertype.h"

EUserType UserTypeFromText(const CString& sText)
{
    if (sText == "administrator" || sText == "admin")
        return _USER_TYPE_ADMINISTRATOR_;
    if (sText == "hollrim")
        return _USER_TYPE_HOLLRIM_;
    return _USER_TYPE_NORMAL_;
}

CString UserTypeText(EUserType eType)
{
    switch (eType)
    {
    case _USER_TYPE_ADMINISTRATOR_:
        return "administrator";
    case _USER_TYPE_HOLLRIM_:
        return "hollrim";
    default:
        return "normal";
    }
}

// Takes a plain number, so a value outside the enum is simply not staff.
bool IsStaffType(std::int32_t iType)
{
    return iType == _USER_TYPE_HOLLRIM_ || iType == _USER_TYPE_ADMINISTRATOR_;
}
