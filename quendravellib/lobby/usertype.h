// The one table of account type texts and the rights they give. The account table's type
// column holds a text; every request that needs a right asks this table, so one account has
// the same rights in the login answer, in the user lists and look-ups, in a ban and in an
// owner change. Both spellings of the administrator type count as administrator.
#pragma once

#include "foundation/string.h"

#include <cstdint>

enum EUserType : std::int32_t
{
    _USER_TYPE_NORMAL_ = 0,
    _USER_TYPE_HOLLRIM_ = 1,
    _USER_TYPE_ADMINISTRATOR_ = 2
};

// "admin" and "administrator" 2, "hollrim" 1, any other text 0; letter case counts.
EUserType UserTypeFromText(const CString& sText);
// The text the account tool stores for a type: "normal", "hollrim", "administrator".
CString UserTypeText(EUserType eType);
// Types 1 and 2 may see every account and ban: the lobby's staff.
bool IsStaffType(std::int32_t iType);
