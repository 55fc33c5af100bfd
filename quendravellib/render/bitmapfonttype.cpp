// The bitmap font's entry keys, its files, the glyph table, the shared colour codes and the
// colour state. Measuring is in textmeasure.cpp, drawing in textscreen.cpp, texttexture.cpp
// and textlabels.cpp.
#include "render/bitmapfonttype.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "foundation/token.h"
#include "render/graphics.h"
#include "render/texturehandler.h"

// One list for all bitmap fonts: each colour block read adds to it, and the entries outlive the
// font that brought them until ClearColorCodes.
std::vector<CColorCode> CBitmapFontType::s_ColorCodes;

CBitmapGlyphTable::CBitmapGlyphTable() : _LineHeight(0) {}

CBitmapGlyphTable::~CBitmapGlyphTable() = default;

// The table takes ownership. A second glyph for the same character destroys the first one together
// with its kerning pairs.
void CBitmapGlyphTable::SetGlyph(unsigned char c, std::unique_ptr<CBitmapGlyph> pGlyph) { _apGlyphs[c] = std::move(pGlyph); }

void CBitmapGlyphTable::Clear()
{
    for (auto& pGlyph : _apGlyphs)
        pGlyph.reset();
    _LineHeight = 0;
}

// All bits set is opaque white, and texture id -1 means that no texture is held. Without a
// graphics object the screen size stays 0 and PostRead loads nothing.
CBitmapFontType::CBitmapFontType(CGraphics* pGraphics)
    : _pGraphics(pGraphics), _ScreenWidth(0), _ScreenHeight(0), _PackedColor(0xFFFFFFFFu),
      _SavedPackedColor(0xFFFFFFFFu), _TextureId(-1), _TextureWidth(0), _TextureHeight(0)
{
    if (_pGraphics != nullptr)
    {
        const CIntPair size = _pGraphics->GetScreenSize();
        _ScreenWidth = size.x;
        _ScreenHeight = size.y;
    }
}

CBitmapFontType::~CBitmapFontType()
{
    if (_TextureId >= 0 && _pGraphics != nullptr)
        _pGraphics->GetTextureHandler().ReleaseTexture(_TextureId);
}

namespace
{
// The numbers of a colour's brace block, the brace current at entry and at return; false
// when the input ends first.
bool ReadColorNumbers(CPersistentReader& reader, float* pValues, int& iCount)
{
    CLexer& lexer = reader.GetLexer();
    iCount = 0;
    // Counts nested braces, which do not belong in a colour. Their content is passed over, so the
    // inner closing brace does not end the block: { 255 { 7 } 0 0 } yields 255, 0, 0 and one
    // report.
    int iDepth = 0;
    while (reader.NextToken() != 0)
    {
        const CToken& token = lexer.GetToken();
        if (token.Is(_TOKEN_CLOSE_BRACE_))
        {
            if (iDepth == 0)
                return true;
            --iDepth;
            continue;
        }
        if (token.Is(_TOKEN_OPEN_BRACE_))
        {
            ++iDepth;
            reader.ReportMalformed();
            continue;
        }
        float fValue = 0.0f;
        // The count check keeps the writes inside the caller's four values; a fifth number goes to
        // the report below.
        if (iDepth == 0 && iCount < 4 && (token.Is(_TOKEN_NUMBER_) || token.Is(_TOKEN_FLOAT_)) && token.GetFloat(fValue))
            pValues[iCount++] = fValue;
        else if (iDepth == 0)
            reader.ReportMalformed();
    }
    return false;
}
}

