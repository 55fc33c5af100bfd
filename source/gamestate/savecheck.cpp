/*
 * One forward pass over the text, building nothing, decides whether it is a complete game block.
 * At the top level iState follows key, '=' and value. Inside nested blocks only the brace depth
 * counts, with strings and comments passed over so that a brace in them is not taken for a real
 * one. The first broken rule returns at once with its reason; the checks on the closing brace and
 * the date wait until the scan is over.
 */
#include "gamestate/savecheck.h"

#include "foundation/date.h"
#include "foundation/textlexer.h"

#include <string>

bool CheckSaveText(const char* pText, std::size_t iSize, CString& sWhy, std::size_t* pEnd)
{
    // Top-level statement state: 0 wants a key, 1 has a key and wants "=", 2 wants a value.
    int iState = 0;
    int iDepth = 0;
    int iStatements = 0;
    bool bDated = false;
    bool bClosed = false;
    std::string sFirstKey;
    std::size_t i = 0;
    while (i < iSize)
    {
        const char c = pText[i];
        if (CTextLexer::IsWhitespace(c))
        {
            ++i;
            continue;
        }
        // As the branches below use them: 1 is '=', 2 a quote, 3 an opening brace, 4 a closing
        // one, 9 the start of a comment and 0 a character of a word.
        const std::uint32_t iClass = CTextLexer::GetCharClass(c);
        if (iClass == 9)
        {
            while (i < iSize && pText[i] != '\n')
                ++i;
            continue;
        }
        if (iClass == 3 || iClass == 4)
        {
            ++i;
            if (iClass == 3)
            {
                // At the top level a block may only be a value. Deeper down it may stand without a
                // key, as in a list of blocks. iState stays 2 until the block closes.
                if (iDepth == 0 && iState != 2)
                {
                    sWhy = "a block without a key";
                    return false;
                }
                ++iDepth;
                continue;
            }
            if (iDepth == 0)
            {
                // The game's own block closes: the save ends here, as the reader does.
                if (iState != 0)
                {
                    sWhy = "a key without a value";
                    return false;
                }
                // i already stands past the brace: with the '}' at index 40, pEnd receives 41.
                bClosed = true;
                break;
            }
            // Closing the outermost nested block completes the value of its top-level statement,
            // so the next word is a key again.
            if (--iDepth == 0)
            {
                ++iStatements;
                iState = 0;
            }
            continue;
        }
        if (iClass == 1)
        {
            ++i;
            if (iDepth == 0)
            {
                if (iState != 1)
                {
                    sWhy = "a '=' without a key";
                    return false;
                }
                iState = 2;
            }
            continue;
        }
        // A word or a quoted string.
        const std::size_t iStart = i;
        if (iClass == 2)
        {
            ++i;
            while (i < iSize && pText[i] != '"')
                ++i;
            if (i == iSize)
            {
                sWhy = "it ends inside a string";
                return false;
            }
            ++i;
        }
        else
        {
            while (i < iSize && !CTextLexer::IsWhitespace(pText[i]) && CTextLexer::GetCharClass(pText[i]) == 0)
                ++i;
            // A character of a class not handled above stops the loop before it has moved.
            // Stepping over it as a one-character word keeps the scan from standing still forever.
            if (i == iStart)
                ++i;
        }
        if (iDepth != 0)
            continue;
        if (iState == 2)
        {
            // iStatements is still 0 while the first value is read, so a later "date" does not
            // count. A block as the first value never comes here and leaves bDated false.
            if (iStatements == 0 && sFirstKey == "date")
            {
                std::string sValue(pText + iStart, i - iStart);
                if (sValue.size() >= 2 && sValue.front() == '"')
                    sValue = sValue.substr(1, sValue.size() - 2);
                // A text that does not parse as a date reads as year 0.
                bDated = CDate(CString(sValue.c_str())).GetYear() > 0;
            }
            ++iStatements;
            iState = 0;
        }
        else if (iState == 0)
        {
            if (iStatements == 0)
                sFirstKey.assign(pText + iStart, i - iStart);
            iState = 1;
        }
        else
        {
            sWhy = "a key without a value";
            return false;
        }
    }
    // An empty text is refused here too, as no closing brace was met.
    if (iDepth != 0 || !bClosed)
    {
        sWhy = "it ends inside a block";
        return false;
    }
    if (!bDated)
    {
        sWhy = "it holds no game";
        return false;
    }
    if (pEnd != nullptr)
        *pEnd = i;
    return true;
}
