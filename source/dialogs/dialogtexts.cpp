/*
 * Looks up texts by key, formats them in the settings' language and fits a dialog's window to
 * them; SetCaptions and Grow do nothing for a dialog without a window.
 */
#include "dialogs/dialogtexts.h"

#include "database/countrytag.h"
#include "dialogs/dialog.h"
#include "foundation/textrequest.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/textbox.h"
#include "shell/qevsettings.h"

namespace dialogtexts
{
CText Text(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(CString(pKey)); }

CString Format(const CText& text) { return text.GetString(GetQevSettings().GetLanguage()); }

CString Localised(const char* pKey) { return Format(Text(pKey)); }

CString CountryName(const CCountryTag& country) { return country.GetName(); }

void SetCaptions(CDialog& dialog, const char* pAgreeKey, const char* pDeclineKey)
{
    CDialogWindow* pWindow = dialog.GetWindow();
    if (pWindow == nullptr)
        return;
    pWindow->SetAgreeText(Localised(pAgreeKey));
    pWindow->SetDeclineText(Localised(pDeclineKey));
}

// Call it once, after the title and description are set: it measures the boxes as they are now and
// adds to the window's current size.
std::int32_t Grow(CDialog& dialog, std::int32_t iThreshold)
{
    CDialogWindow* pWindow = dialog.GetWindow();
    if (pWindow == nullptr)
        return 0;
    std::int32_t iSum = 0;
    for (const char* pName : {"Title", "Description"})
        if (CTextBox* pBox = pWindow->FindTextBox(CString(pName)))
            iSum += static_cast<std::int16_t>(pBox->GetTextSize().y);
    if (iSum <= iThreshold)
        return 0;
    // With a threshold of 400, heights of 60 and 390 give 450 and a growth of 280, while a sum of
    // exactly 400 gives 0. A threshold below 170 could make the growth negative.
    const auto iExtra = static_cast<std::int16_t>(iSum - GROWTH_ALLOWANCE);
    const CPoint16 size = pWindow->GetWindowSize();
    pWindow->SetWindowSize(static_cast<std::int16_t>(size.x),
                           static_cast<std::int16_t>(static_cast<std::int16_t>(size.y) + iExtra));
    for (const char* pName : {"AgreeButton", "DeclineButton"})
        if (CEngineButton* pButton = pWindow->FindButton(CString(pName)))
        {
            const CPoint16 position = pButton->GetPosition();
            pButton->SetPosition(CPoint16(position.x, static_cast<std::uint16_t>(position.y + iExtra)));
        }
    return iExtra;
}
}
