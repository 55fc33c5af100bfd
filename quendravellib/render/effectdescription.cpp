/*
 * Turns the text of an effect file into techniques, passes, render state values and shader
 * sources, and gathers the uniform names those sources declare. Parse pulls lines from
 * CLineSource, cuts them into words and moves through a small state machine, one place per nesting
 * level; state lines go through the two name tables. Uniforms are collected only after the whole
 * text is accepted, so a failed Parse leaves both techniques and uniforms empty.
 */
#include "render/effectdescription.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
struct SNamedValue
{
    const char* _pName;
    std::uint32_t _iValue;
};

// Read in both directions, by FindRenderState and GetRenderStateName. A state without an entry
// here cannot be set from a file and has an empty name.
const SNamedValue RENDER_STATES[] = {
    {"ZENABLE", _RS_ZENABLE_},           {"ZWRITEENABLE", _RS_ZWRITEENABLE_},
    {"ZFUNC", _RS_ZFUNC_},               {"ALPHABLENDENABLE", _RS_ALPHABLENDENABLE_},
    {"SRCBLEND", _RS_SRCBLEND_},         {"DESTBLEND", _RS_DESTBLEND_},
    {"ALPHATESTENABLE", _RS_ALPHATESTENABLE_}, {"ALPHAREF", _RS_ALPHAREF_},
    {"ALPHAFUNC", _RS_ALPHAFUNC_},       {"CULLMODE", _RS_CULLMODE_},
    {"FILLMODE", _RS_FILLMODE_},         {"LIGHTING", _RS_LIGHTING_},
    {"SPECULARENABLE", _RS_SPECULARENABLE_}, {"AMBIENT", _RS_AMBIENT_},
    {"DITHERENABLE", _RS_DITHERENABLE_}, {"TEXTUREFACTOR", _RS_TEXTUREFACTOR_},
    {"FOGENABLE", _RS_FOGENABLE_},       {"FOGCOLOR", _RS_FOGCOLOR_},
    {"FOGVERTEXMODE", _RS_FOGVERTEXMODE_}, {"FOGSTART", _RS_FOGSTART_},
    {"FOGEND", _RS_FOGEND_},             {"FOGDENSITY", _RS_FOGDENSITY_},
    {"RANGEFOGENABLE", _RS_RANGEFOGENABLE_}, {"SCISSORTESTENABLE", _RS_SCISSORTESTENABLE_},
    {"NORMALIZENORMALS", _RS_NORMALIZENORMALS_}, {"COLORWRITEENABLE", _RS_COLORWRITEENABLE_}};

// One flat list for all kinds of value. ParseStateValue takes the first match without regard to
// the kind, so a name must not appear twice with different meanings.
const SNamedValue VALUE_NAMES[] = {
    {"TRUE", 1},
    {"FALSE", 0},
    {"ZERO", _BLEND_ZERO_},
    {"ONE", _BLEND_ONE_},
    {"SRCCOLOR", _BLEND_SRCCOLOR_},
    {"INVSRCCOLOR", _BLEND_INVSRCCOLOR_},
    {"SRCALPHA", _BLEND_SRCALPHA_},
    {"INVSRCALPHA", _BLEND_INVSRCALPHA_},
    {"DESTALPHA", _BLEND_DESTALPHA_},
    {"INVDESTALPHA", _BLEND_INVDESTALPHA_},
    {"DESTCOLOR", _BLEND_DESTCOLOR_},
    {"INVDESTCOLOR", _BLEND_INVDESTCOLOR_},
    {"NEVER", _CMP_NEVER_},
    {"LESS", _CMP_LESS_},
    {"EQUAL", _CMP_EQUAL_},
    {"LESSEQUAL", _CMP_LESSEQUAL_},
    {"GREATER", _CMP_GREATER_},
    {"NOTEQUAL", _CMP_NOTEQUAL_},
    {"GREATEREQUAL", _CMP_GREATEREQUAL_},
    {"ALWAYS", _CMP_ALWAYS_},
    {"NONE", _CULL_NONE_},
    {"CW", _CULL_CW_},
    {"CCW", _CULL_CCW_},
    {"POINT", _FILL_POINT_},
    {"WIREFRAME", _FILL_WIREFRAME_},
    {"SOLID", _FILL_SOLID_},
    {"EXP", _FOG_EXP_},
    {"EXP2", _FOG_EXP2_},
    {"LINEAR", _FOG_LINEAR_}};