void CBitmapFontType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FONTNAME_:
        reader.ReadString(_FontName, false);
        break;
    case _KEYWORD_COLOR_:
    {
        // Read as a signed number and reinterpreted bit for bit, so -1 becomes 0xFFFFFFFF, opaque
        // white. If the read fails, the earlier colour stays.
        std::int32_t iColor = 0;
        if (reader.ReadInt(iColor))
            _PackedColor = static_cast<std::uint32_t>(iColor);
        break;
    }
    case _KEYWORD_COLORCODES_:
    {
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            break;
        }
        // code = { r g b [a] } ...: only the code's first character counts; red, green and
        // blue above 1 are on the 0..255 scale, alpha is taken as written.
        CLexer& lexer = reader.GetLexer();
        // At the top of the loop the current token is the next code or the closing brace. bAlive
        // turns false as soon as the input ends, which stops the loop in the middle of an entry
        // without storing it.
        bool bAlive = reader.NextToken() != 0;
        while (bAlive && !lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_))
        {
            const CString sCode = lexer.GetToken().GetText();
            if (!(bAlive = reader.NextToken() != 0))
                break;
            // The equals sign is optional: a code followed directly by its brace block is accepted
            // too.
            if (lexer.GetToken().Is(_TOKEN_EQUALS_) && !(bAlive = reader.NextToken() != 0))
                break;
            if (!lexer.GetToken().Is(_TOKEN_OPEN_BRACE_))
            {
                // No colour block here: this token is looked at as the next code.
                reader.ReportMalformed();
                if (lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_))
                    break;
                continue;
            }
            float afValues[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            int iCount = 0;
            if (!ReadColorNumbers(reader, afValues, iCount))
            {
                bAlive = false;
                break;
            }
            // Alpha may be left out and then stays at 1; fewer than three numbers store nothing.
            if (iCount >= 3 && !sCode.IsEmpty())
            {
                // Each channel is judged by itself: 255 128 0 becomes 1, 0.502, 0, while a 1 is
                // left as it is and means full strength even next to a 255.
                for (int i = 0; i < 3; ++i)
                    if (afValues[i] > 1.0f)
                        afValues[i] /= 255.0f;
                CColorCode entry;
                entry.code = sCode.GetAt(0);
                entry.color = CColor(afValues[0], afValues[1], afValues[2], afValues[3]);
                // Duplicates are not looked for. FindColorCode returns the first match, so a code
                // defined earlier wins over a later one.
                s_ColorCodes.push_back(entry);
            }
            else
                reader.ReportMalformed();
            bAlive = reader.NextToken() != 0;
        }
        break;
    }
    default:
        CMaterialInfo::HandleToken(reader, iKey);
        break;
    }
}

// Builds the texture and the glyph table from the font name, so it has to run after the keys have
// been handled.
void CBitmapFontType::PostRead()
{
    if (_pGraphics == nullptr)
        return;
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // Gives back the texture of an earlier read, so that reading the entry again does not leave it
    // held.
    if (_TextureId >= 0)
        textures.ReleaseTexture(_TextureId);
    _TextureId = textures.LoadTexture(CString("gfx/fonts/") + _FontName + CString(".tga"), true);
    const CIntPair size = textures.GetTextureSize(_TextureId);
    _TextureWidth = size.x;
    _TextureHeight = size.y;

    const CString sDescriptor = CString("gfx/fonts/") + _FontName + CString(".fnt");
    std::ifstream stream(CHostPath::ForReading(sDescriptor).CStr(), std::ios::binary);
    if (!stream)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Bitmap font \"" << _Name << "\": no descriptor " << sDescriptor << std::endl;
        // Glyphs of an earlier read would not fit the texture just loaded. With an empty table
        // Advance gives 0 for every character.
        _Glyphs.Clear();
        return;
    }
    std::string sBytes;
    // Asks for one byte more than allowed: a file of exactly the limit passes, and a larger one is
    // recognised by that extra byte without being read to its end.
    sBytes.resize(_MAX_DESCRIPTOR_BYTES_ + 1);
    stream.read(sBytes.data(), static_cast<std::streamsize>(sBytes.size()));
    // Cuts the buffer to what was really read; a file shorter than the request is the normal case.
    sBytes.resize(static_cast<std::size_t>(stream.gcount()));
    if (sBytes.size() > _MAX_DESCRIPTOR_BYTES_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Bitmap font \"" << _Name << "\": the descriptor " << sDescriptor << " is larger than "
            << _MAX_DESCRIPTOR_BYTES_ << " bytes and is not read" << std::endl;
        _Glyphs.Clear();
        return;
    }
    ReadDescriptor(sBytes.data(), sBytes.size(), _Glyphs);
}

namespace
{
// The descriptor's tokens one after the other; a statement is three of them.
class CDescriptorTokens
{
public:
    explicit CDescriptorTokens(CByteBuffer* pBuffer) : _lexer(new CMemoryFile(pBuffer, false, CFile::_MODE_TEXT_)) {}

    // One token; false at the end of the input.
    bool Next()
    {
        // Once the end is seen the lexer is not asked again, and every later call fails as well.
        if (_bEnded || _lexer.NextToken() == 0)
        {
            _bEnded = true;
            return false;
        }
        return true;
    }
    bool Skip(int iTokens)
    {
        for (int i = 0; i < iTokens; ++i)
            if (!Next())
                return false;
        return true;
    }
    // Key, equals sign, value: the value as a decimal.
    bool Statement(std::int32_t& iValue)
    {
        // Neither the key nor the equals sign is checked; only the position counts. For lineHeight
        // = 32 the third token is the current one afterwards and gives 32.
        if (!Skip(3))
            return false;
        iValue = Decimal(_lexer.GetToken().GetText());
        return true;
    }
    bool Statements(int iCount)
    {
        std::int32_t iIgnored = 0;
        for (int i = 0; i < iCount; ++i)
            if (!Statement(iIgnored))
                return false;
        return true;
    }
    const CString& Text() { return _lexer.GetToken().GetText(); }

