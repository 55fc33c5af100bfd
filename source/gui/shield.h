// CShield: a country's shield in a window: an icon of an icon type whose sprite shows the
// flag of one country (a masked shield sprite, which takes the country's index as its owner).
// SetCountry gives it the country; a sprite of any other kind keeps its own look. The
// dialogs' "LeftShield" and "RightShield" are shields. Made from the icon type as its icons
// are (CIconType::CreateWidgetAs); the caller registers it with the GUI manager, which
// deletes it. Main thread only.
#pragma once

#include <cstdint>

#include "gui/icon.h"

class CCountryTag;

class CShield : public CIcon
{
public:
    using CIcon::CIcon;

    // The flag of the country (its database index) from now on.
    void SetCountry(const CCountryTag& country);
    // The index last given; 0 before.
    std::int32_t GetCountryIndex() const { return _iCountryIndex; }

protected:
    ~CShield() override;

private:
    std::int32_t _iCountryIndex = 0;
};
