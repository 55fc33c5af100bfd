// CProvinceMapColors: the two map colours of one province in each map mode, as the terrain
// shader shows them (the first fills the province, the second shows as stripes where it
// differs): by owner and occupier, by religion, by the empire, by trade, by the owner's
// relations with the viewing country, or the province's own colour. It only reads the game:
// the province, its owner's country and relations, the empire.
//
// Colours are packed ARGB (CColor::ToARGB truncates). A province the viewer has not
// discovered is 0x66666666 in every mode that tests discovery; one without a real owner
// (none, or "XXX") 0x99999999 in the owner and political modes. Main thread only.
#pragma once

#include <cstdint>

class CCountryTag;
class CProvince;

class CProvinceMapColors
{
public:
    enum EMode
    {
        _MODE_PROVINCE_ = 0,    // the template's own colour
        _MODE_OWNER_,           // owner and controller, no discovery test
        _MODE_POLITICAL_,
        _MODE_EMPIRE_,
        _MODE_TRADE_,
        _MODE_RELIGION_,
        _MODE_DIPLOMATIC_
    };
    static constexpr std::uint32_t _UNDISCOVERED_ = 0x66666666u;
    static constexpr std::uint32_t _NO_OWNER_ = 0x99999999u;

    struct SColors
    {
        std::uint32_t _iFirst;
        std::uint32_t _iSecond;
    };

    // The province may be null (a record without a province): both colours are the own
    // colour then. iOwnColor is the template's packed colour (alpha 0).
    static SColors Compute(EMode eMode, const CProvince* pProvince, std::uint32_t iOwnColor, const CCountryTag& viewer);
};
