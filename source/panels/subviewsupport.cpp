/*
 * Gives the province panel's sub-views their common helpers: texts and numbers, the way from a
 * panel to its player, GUI manager and session, and the rows of buildable units. The lookups pass
 * a null panel or host on as null or a default tag, so callers test only the end result. For unit
 * rows, MakeEntries creates the windows, PostClickedUnit turns a banner click into a command, and
 * ReleaseEntries detaches the delegate before it dies. No state is kept here between calls.
 */
#include "panels/subviewsupport.h"

#include <cstdio>

#include "command/buildunitcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/textrequest.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/positiontype.h"
#include "panels/panellookup.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "province/province.h"
#include "session/command.h"
#include "session/session.h"
#include "shell/qevsettings.h"

namespace SubViewSupport
{
    CText Text(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(CString(pKey)); }

    CString Localised(const char* pKey) { return Finished(Text(pKey)); }

    CString Finished(const CText& text) { return text.GetString(GetQevSettings().GetLanguage()); }

    CText Number(const CString& sNumber) { return CTextRequest(__FILE__, __LINE__).GetText(sNumber); }

    // pFormat must take exactly one double: "%.2f" with 1.5 gives "1.50". A result over 63
    // characters is cut off.
    CString Printed(const char* pFormat, double fValue)
    {
        char acText[64];
        std::snprintf(acText, sizeof(acText), pFormat, fValue);
        return CString(acText);
    }

    CString Money(float fValue) { return CString(fValue, 1) + "\xA4"; }

    CString Days(int iDays) { return CString(static_cast<float>(iDays), 0) + " " + Localised("DAYS"); }

    CCountry* CountryOf(const CCountryTag& tag)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        // Index 0 and below mean no country. With a count of 200, indices 1 to 199 pass; anything
        // else stops here and never reaches the database's GetCountry.
        if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }

    CCountryTag PlayerOf(const CProvincePanel* pPanel)
    {
        const CProvincePanelHost* pHost = pPanel != nullptr ? pPanel->GetIdler() : nullptr;
        return pHost != nullptr ? pHost->GetPlayerTag() : CCountryTag();
    }

    CCountry* PlayerCountryOf(const CProvincePanel* pPanel) { return CountryOf(PlayerOf(pPanel)); }

    CGuiManager* ManagerOf(const CProvincePanel* pPanel)
    {
        const CProvincePanelHost* pHost = pPanel != nullptr ? pPanel->GetIdler() : nullptr;
        return pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    }

    // Takes over the command in every case: it goes to the session or, without one, is deleted
    // here. Callers must not touch it afterwards.
    void Post(const CProvincePanel* pPanel, CCommand* pCommand)
    {
        CProvincePanelHost* pHost = pPanel != nullptr ? pPanel->GetIdler() : nullptr;
        CSession* pSession = pHost != nullptr ? pHost->GetSession() : nullptr;
        if (pSession == nullptr)
        {
            delete pCommand;
            return;
        }
        pSession->PostCommand(pCommand);
    }

    bool PositionOf(CGuiManager* pManager, CPanelLookup& lookup, const char* pName, CIntPair& position)
    {
        // A type of this name that is not a position type counts as missing as well.
        const auto* pType = pManager != nullptr ? dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName))) : nullptr;
        if (pType == nullptr)
        {
            lookup.LogMissing(nullptr, CString(pName));
            // position is left as it was, so a caller can preset a fallback.
            return false;
        }
        position = pType->GetPosition();
        return true;
    }

    // Creates up to iCount hidden entries in a line. start is also an output: from (10, 20) with
    // step (0, 30), three entries land at y 20, 50 and 80, and start ends at (10, 110), ready for
    // a following batch.
    std::vector<CWindow*> MakeEntries(const CProvincePanel* pPanel, CWindow* pPage, CPanelLookup& lookup,
                                      const char* pType, int iCount, int iFirstIndex, CIntPair& start,
                                      const CIntPair& step, CGuiDelegate* pDelegate)
    {
        std::vector<CWindow*> apEntries;
        CProvincePanelHost* pHost = pPanel != nullptr ? pPanel->GetIdler() : nullptr;
        CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
        if (pManager == nullptr || pManager->FindType(CString(pType)) == nullptr)
        {
            lookup.LogMissing(nullptr, CString(pType));
            return apEntries;
        }
        for (int i = 0; i < iCount; ++i)
        {
            CWindow* pEntry = pManager->CreateWindow(CString(pType), pHost->GetScene());
            // Stops at the first failure but keeps the entries already made, so callers must go by
            // the size of the result and not by iCount.
            if (pEntry == nullptr)
                break;
            apEntries.push_back(pEntry);
            // The running index keeps names apart across batches: with iFirstIndex 4 the entries
            // end in 4, 5, 6.
            if (pPage != nullptr)
                pPage->AddChildWindow(pEntry->GetTypeName() + CString(iFirstIndex + i), pEntry);
            if (CEngineButton* pBanner = lookup.Button(pEntry, "build_unit_banner"))
                pBanner->AddListener(pDelegate);
            // Positions are 16-bit, so coordinates have to stay within -32768 to 32767.
            pEntry->SetPosition(static_cast<std::int16_t>(start.x), static_cast<std::int16_t>(start.y));
            start += step;
            pEntry->Hide();
        }
        return apEntries;
    }

    // Only detaches the listeners; the windows stay. Pass the delegate that was given to
    // MakeEntries, while it still exists.
    void ReleaseEntries(const std::vector<CWindow*>& apEntries, CGuiDelegate* pDelegate)
    {
        for (CWindow* pEntry : apEntries)
            if (CEngineButton* pBanner = pEntry->FindButton(CString("build_unit_banner")))
                pBanner->RemoveListener(pDelegate);
    }

    void PostClickedUnit(const CProvincePanel* pPanel, const std::vector<CWindow*>& apEntries,
                         const std::vector<const CUnitType*>& apListed, const CProvince* pProvince)
    {
        // The click does not say which banner it came from, so the one under the mouse is taken.
        // Entry k stands for type k; with eight entries and five types only the first five are
        // tested.
        for (std::size_t k = 0; k < apEntries.size() && k < apListed.size(); ++k)
        {
            const CEngineButton* pBanner = apEntries[k]->FindButton(CString("build_unit_banner"));
            if (pBanner == nullptr || !pBanner->IsMouseOver())
                continue;
            if (apListed[k] == nullptr || pProvince == nullptr)
                return;
            // Ids are drawn only once a valid entry is found, and in separate statements because
            // the order in which call arguments are evaluated is not fixed.
            const CId idFirst = GenerateId();
            const CId idUnit = GenerateId();
            Post(pPanel, new CBuildUnitCommand(PlayerOf(pPanel), apListed[k], pProvince->GetId(), idFirst, idUnit, 0));
            return;
        }
    }
}