// These states take a number with a point, as in "state FOGSTART 10.5". For the others the integer
// reader stops at the point and the value is refused.
bool IsFloatState(ERenderState eState)
{
    return eState == _RS_FOGSTART_ || eState == _RS_FOGEND_ || eState == _RS_FOGDENSITY_;
}

// The file cut into lines, each without its line end.
class CLineSource
{
public:
    // The text is not copied, so it must stay alive and unchanged while lines are read.
    CLineSource(const char* pText, std::size_t iSize) : _pText(pText), _iSize(iSize), _iAt(0), _iLine(0) {}

    // Returns false at the end of the text and then leaves sLine and the line number alone, so
    // GetLine still names the last line for an error message.
    bool Next(std::string& sLine)
    {
        if (_iAt >= _iSize)
            return false;
        const char* pStart = _pText + _iAt;
        const void* pEnd = std::memchr(pStart, '\n', _iSize - _iAt);
        const std::size_t iLength = pEnd != nullptr ? static_cast<std::size_t>(static_cast<const char*>(pEnd) - pStart)
                                                    : _iSize - _iAt;
        sLine.assign(pStart, iLength);
        // Files with CR LF line ends leave a carriage return here, which would otherwise stick to
        // the last word.
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        // Steps over the line end too. With "ab\ncd" the position goes 0, 3, 6; 6 is past the size
        // of 5, so the next call ends. A final line end gives no extra empty line.
        _iAt += iLength + 1;
        ++_iLine;
        return true;
    }

    std::size_t GetLine() const { return _iLine; }

private:
    const char* _pText;
    std::size_t _iSize;
    std::size_t _iAt;
    std::size_t _iLine;   // of the line Next gave last, from 1
};

// The words of a statement line, its comment cut off.
std::vector<std::string> SplitWords(const std::string& sLine)
{
    std::string sText = sLine;
    // The comment is cut before splitting, so "state ALPHAREF 8 // low" gives three words and a
    // line with only a comment gives none.
    const std::size_t iComment = sText.find("//");
    if (iComment != std::string::npos)
        sText.resize(iComment);
    std::vector<std::string> asWords;
    std::size_t i = 0;
    while (i < sText.size())
    {
        while (i < sText.size() && (sText[i] == ' ' || sText[i] == '\t'))
            ++i;
        const std::size_t iStart = i;
        while (i < sText.size() && sText[i] != ' ' && sText[i] != '\t')
            ++i;
        // Trailing blanks leave an empty stretch, which is not a word.
        if (i > iStart)
            asWords.push_back(sText.substr(iStart, i - iStart));
    }
    return asWords;
}

// Accepts 1 to 64 characters; a digit may come first.
bool IsValidName(const std::string& sName)
{
    if (sName.empty() || sName.size() > CEffectDescription::_MAX_NAME_)
        return false;
    for (char c : sName)
    {
        // Spelled out as ASCII ranges so that the result does not depend on the locale.
        const bool bWord = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!bWord)
            return false;
    }
    return true;
}
}

namespace
{
// "uniform <type> a, b[4];" declares a and b.
void CollectUniforms(const std::string& sSource, std::set<CString>& asNames)
{
    static const std::string s_sUniform = "uniform";
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t iAt = sSource.find(s_sUniform); iAt != std::string::npos; iAt = sSource.find(s_sUniform, iAt + 1))
    {
        const std::size_t iEnd = sSource.find(';', iAt);
        // Skips a match that is only the tail of a longer name, such as "myuniform", and one with
        // no semicolon after it.
        if ((iAt > 0 && isNamePart(sSource[iAt - 1])) || iEnd == std::string::npos)
            continue;
        std::vector<std::string> asWords;
        std::string sWord;
        // The semicolon is included because a word is stored only when a character that is not
        // part of a name follows it. For "uniform vec4 a, b[4];" the words are vec4, a and b, and
        // the names kept are a and b.
        for (std::size_t i = iAt + s_sUniform.size(); i <= iEnd; ++i)
        {
            const char c = sSource[i];
            if (isNamePart(c))
            {
                sWord += c;
                continue;
            }
            if (!sWord.empty())
                asWords.push_back(sWord);
            sWord.clear();
            // An array's size is not a name.
            if (c == '[')
                while (i < iEnd && sSource[i] != ']')
                    ++i;
        }
        // The first word is the type.
        for (std::size_t i = 1; i < asWords.size(); ++i)
            asNames.insert(CString(asWords[i]));
    }
}
}

