// Writes the ledger's interface from the countries of the bundled world: the shield strip
// gfx/interface/market_shield.tga (one 24 x 24 frame per country, in country-index order, so
// that the frame of index i, counted from 1, is the country of index i), its sprite in
// interface/ledger.gfx, and interface/ledger.gui: the table's text and slider types, the
// shield icon "MarketShield", the graph's "graph_background" window with its label boxes and
// its legend entry "graph_entry", the pie's text types, and the statistics ledger's window
// "ledger" with a graph window and a no-data notice of its own.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CFlagBuilder;

class CLedgerInterfaceBuilder
{
public:
    static constexpr uint32_t _SHIELD_SIZE_ = 24;

    explicit CLedgerInterfaceBuilder(const CFlagBuilder& flags) : _Flags(flags) {}
    void Write(const std::filesystem::path& gameDir) const;

    // The shield of one country: its flag picture shrunk to the frame.
    static std::vector<uint32_t> PaintShield(const std::array<uint32_t, 3>& aColors);

private:
    const CFlagBuilder& _Flags;
};
