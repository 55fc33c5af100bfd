/*
 * Reads one animation frame from keyed text and writes it back. HandleToken takes the value of one
 * key at a time: indices and vertices are appended to their lists, and a matrix is stored under
 * the locator name read last. An unusable list value goes to MarkFaulty and reading carries on, so
 * IsFaulty has to be asked once the block has ended.
 */
#include "render/animationframe.h"

#include <ostream>
#include <type_traits>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"

namespace
{
// An empty list writes nothing, so its key is absent from the text. Integer elements are widened
// to 32 bits first, which keeps an index such as 65535 positive.
template <typename T>
void WriteValueList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<T>& aValues)
{
    if (aValues.empty())
        return;
    writer.WriteKey(iKey);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    for (const T& value : aValues)
    {
        if constexpr (std::is_same_v<T, float>)
            writer.WriteToken(CToken(value));
        else
            writer.WriteToken(CToken(static_cast<std::int32_t>(value)));
        writer.WriteTokenKind(_TOKEN_SPACE_);
    }
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}
}

CAnimationFrame::CAnimationFrame() : _iNoOfTriangles(0), _iNoOfVertices(0), _iStance(0), _iZyvaDepth(0) {}

CAnimationFrame::~CAnimationFrame() = default;

// Locators and the fault are left out, so a frame read back from this text has no attachment
// points.
void CAnimationFrame::Write(CPersistentWriter& writer) const
{
    writer.BeginBlock();
    writer.WriteInt(_KEYWORD_NOOFTRIANGLES_, _iNoOfTriangles);
    writer.WriteInt(_KEYWORD_NOOFVERTICES_, _iNoOfVertices);
    writer.WriteInt(_KEYWORD_STANCE_, _iStance);
    WriteValueList(writer, _KEYWORD_INDICES_, _aIndices);
    WriteValueList(writer, _KEYWORD_VERTICES_, _aVertices);
    writer.EndBlock();
}

// The text itself is the flag, so an empty reason would leave the frame unmarked.
void CAnimationFrame::MarkFaulty(const CString& sFault)
{
    if (_sFault.IsEmpty())
        _sFault = sFault;
}

void CAnimationFrame::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NOOFTRIANGLES_:
        reader.ReadInt(_iNoOfTriangles);
        break;
    case _KEYWORD_NOOFVERTICES_:
        reader.ReadInt(_iNoOfVertices);
        break;
    case _KEYWORD_STANCE_:
        reader.ReadInt(_iStance);
        break;
    case _KEYWORD_INDICES_:
        reader.ReadBareTokens([&](const CToken& token) {
            std::int32_t iValue = 0;
            // The range is tested before the cast to 16 bits, where 65536 would wrap to 0 and name
            // another vertex. A refused value is not stored, so the ones after it move up a place.
            if (!token.Is(_TOKEN_NUMBER_) || !token.GetInt(iValue) || iValue < 0 || iValue > 0xFFFF)
            {
                MarkFaulty("the index " + token.GetText() + " is no number from 0 to 65535");
                return;
            }
            _aIndices.push_back(static_cast<std::uint16_t>(iValue));
        });
        break;
    case _KEYWORD_VERTICES_:
        reader.ReadBareTokens([&](const CToken& token) {
            float fValue = 0.0f;
            if ((!token.Is(_TOKEN_NUMBER_) && !token.Is(_TOKEN_FLOAT_)) || !token.GetFloat(fValue))
            {
                MarkFaulty("the vertex value " + token.GetText() + " is no number");
                return;
            }
            _aVertices.push_back(fValue);
        });
        break;
    case _KEYWORD_LOCATORNAME_:
        reader.ReadString(_sLocatorName);
        break;
    case _KEYWORD_LOCATORMATRIX_:
    {
        float afValues[16] = {};
        int iCount = 0;
        bool bNumbers = true;
        // Every token is counted but only the first 16 are stored, so a longer block cannot write
        // past the array. A token that is no number drops the matrix, even after the sixteenth.
        reader.ReadBareTokens([&](const CToken& token) {
            float fValue = 0.0f;
            if ((!token.Is(_TOKEN_NUMBER_) && !token.Is(_TOKEN_FLOAT_)) || !token.GetFloat(fValue))
                bNumbers = false;
            else if (iCount < 16)
                afValues[iCount] = fValue;
            ++iCount;
        });
        if (!bNumbers || iCount < 16)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << reader.GetFileName() << "(" << reader.GetLineNumber() << "): the locator matrix \"" << _sLocatorName
                << "\" needs 16 numbers and is ignored" << std::endl;
            break;
        }
        CMatrix4 matrix;
        for (int iRow = 0; iRow < 4; ++iRow)
            for (int iColumn = 0; iColumn < 4; ++iColumn)
                matrix.m[iRow][iColumn] = afValues[iRow * 4 + iColumn];
        _locators[_sLocatorName] = matrix;
        break;
    }
    case _KEYWORD_ZYVA_:
        // Nested blocks come from outside: their depth is bounded, not the stack.
        if (_iZyvaDepth >= _MAX_ZYVA_DEPTH_)
        {
            MarkFaulty("the zyva blocks are nested deeper than " + CString(static_cast<int>(_MAX_ZYVA_DEPTH_)));
            reader.SkipValue();
            break;
        }
        ++_iZyvaDepth;
        reader.ReadObject(*this);
        --_iZyvaDepth;
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