bool CEffectDescription::DeclaresUniform(const CString& sName) const { return _asUniforms.count(sName) != 0; }

CString CEffectDescription::GetRenderStateName(ERenderState eState)
{
    for (const SNamedValue& state : RENDER_STATES)
        if (state._iValue == eState)
            return state._pName;
    return CString();
}

// Matches the exact upper-case spelling; eState is left untouched when nothing matches.
bool CEffectDescription::FindRenderState(const CString& sName, ERenderState& eState)
{
    for (const SNamedValue& state : RENDER_STATES)
    {
        if (sName == state._pName)
        {
            eState = static_cast<ERenderState>(state._iValue);
            return true;
        }
    }
    return false;
}

bool CEffectDescription::ParseStateValue(ERenderState eState, const CString& sValue, std::uint32_t& iValue)
{
    // Without this an empty text would pass as 0: the number readers consume nothing and pEnd
    // already stands on the terminator.
    if (sValue.IsEmpty())
        return false;
    for (const SNamedValue& value : VALUE_NAMES)
    {
        if (sValue == value._pName)
        {
            iValue = value._iValue;
            return true;
        }
    }
    const char* pText = sValue.CStr();
    char* pEnd = nullptr;
    // The number readers set errno on a range error but never clear it, so an old value would make
    // a good number fail.
    errno = 0;
    if (IsFloatState(eState))
    {
        const float fValue = std::strtof(pText, &pEnd);
        // Text left after the number, as in "1.5x", refuses the whole value.
        if (*pEnd != 0 || errno != 0)
            return false;
        iValue = FloatToStateBits(fValue);
        return true;
    }
    // Base 0 lets the prefix choose: "0x10" gives 16, "16" gives 16, and a leading zero means
    // octal, so "010" gives 8.
    const unsigned long long iParsed = std::strtoull(pText, &pEnd, 0);
    // std::strtoull accepts a minus sign and wraps the result, so the sign is tested separately.
    // The upper bound matters because the value must fit 32 bits: 4294967295 passes, 4294967296
    // does not.
    if (*pEnd != 0 || errno != 0 || pText[0] == '-' || iParsed > 0xFFFFFFFFull)
        return false;
    iValue = static_cast<std::uint32_t>(iParsed);
    return true;
}

