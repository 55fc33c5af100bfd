// Writes the ledger tables' icons: the header icons of the regiment, centre of trade, hostile
// relation and buildings pages, the marks of the relation pages and the building states of
// the buildings page. Each is a 24 x 24 picture of its own, drawn here, in
// gfx/interface/ledger_icons/, its sprite in interface/ledgericons.gfx and its icon type in
// interface/ledgericons.gui. The buildings' header icons follow the tags of
// common/buildings.txt.
#pragma once

#include <filesystem>

class CLedgerIconBuilder
{
public:
    explicit CLedgerIconBuilder(const std::filesystem::path& dataDir) : _DataDir(dataDir) {}
    void Write(const std::filesystem::path& gameDir) const;

private:
    std::filesystem::path _DataDir;
};