    // Leading blanks, a sign, digits; what is not a number gives 0; held within 32 bits.
    static std::int32_t Decimal(const CString& sText)
    {
        const char* p = sText.CStr();
        while (*p == ' ' || *p == '\t')
            ++p;
        bool bNegative = false;
        if (*p == '-' || *p == '+')
            bNegative = *p++ == '-';
        std::int64_t iValue = 0;
        while (*p >= '0' && *p <= '9')
        {
            iValue = iValue * 10 + (*p++ - '0');
            // Parks a value that is too large just above the 32-bit maximum, so the next
            // multiplication stays far inside 64 bits however many digits follow. That value is
            // 2147483648: negated it is exactly the lowest 32-bit number, and positive it is cut
            // to 2147483647 below.
            if (iValue > 0x7FFFFFFF)
                iValue = 0x80000000LL;
        }
        if (bNegative)
            iValue = -iValue;
        if (iValue > 0x7FFFFFFF)
            iValue = 0x7FFFFFFF;
        return static_cast<std::int32_t>(iValue);
    }

private:
    CTextLexer _lexer;
    bool _bEnded = false;
};
}

// Reads the header by counting tokens, so one statement more or less there would shift all that
// follows. Only the words char and kerning are compared. If the input ends early, the glyphs and
// pairs stored so far are kept.
void CBitmapFontType::ReadDescriptor(const char* pData, std::size_t iSize, CBitmapGlyphTable& glyphs)
{
    glyphs.Clear();
    // Checked after the table is cleared, so oversized data leaves it empty, and before the size
    // is narrowed to 32 bits.
    if (iSize > _MAX_DESCRIPTOR_BYTES_)
        return;
    CByteBuffer buffer;
    buffer.Append(pData, static_cast<std::uint32_t>(iSize));
    CDescriptorTokens tokens(&buffer);
    // info, face to the first number of padding, the rest of padding, spacing's first
    // number, the rest of spacing and the common line's word.
    if (!tokens.Skip(1) || !tokens.Statements(9) || !tokens.Skip(6) || !tokens.Statements(1) || !tokens.Skip(3))
        return;
    std::int32_t iLineHeight = 0;
    if (!tokens.Statement(iLineHeight))
        return;
    glyphs.SetLineHeight(std::clamp(iLineHeight, -_MAX_METRIC_, _MAX_METRIC_));
    if (!tokens.Statements(4) || !tokens.Next())
        return;
    // Counts accepted records and not distinct characters, so a repeated character uses up the
    // limit too.
    std::int32_t iRecords = 0;
    while (tokens.Text() == CString("char"))
    {
        std::int32_t aiValues[9] = {};
        // All nine values are read before a glyph is made, so a record cut off by the end of the
        // input leaves no half-filled glyph.
        for (std::int32_t& iValue : aiValues)
            if (!tokens.Statement(iValue))
                return;
        // Records past the limit are read over and dropped.
        if (aiValues[0] >= 0 && aiValues[0] <= 255 && iRecords < _MAX_GLYPH_RECORDS_)
        {
            ++iRecords;
            // No glyph is larger than this: held here, the width sums of the layouts stay far
            // from overflowing whatever the file says.
            const auto Metric = [&](int i) { return std::clamp(aiValues[i], -_MAX_METRIC_, _MAX_METRIC_); };
            auto pGlyph = std::make_unique<CBitmapGlyph>();
            pGlyph->x = std::clamp(aiValues[1], 0, 65535);
            pGlyph->y = std::clamp(aiValues[2], 0, 65535);
            pGlyph->width = Metric(3);
            pGlyph->height = Metric(4);
            pGlyph->xOffset = Metric(5);
            pGlyph->yOffset = Metric(6);
            pGlyph->xAdvance = Metric(7);
            glyphs.SetGlyph(static_cast<unsigned char>(aiValues[0]), std::move(pGlyph));
        }
        if (!tokens.Next())
            return;
    }
    // Pairs are stored in the glyph of their first character, so the char records must come before
    // them; a pair whose first character has no glyph is dropped. The first word other than
    // kerning ends the reading.
    std::int32_t iPairs = 0;
    while (tokens.Text() == CString("kerning"))
    {
        std::int32_t iFirst = 0;
        std::int32_t iSecond = 0;
        std::int32_t iAmount = 0;
        if (!tokens.Statement(iFirst) || !tokens.Statement(iSecond) || !tokens.Statement(iAmount))
            return;
        if (iFirst >= 0 && iFirst <= 255 && iPairs < _MAX_KERNING_PAIRS_)
            if (CBitmapGlyph* pGlyph = glyphs.GetGlyph(static_cast<unsigned char>(iFirst)))
            {
                ++iPairs;
                // The second character is not range-checked: a negative or large number becomes a
                // value that Advance, which compares with 0 to 255, never finds.
                pGlyph->_Kerning.push_back(
                    CKerningPair{static_cast<std::uint32_t>(iSecond), std::clamp(iAmount, -_MAX_METRIC_, _MAX_METRIC_)});
            }
        if (!tokens.Next())
            return;
    }
}