bool CEffectDescription::Parse(const char* pText, std::size_t iSize, CString& sError)
{
    // Clearing first lets the same object parse again without keeping anything from an earlier
    // text.
    _aTechniques.clear();
    _asUniforms.clear();
    enum EPlace
    {
        _TOP_,            // between techniques
        _TECHNIQUE_,      // after "technique", before its "{"
        _IN_TECHNIQUE_,   // inside its braces
        _PASS_,           // after "pass", before its "{"
        _IN_PASS_         // inside the pass
    };
    const auto fail = [&](std::size_t iLine, const char* pWhat) {
        sError = CString("line ") + CString(static_cast<unsigned int>(iLine)) + ": " + pWhat;
        _aTechniques.clear();
        return false;
    };
    if (pText == nullptr)
        return fail(0, "no text");
    if (iSize > _MAX_SIZE_)
        return fail(0, "the file is too large");
    // ParseStateValue takes a zero byte as the end of a number, so one inside the text could hide
    // what follows it.
    if (std::memchr(pText, 0, iSize) != nullptr)
        return fail(0, "the file holds a zero byte");

    CLineSource lines(pText, iSize);
    EPlace ePlace = _TOP_;
    std::string sLine;
    while (lines.Next(sLine))
    {
        const std::vector<std::string> asWords = SplitWords(sLine);
        if (asWords.empty())
            continue;
        const std::string& sFirst = asWords[0];
        switch (ePlace)
        {
        case _TOP_:
            // The brace needs its own line: "technique Water {" has three words and is refused.
            if (sFirst != "technique" || asWords.size() != 2 || !IsValidName(asWords[1]))
                return fail(lines.GetLine(), "expected: technique <name>");
            if (_aTechniques.size() >= _MAX_TECHNIQUES_)
                return fail(lines.GetLine(), "too many techniques");
            _aTechniques.push_back(STechnique{CString(asWords[1]), {}});
            ePlace = _TECHNIQUE_;
            break;
        case _TECHNIQUE_:
        case _PASS_:
            // Both opening braces share this check; ePlace still tells which block is being
            // entered.
            if (sFirst != "{" || asWords.size() != 1)
                return fail(lines.GetLine(), "expected: {");
            ePlace = ePlace == _TECHNIQUE_ ? _IN_TECHNIQUE_ : _IN_PASS_;
            break;
        case _IN_TECHNIQUE_:
            if (sFirst == "}" && asWords.size() == 1)
            {
                // Thanks to this check an accepted technique has at least one pass, so the count
                // from CEffect::Begin is not zero.
                if (_aTechniques.back()._aPasses.empty())
                    return fail(lines.GetLine(), "a technique without passes");
                ePlace = _TOP_;
                break;
            }
            if (sFirst != "pass" || asWords.size() != 2 || !IsValidName(asWords[1]))
                return fail(lines.GetLine(), "expected: pass <name> or }");
            // Tested before adding, so the sixteenth pass is accepted and the seventeenth fails.
            if (_aTechniques.back()._aPasses.size() >= _MAX_PASSES_)
                return fail(lines.GetLine(), "too many passes");
            _aTechniques.back()._aPasses.push_back(SPass{CString(asWords[1]), {}, CString(), CString()});
            ePlace = _PASS_;
            break;
        case _IN_PASS_:
        {
            // Taken anew for each line, as adding a pass may move the earlier ones in memory. No
            // pass is added while this reference is in use.
            SPass& pass = _aTechniques.back()._aPasses.back();
            if (sFirst == "}" && asWords.size() == 1)
            {
                if (pass._sVertexSource.IsEmpty() || pass._sFragmentSource.IsEmpty())
                    return fail(lines.GetLine(), "a pass needs a vertex and a fragment source");
                ePlace = _IN_TECHNIQUE_;
                break;
            }
            if (sFirst == "state")
            {
                ERenderState eState = _RS_COUNT_;
                std::uint32_t iValue = 0;
                if (asWords.size() != 3 || !FindRenderState(CString(asWords[1]), eState))
                    return fail(lines.GetLine(), "expected: state <render state> <value>");
                if (!ParseStateValue(eState, CString(asWords[2]), iValue))
                    return fail(lines.GetLine(), "unreadable state value");
                if (pass._aStates.size() >= _MAX_STATES_)
                    return fail(lines.GetLine(), "too many states");
                // A state given twice in a pass is kept twice; CEffect::Pass applies them in
                // order, so the later value holds.
                pass._aStates.emplace_back(eState, iValue);
                break;
            }
            if ((sFirst == "vertex" || sFirst == "fragment") && asWords.size() == 2 && asWords[1] == "{{")
            {
                CString& sSource = sFirst == "vertex" ? pass._sVertexSource : pass._sFragmentSource;
                if (!sSource.IsEmpty())
                    return fail(lines.GetLine(), "a second source of the same kind");
                // Remembered because an unclosed source runs to the end of the text, and the error
                // should point at its opening line.
                const std::size_t iStart = lines.GetLine();
                std::string sText;
                bool bClosed = false;
                while (lines.Next(sLine))
                {
                    const std::vector<std::string> asInner = SplitWords(sLine);
                    // SplitWords drops comments, so "}} // end" would look like a closing line;
                    // the search in the raw line keeps it as source text.
                    if (asInner.size() == 1 && asInner[0] == "}}" && sLine.find("//") == std::string::npos)
                    {
                        bClosed = true;
                        break;
                    }
                    // The raw line is added, so the shader keeps its comments and indentation.
                    sText += sLine;
                    sText += '\n';
                }
                if (!bClosed)
                    return fail(iStart, "a source without its closing }}");
                // An empty string marks a source as not given yet, so a blank one is refused here
                // instead of passing as present.
                if (sText.find_first_not_of(" \t\n") == std::string::npos)
                    return fail(iStart, "an empty source");
                sSource = CString(sText);
                break;
            }
            return fail(lines.GetLine(), "expected: state, vertex {{, fragment {{ or }");
        }
        }
    }
    // Reached when a closing brace is missing, for example after the last pass.
    if (ePlace != _TOP_)
        return fail(lines.GetLine(), "the file ends inside a block");
    if (_aTechniques.empty())
        return fail(lines.GetLine(), "no technique");
    for (const STechnique& technique : _aTechniques)
        for (const SPass& pass : technique._aPasses)
        {
            CollectUniforms(pass._sVertexSource.ToStdString(), _asUniforms);
            CollectUniforms(pass._sFragmentSource.ToStdString(), _asUniforms);
        }
    sError = CString();
    return true;
}
