/*
 * Parses a colour block into four floats and recomputes the opaque flag whenever they are set, so
 * asking for it costs no comparison.
 */
#include "database/datacolor.h"

#include "foundation/lexer.h"
#include "foundation/persistentreader.h"

CDataColor::CDataColor() : CDataColor(1.0f, 1.0f, 1.0f, 1.0f) {}

CDataColor::CDataColor(float fRed, float fGreen, float fBlue, float fAlpha)
    : _afComponents{fRed, fGreen, fBlue, fAlpha}, _bOpaque(false)
{
    UpdateOpaque();
}

void CDataColor::Read(CPersistentReader& reader)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    // Absent components come from these values, not from the old colour: { 255 51 } gives 1.0,
    // 0.2, 0.0 and alpha 1.0.
    float afRead[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int iCount = 0;
    while (!reader.AtBlockEnd())
    {
        if (!reader.NextToken())
            break;
        if (iCount < 4)
        {
            float fValue = static_cast<float>(reader.GetLexer().GetToken().GetText().ToDouble());
            // Each component is judged alone: 1 stays 1.0, while 2 becomes about 0.008.
            if (fValue > 1.0f)
                fValue /= 255.0f;
            afRead[iCount++] = fValue;
        }
    }
    reader.NextToken();
    for (int i = 0; i < 4; ++i)
        _afComponents[i] = afRead[i];
    UpdateOpaque();
}

void CDataColor::UpdateOpaque()
{
    _bOpaque = true;
    for (float fComponent : _afComponents)
    {
        // Written as a negation so that a NaN component also counts as not opaque.
        if (!(fComponent > 0.999f))
            _bOpaque = false;
    }
}
