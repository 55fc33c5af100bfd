/*
 * Converts float colour components to packed integers and to script text, and reads the script
 * text back. Integers come from Scale alone, so ToARGB, Pack and Write truncate alike: 0.5 gives
 * 127 in eight bits. Code that changes a component must finish with UpdateWhite, because IsWhite
 * returns the stored flag without a check. Write and Read form a pair: Write leaves out an alpha
 * of exactly 1, and Read puts 1 back when it finds none.
 */
#include "render/color.h"

#include "foundation/lexer.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    // Truncation toward zero, then the low bits; a component far out of range must not
    // reach an undefined conversion.
    std::uint32_t Scale(float fValue, double fScale)
    {
        const double fScaled = static_cast<double>(fValue) * fScale;
        // The comparisons are negated so that NaN, which fails both, also gives 0.
        if (!(fScaled > -2147483648.0) || !(fScaled < 2147483648.0))
            return 0;
        // The signed step makes a negative value wrap: -1 x 255 becomes 0xFFFFFF01, whose low byte
        // is 1.
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(fScaled));
    }

    std::uint32_t Truncate255(float fValue)
    {
        return Scale(fValue, 255.0);
    }
}

CColor::CColor() : _fRed(1.0f), _fGreen(1.0f), _fBlue(1.0f), _fAlpha(1.0f), _bWhite(true) {}

CColor::CColor(float fRed, float fGreen, float fBlue, float fAlpha)
    : _fRed(fRed), _fGreen(fGreen), _fBlue(fBlue), _fAlpha(fAlpha), _bWhite(false)
{
    UpdateWhite();
}

// The pointer must reach four floats, in the order GetFloats writes them.
CColor::CColor(const float* pComponents) : CColor(pComponents[0], pComponents[1], pComponents[2], pComponents[3]) {}

CColor::~CColor() = default;

void CColor::UpdateWhite()
{
    // The margin lets values a rounding error below 1 count as white, while 254 / 255 (about
    // 0.996) does not.
    _bWhite = _fRed > 0.999f && _fGreen > 0.999f && _fBlue > 0.999f && _fAlpha > 0.999f;
}

void CColor::Set(float fRed, float fGreen, float fBlue, float fAlpha)
{
    _fRed = fRed;
    _fGreen = fGreen;
    _fBlue = fBlue;
    _fAlpha = fAlpha;
    UpdateWhite();
}

void CColor::SetAlpha(float fAlpha)
{
    _fAlpha = fAlpha;
    UpdateWhite();
}

float* CColor::GetFloats(float* pOut) const
{
    pOut[0] = _fRed;
    pOut[1] = _fGreen;
    pOut[2] = _fBlue;
    pOut[3] = _fAlpha;
    return pOut;
}

std::uint32_t CColor::ToARGB() const
{
    return ((Truncate255(_fAlpha) & 0xFF) << 24) | ((Truncate255(_fRed) & 0xFF) << 16) | ((Truncate255(_fGreen) & 0xFF) << 8)
         | (Truncate255(_fBlue) & 0xFF);
}

std::uint32_t CColor::Pack(std::uint32_t iBlueBits, std::uint32_t iGreenBits, std::uint32_t iRedBits, std::uint32_t iAlphaBits) const
{
    const auto Channel = [](float fValue, std::uint32_t iBits) -> std::uint32_t {
        if (iBits == 0 || iBits > 31)
            return iBits == 32 ? Scale(fValue, 4294967295.0) : 0;
        return Scale(fValue, static_cast<double>((1u << iBits) - 1u));
    };
    const auto Shift = [](std::uint32_t iValue, std::uint32_t iBits) -> std::uint32_t {
        return iBits < 32 ? iValue << iBits : 0;
    };
    // Each channel starts above the widths of the ones before it. Widths 5, 6, 5, 0 put green at
    // bit 5 and red at bit 11, so white gives 31 + 2016 + 63488 = 65535.
    return Channel(_fBlue, iBlueBits) + Shift(Channel(_fGreen, iGreenBits), iBlueBits)
         + Shift(Channel(_fRed, iRedBits), iBlueBits + iGreenBits)
         + Shift(Channel(_fAlpha, iAlphaBits), iBlueBits + iGreenBits + iRedBits);
}

CColor CColor::Scaled(float fFactor) const
{
    if (fFactor == 1.0f)
        return *this;
    CColor result(*this);
    // Brightening divides the distance to white, so a component in range stays in range: 0.5 with
    // factor 2 gives 0.75.
    if (fFactor > 1.0f)
    {
        result._fRed = 1.0f - (1.0f - _fRed) / fFactor;
        result._fGreen = 1.0f - (1.0f - _fGreen) / fFactor;
        result._fBlue = 1.0f - (1.0f - _fBlue) / fFactor;
    }
    else
    {
        result._fRed = _fRed * fFactor;
        result._fGreen = _fGreen * fFactor;
        result._fBlue = _fBlue * fFactor;
    }
    result.UpdateWhite();
    return result;
}

void CColor::Write(CPersistentWriter& writer) const
{
    const CToken space(_TOKEN_SPACE_, " ");
    writer.WriteToken(space);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    writer.WriteToken(space);
    const float aComponents[3] = {_fRed, _fGreen, _fBlue};
    for (float fComponent : aComponents)
    {
        writer.WriteToken(CToken(static_cast<std::int32_t>(Truncate255(fComponent))));
        writer.WriteToken(space);
    }
    if (_fAlpha != 1.0f)
    {
        writer.WriteToken(CToken(static_cast<std::int32_t>(Truncate255(_fAlpha))));
        writer.WriteToken(space);
    }
    writer.WriteToken(space);
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}

void CColor::Read(CPersistentReader& reader)
{
    CLexer& lexer = reader.GetLexer();
    // A component above 1 is on the 0..255 scale.
    const auto Component = [&](float& fTarget) {
        const CToken& token = lexer.GetToken();
        // A missing component: the brace closes the value and must stay.
        if (token.Is(_TOKEN_CLOSE_BRACE_) || lexer.GetToken().Is(_TOKEN_END_))
        {
            // Returning before NextToken leaves the component at its old value and the brace in
            // place for the checks at the end of Read.
            reader.ReportMalformed();
            return;
        }
        if (!token.Is(_TOKEN_NUMBER_) && !token.Is(_TOKEN_FLOAT_))
            reader.ReportMalformed();
        float fValue = 0.0f;
        // 127 becomes about 0.498, while 1 stays 1.0. A token without a readable number leaves the
        // component as it was, but is still consumed below.
        if (token.GetFloat(fValue) && !token.GetText().IsEmpty())
            fTarget = fValue > 1.0f ? fValue * (1.0f / 255.0f) : fValue;
        reader.NextToken();
    };
    if (!lexer.GetToken().Is(_TOKEN_OPEN_BRACE_))
        reader.ReportMalformed();
    reader.NextToken();
    Component(_fRed);
    Component(_fGreen);
    Component(_fBlue);
    _fAlpha = 1.0f;
    if (!lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_))
        Component(_fAlpha);
    UpdateWhite();
    if (!lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_))
        reader.ReportMalformed();
}
