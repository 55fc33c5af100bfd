// CDataColor: a map colour as the data files give it, a block of three numbers and an
// optional fourth (alpha); a component above 1.0 counts in 0..255 and is divided by 255;
// alpha is 1.0 when absent. Opaque when all four components are above 0.999. Default:
// opaque white.
#pragma once

class CPersistentReader;

class CDataColor
{
public:
    CDataColor();
    CDataColor(float fRed, float fGreen, float fBlue, float fAlpha);

    // The block of the reader's statement; a value that is no block is "Malformed" and the
    // colour stays as it was. Words that are no numbers read as 0.
    void Read(CPersistentReader& reader);

    float GetRed() const { return _afComponents[0]; }
    float GetGreen() const { return _afComponents[1]; }
    float GetBlue() const { return _afComponents[2]; }
    float GetAlpha() const { return _afComponents[3]; }
    bool IsOpaque() const { return _bOpaque; }

private:
    void UpdateOpaque();

    float _afComponents[4];     // red, green, blue, alpha in 0..1
    bool _bOpaque;
};
