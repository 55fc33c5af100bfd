// CColor: a colour of red, green, blue and alpha as floats from 0 to 1, with a white flag
// that drawing code reads to skip a tint. The flag is true exactly when all four
// components are above 0.999, and every change recomputes it. Conversions truncate and
// never clamp: out-of-range components wrap (ToARGB) or spill into the next field (Pack).
// Inline script form: "{ r g b }" or "{ r g b a }", components above 1 taken as 0..255.
#pragma once

#include <cstdint>

#include "foundation/persistent.h"

class CColor : public CPersistent
{
public:
    // Opaque white.
    CColor();
    CColor(float fRed, float fGreen, float fBlue, float fAlpha);
    explicit CColor(const float* pComponents);
    CColor(const CColor& other) = default;
    CColor& operator=(const CColor& other) = default;
    ~CColor() override;

    void Set(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetAlpha(float fAlpha);
    float GetRed() const;
    float GetGreen() const;
    float GetBlue() const;
    float GetAlpha() const;
    bool IsWhite() const;
    // Red, green, blue, alpha into the array; returns it.
    float* GetFloats(float* pOut) const;
    // Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
    std::uint32_t ToARGB() const;
    // Channels of the given widths, blue lowest.
    std::uint32_t Pack(std::uint32_t iBlueBits, std::uint32_t iGreenBits, std::uint32_t iRedBits, std::uint32_t iAlphaBits) const;
    // Toward white by a factor above 1, toward black below 1; alpha stays.
    CColor Scaled(float fFactor) const;

    // The inline value " { r g b [a] }" and a line end.
    void Write(CPersistentWriter& writer) const override;
    // From the value's opening brace to its closing brace, which stays the current token.
    void Read(CPersistentReader& reader) override;

private:
    void UpdateWhite();

    float _fRed;
    float _fGreen;
    float _fBlue;
    float _fAlpha;      // 0 transparent, 1 opaque
    bool _bWhite;       // all four above 0.999
};

inline float CColor::GetRed() const { return _fRed; }
inline float CColor::GetGreen() const { return _fGreen; }
inline float CColor::GetBlue() const { return _fBlue; }
inline float CColor::GetAlpha() const { return _fAlpha; }
inline bool CColor::IsWhite() const { return _bWhite; }