void CBitmapFontType::SetColor(const CColor& color)
{
    // Saves one level only, and must do so before the new colour is written. After red and then
    // blue, RestoreColor brings back red, and a second RestoreColor gives red again.
    _SavedPackedColor = _PackedColor;
    _SavedColor = _Color;
    _Color = color;
    _PackedColor = color.ToARGB();
}

// Works from the packed value and thus also sees a colour set by the entry's key. 0x80FF0000 gives
// red 1 and alpha 128/255, about 0.502; the channels come in steps of 1/255.
CColor CBitmapFontType::GetColor() const
{
    const auto Channel = [&](int iShift) { return static_cast<float>((_PackedColor >> iShift) & 0xFF) / 255.0f; };
    return CColor(Channel(16), Channel(8), Channel(0), Channel(24));
}

// Needs an earlier SetColor. Without one the saved value is still the initial white, which would
// replace a colour read from the entry.
void CBitmapFontType::RestoreColor()
{
    _PackedColor = _SavedPackedColor;
    _Color = _SavedColor;
}

std::int32_t CBitmapFontType::GetTextHeight(const CString&) { return 0; }

std::int32_t CBitmapFontType::GetHeight() { return 0; }

std::int32_t CBitmapFontType::GetLineHeight() { return _Glyphs.GetLineHeight(); }

void CBitmapFontType::DrawTagIcon(const char*, std::int32_t, std::int32_t) {}

void CBitmapFontType::DrawCurrencyIcon(std::int32_t, std::int32_t, std::int32_t) {}

const std::vector<CColorCode>& CBitmapFontType::GetColorCodes() { return s_ColorCodes; }

// The pointer leads into the shared list, so it must not be kept across reading another colour
// block or ClearColorCodes. Null means the code is unknown.
const CColor* CBitmapFontType::FindColorCode(char cCode)
{
    for (const CColorCode& entry : s_ColorCodes)
        if (entry.code == cCode)
            return &entry.color;
    return nullptr;
}

void CBitmapFontType::ClearColorCodes() { s_ColorCodes.clear(); }

// The index must lie inside the text. A character without a glyph takes no width, and its kerning
// is not looked at.
std::int32_t CBitmapFontType::Advance(const CString& sText, std::size_t i) const
{
    const CBitmapGlyph* pGlyph = _Glyphs.GetGlyph(static_cast<unsigned char>(sText.GetAt(i)));
    if (pGlyph == nullptr)
        return 0;
    std::int32_t iAdvance = pGlyph->xAdvance;
    if (i + 1 < sText.Length())
    {
        // An advance of 20 with a pair amount of -2 for the next character gives 18. The last
        // character has no successor and keeps its plain advance.
        const std::uint32_t iNext = static_cast<unsigned char>(sText.GetAt(i + 1));
        for (const CKerningPair& pair : pGlyph->_Kerning)
            if (pair.second == iNext)
            {
                iAdvance += pair.amount;
                break;
            }
    }
    return iAdvance;
}

CString StripColorCodes(const CString& sText)
{
    // Held and compared as unsigned, so that the match does not depend on whether char is signed.
    const unsigned char cEscape = CBitmapFontType::_COLOR_ESCAPE_;
    if (sText.Find(static_cast<char>(cEscape)) == std::string::npos)
        return sText;
    std::string sOut;
    const std::string& s = sText.ToStdString();
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        if (static_cast<unsigned char>(s[i]) == cEscape)
        {
            // Drops the code character along with the escape, whether or not the code is defined.
            // An escape at the very end of the text is dropped alone, as the index then simply
            // passes the end.
            ++i;
            continue;
        }
        sOut.push_back(s[i]);
    }
    return CString(sOut);
}
