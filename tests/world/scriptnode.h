// A plain reading of the game's script text (key = value, braced blocks, quoted strings,
// comments from '#', '!' or ';' to the line end) into a tree, so that tests can look at the
// bundled world's files before the engine's own readers exist. It keeps file order and never
// interprets a value.
#pragma once

#include <string>
#include <vector>

class CScriptNode
{
public:
    // Reads the whole file; a missing file gives an empty tree and sets the failure flag.
    static CScriptNode ReadFile(const std::string& sPath);
    static CScriptNode ReadText(const std::string& sText);

    // The first child with this key, or null.
    const CScriptNode* Find(const std::string& sKey) const;
    // Every child with this key, in file order.
    std::vector<const CScriptNode*> FindAll(const std::string& sKey) const;
    // The keys of the direct children, in file order.
    std::vector<std::string> Keys() const;

    std::string _sKey;                   // the statement's key; empty for bare tokens and the root
    std::string _sValue;                 // the value of a plain statement, or a bare token
    bool _bBlock = false;                // the value is a braced block
    std::vector<CScriptNode> _aChildren; // statements and bare tokens of the block
    bool _bFailed = false;               // set on the root when the file could not be read or was unbalanced
};
