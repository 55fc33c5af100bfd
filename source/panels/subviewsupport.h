// The small services the province panel's working pages share: localised texts and the
// number forms they show, the player's and an owner's country, the positions of the
// interface's position types, the entry windows a page makes once and keeps, and the
// session the orders go to. Nothing here writes game state. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/countrytag.h"
#include "foundation/intpair.h"
#include "foundation/string.h"
#include "foundation/text.h"

class CCommand;
class CCountry;
class CGuiDelegate;
class CGuiManager;
class CPanelLookup;
class CProvince;
class CProvincePanel;
class CUnitType;
class CWindow;

namespace SubViewSupport
{
    // The text of the key, its arguments still to be set.
    CText Text(const char* pKey);
    // The finished text of the key in the settings' language.
    CString Localised(const char* pKey);
    CString Finished(const CText& text);
    // A nested argument that shows the number: the text looked up under the number's form.
    CText Number(const CString& sNumber);
    // printf's form of one number, in the C locale's digits.
    CString Printed(const char* pFormat, double fValue);
    // "12.3" and the currency sign for 12.34.
    CString Money(float fValue);
    // The whole days, a blank and the text of "DAYS".
    CString Days(int iDays);

    // The country of a tag that names one of the database, else null.
    CCountry* CountryOf(const CCountryTag& tag);
    // The screen's player and his country.
    CCountryTag PlayerOf(const CProvincePanel* pPanel);
    CCountry* PlayerCountryOf(const CProvincePanel* pPanel);
    CGuiManager* ManagerOf(const CProvincePanel* pPanel);
    // The order through the panel's screen to the session, which owns it from then on;
    // without a session it is deleted.
    void Post(const CProvincePanel* pPanel, CCommand* pCommand);

    // The position of the position type, or false (logged once by the lookup) without one.
    bool PositionOf(CGuiManager* pManager, CPanelLookup& lookup, const char* pName, CIntPair& position);

    // Count windows of the type under the screen's scene, each registered in the page's
    // window under its own name and its index (from iFirstIndex), its "build_unit_banner"
    // heard by the delegate, placed from the start by the step and hidden. The start moves on
    // past the last. A type the interface lacks is logged once and makes none.
    std::vector<CWindow*> MakeEntries(const CProvincePanel* pPanel, CWindow* pPage, CPanelLookup& lookup,
                                      const char* pType, int iCount, int iFirstIndex, CIntPair& start,
                                      const CIntPair& step, CGuiDelegate* pDelegate);
    // The entries' banners stop telling the delegate.
    void ReleaseEntries(const std::vector<CWindow*>& apEntries, CGuiDelegate* pDelegate);
    // The order of the first listed entry whose banner is under the pointer: the player's
    // `buildunit` of its type in the province, the id of the regiment or ship drawn before the
    // unit's; nothing when no banner is.
    void PostClickedUnit(const CProvincePanel* pPanel, const std::vector<CWindow*>& apEntries,
                         const std::vector<const CUnitType*>& apListed, const CProvince* pProvince);
}
