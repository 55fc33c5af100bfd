/*
 * Turns script text into a tree in two passes. Tokenize() cuts the text into words, braces and
 * equals signs, and ReadBlock() then walks that list with one shared index, calling itself for
 * each nested block. ReadFile() and ReadText() wrap the two passes and report trouble through the
 * root's flag rather than by throwing. Find(), FindAll() and Keys() look at direct children only.
 */
#include "scriptnode.h"

#include <fstream>
#include <sstream>

namespace
{
    std::vector<std::string> Tokenize(const std::string& sText)
    {
        std::vector<std::string> aTokens;
        size_t i = 0;
        while (i < sText.size())
        {
            char c = sText[i];
            // '#', '!' and ';' start a comment to the line end, as in the game's lexer.
            if (c == '#' || c == '!' || c == ';')
            {
                while (i < sText.size() && sText[i] != '\n')
                    ++i;
            }
            else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                ++i;
            else if (c == '{' || c == '}' || c == '=')
            {
                aTokens.push_back(std::string(1, c));
                ++i;
            }
            else if (c == '"')
            {
                size_t iEnd = sText.find('"', i + 1);
                // An unclosed quote runs to the end of the text; the index then passes the size
                // and ends the loop.
                if (iEnd == std::string::npos)
                    iEnd = sText.size();
                // The quote mark stays in front so that a quoted "{" is not taken for a brace.
                aTokens.push_back(std::string("\"").append(sText, i + 1, iEnd - i - 1));
                i = iEnd + 1;
            }
            else
            {
                size_t iStart = i;
                // A bare word also stops at a quote or a comment sign, so "a=b#c" gives the tokens
                // a, = and b.
                while (i < sText.size() && std::string(" \t\r\n{}=\"#!;").find(sText[i]) == std::string::npos)
                    ++i;
                aTokens.push_back(sText.substr(iStart, i - iStart));
            }
        }
        return aTokens;
    }

    std::string Unquote(const std::string& sToken)
    {
        return (!sToken.empty() && sToken[0] == '"') ? sToken.substr(1) : sToken;
    }

    // Reads statements up to a closing brace (consumed) or the end; false when unbalanced.
    bool ReadBlock(const std::vector<std::string>& aTokens, size_t& i, CScriptNode& node, bool bTop)
    {
        while (i < aTokens.size())
        {
            const std::string& sToken = aTokens[i];
            if (sToken == "}")
            {
                // The index moves past the brace so that the caller continues after the block. At
                // the top level no block is open, so a brace there means failure.
                ++i;
                return !bTop;
            }
            if (sToken == "{" || sToken == "=")
                return false;
            CScriptNode child;
            // One token of lookahead tells "a = b" from a bare word in a list such as "{ a b }".
            if (i + 1 < aTokens.size() && aTokens[i + 1] == "=")
            {
                child._sKey = Unquote(sToken);
                i += 2;
                if (i >= aTokens.size())
                    return false;
                if (aTokens[i] == "{")
                {
                    ++i;
                    child._bBlock = true;
                    if (!ReadBlock(aTokens, i, child, false))
                        return false;
                }
                else
                {
                    child._sValue = Unquote(aTokens[i]);
                    ++i;
                }
            }
            else
            {
                child._sValue = Unquote(sToken);
                ++i;
            }
            // Reached after the child is complete, so a failure inside a nested block drops that
            // block but keeps the statements before it.
            node._aChildren.push_back(std::move(child));
        }
        // Running out of tokens is the normal end at the top level, but inside a block it means
        // the closing brace never came.
        return bTop;
    }
} // namespace

CScriptNode CScriptNode::ReadFile(const std::string& sPath)
{
    std::ifstream in(sPath, std::ios::binary);
    if (!in)
    {
        CScriptNode root;
        root._bFailed = true;
        return root;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(text.str());
}

CScriptNode CScriptNode::ReadText(const std::string& sText)
{
    CScriptNode root;
    root._bBlock = true;
    std::vector<std::string> aTokens = Tokenize(sText);
    size_t i = 0;
    root._bFailed = !ReadBlock(aTokens, i, root, true);
    return root;
}

const CScriptNode* CScriptNode::Find(const std::string& sKey) const
{
    // The result points into this node's own children, so the tree must outlive it and stay
    // unchanged.
    for (const CScriptNode& child : _aChildren)
        if (child._sKey == sKey)
            return &child;
    return nullptr;
}

std::vector<const CScriptNode*> CScriptNode::FindAll(const std::string& sKey) const
{
    std::vector<const CScriptNode*> aFound;
    for (const CScriptNode& child : _aChildren)
        if (child._sKey == sKey)
            aFound.push_back(&child);
    return aFound;
}

std::vector<std::string> CScriptNode::Keys() const
{
    std::vector<std::string> aKeys;
    // Bare words have no key and are left out; repeated keys appear once for each statement.
    for (const CScriptNode& child : _aChildren)
        if (!child._sKey.empty())
            aKeys.push_back(child._sKey);
    return aKeys;
}
